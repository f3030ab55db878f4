/*
 * Builds a frameless modal dialog holding four character pictures in a two-column grid, an
 * optional list of players, and Ok and Cancel buttons that only close it. When a players callback
 * is given, the list is shown and a timer reruns RefreshPlayers every RefreshMilliseconds, so the
 * list follows the callback while the dialog is open. Without a callback the list is hidden and
 * the timer never starts. Execute runs the dialog modally and then deletes it.
 */
#include "shell/uPlayerManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/uAcgMessage.h"
#include "view/uAcgPicture.h"

namespace zelvar {

namespace {

// Resource names the picture to render, and the first letter of Caption stands in for a missing
// picture.
struct TCharacter {
  const char* Resource;
  const char* Caption;
};

// Not translated: these are the characters' names.
constexpr std::array<TCharacter, 4> Characters{{{"MASTER", "Master"},
                                                {"PROGRAMMER", "Programmer"},
                                                {"PROFESSIONAL", "Professional"},
                                                {"MATHEMATICIAN", "Mathematician"}}};

// The character's picture, or a card-table panel with its initial when the picture is missing.
QPixmap CharacterPicture(const TCharacter& character, QSize size) {
  // A null image means the resource could not be rendered, so a panel is drawn instead.
  const QImage image = RenderResourcePicture(QLatin1String(character.Resource), size);
  if (!image.isNull()) return QPixmap::fromImage(image);
  QPixmap pixmap(size);
  pixmap.fill(QColor(0x0b, 0x51, 0x27));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0xc9, 0xa2, 0x27), 2));
  painter.drawRoundedRect(QRectF(pixmap.rect()).adjusted(3, 3, -3, -3), 8, 8);
  QFont font = painter.font();
  font.setPixelSize(size.height() / 2);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0xf3, 0xd7, 0x7a));
  // Draws only the first character of the caption, at half the panel's height.
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QLatin1Char(character.Caption[0])));
  return pixmap;
}

}  // namespace

TfrmPlayerManager::TfrmPlayerManager(TPlayers players, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), FPlayers(std::move(players)) {
  setObjectName(QStringLiteral("frmPlayerManager"));
  setModal(true);
  QVBoxLayout* panel = BuildAcgPanel(this, false);

  auto* grid = new QGridLayout;
  grid->setSpacing(TAcgDialogLook::PanelSpacing);
  for (std::size_t n = 0; n < Characters.size(); ++n) {
    auto* picture = new QLabel(this);
    picture->setPixmap(CharacterPicture(Characters[n], PictureSize));
    picture->setFrameShape(QFrame::Box);
    picture->setLineWidth(1);
    // Adds 2 pixels to the picture size to make room for the 1-pixel box frame on each side.
    picture->setFixedSize(PictureSize + QSize(2, 2));
    auto* caption = MakeAcgLabel(QLatin1String(Characters[n].Caption),
                                 TAcgDialogLook::TextPointSize, true, this);
    caption->setAlignment(Qt::AlignHCenter);
    // Each character takes two rows, picture above caption. So n=0 sits at row 0 column 0, n=1 at
    // row 0 column 1, n=2 at row 2 column 0 and n=3 at row 2 column 1, with captions on rows 1 and
    // 3.
    const int row = static_cast<int>(n / 2) * 2;
    const int col = static_cast<int>(n % 2);
    grid->addWidget(picture, row, col, Qt::AlignHCenter);
    grid->addWidget(caption, row + 1, col);
    Pictures[n] = picture;
    Captions[n] = caption;
  }
  panel->addLayout(grid);

  PlayersList = new QListWidget(this);
  PlayersList->setObjectName(QStringLiteral("PlayersList"));
  PlayersList->setAccessibleName(QStringLiteral("Players"));
  PlayersList->setFocusPolicy(Qt::NoFocus);
  // Tall enough for four lines of text plus 12 pixels.
  PlayersList->setFixedHeight(4 * PlayersList->fontMetrics().height() + 12);
  PlayersList->setVisible(static_cast<bool>(FPlayers));
  panel->addWidget(PlayersList);
  FRefresh = new QTimer(this);
  connect(FRefresh, &QTimer::timeout, this, &TfrmPlayerManager::RefreshPlayers);
  if (FPlayers) FRefresh->start(RefreshMilliseconds);
  // Fills the list at once instead of waiting for the first timeout.
  RefreshPlayers();

  OKButton = MakeAcgButton(QStringLiteral("Ok"), this);
  CancelButton = MakeAcgButton(QStringLiteral("Cancel"), this);
  // As the default button, Cancel takes Enter and closes the dialog through reject.
  CancelButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  panel->addLayout(buttons);
}

void TfrmPlayerManager::RefreshPlayers() {
  if (!FPlayers) return;
  const QStringList lines = FPlayers();
  // When the line count changes the list is rebuilt. Otherwise the existing items are kept and
  // only their texts are rewritten.
  if (lines.size() != PlayersList->count()) {
    PlayersList->clear();
    PlayersList->addItems(lines);
    return;
  }
  for (int row = 0; row < lines.size(); ++row) PlayersList->item(row)->setText(lines[row]);
}

void TfrmPlayerManager::Execute(QWidget* parent, TPlayers players) {
  // QPointer becomes null if the dialog is destroyed during exec, and deleting a null pointer does
  // nothing.
  QPointer<TfrmPlayerManager> dialog = new TfrmPlayerManager(std::move(players), parent);
  dialog->exec();
  delete dialog;
}

void TfrmPlayerManager::showEvent(QShowEvent* event) {
  CentreOnMainWindow(this);
  QDialog::showEvent(event);
  // Focus is set after the base show so that Cancel holds it when the dialog appears.
  CancelButton->setFocus();
}

}  // namespace zelvar
