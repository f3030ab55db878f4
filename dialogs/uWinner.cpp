/*
 * Draws the winner picture with QPainter into a transparent pixmap and builds a frameless modal
 * dialog around it: the picture, the name, and OK and Statistics buttons. SetDetails can then
 * insert a verdict, a score grid and a New match button into the layouts kept in FPanel and
 * FButtons. Execute runs exec() in a loop, and done() sets FClosed so the loop can tell a real
 * close from a modal loop that returned on its own. ShowWinnerDialog creates the dialog, adds the
 * details and runs it, reads NewMatchChosen before deleting it, and only then calls OnNewMatch.
 */
#include "dialogs/uWinner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/uAcgMessage.h"
#include "dialogs/uDealSummary.h"

namespace zelvar {

namespace {

// The picture is drawn in a 120 x 120 box and scaled to the side asked for.
constexpr qreal PictureBox = 120.0;

// Rotates about (60, 66) in the 120-unit box; the card spans y -60..2, so the pivot sits near its
// bottom edge and the two angles fan the cards apart. save/restore keeps the rotation, pen and
// font away from later drawing.
void DrawCard(QPainter& painter, qreal angle, const QString& suit, const QColor& ink) {
  painter.save();
  painter.translate(60, 66);
  painter.rotate(angle);
  const QRectF card(-22, -60, 44, 62);
  painter.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1));
  painter.setBrush(QColor(0xfd, 0xfd, 0xf8));
  painter.drawRoundedRect(card, 5, 5);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(card.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, suit);
  painter.restore();
}

}  // namespace

QPixmap DrawWinnerPicture(int side) {
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Every later coordinate is in the 120 box; side 60 gives a factor of 0.5, so the bowl's rim at
  // y 30 lands at pixel 15.
  painter.scale(side / PictureBox, side / PictureBox);

  // The cards are drawn before the cup, so the cup covers them.
  DrawCard(painter, -22, QStringLiteral("♥"), QColor(0xc6, 0x1a, 0x1a));
  DrawCard(painter, 22, QStringLiteral("♠"), QColor(0x1a, 0x1a, 0x1a));

  QLinearGradient gold(30, 0, 90, 0);
  gold.setColorAt(0.0, QColor(0xa8, 0x7c, 0x14));
  gold.setColorAt(0.35, QColor(0xff, 0xe8, 0x8a));
  gold.setColorAt(0.7, QColor(0xd9, 0xa8, 0x22));
  gold.setColorAt(1.0, QColor(0x8c, 0x64, 0x0e));
  const QPen outline(QColor(0x6b, 0x4c, 0x0a), 1.5);

  // Handles first, so the bowl covers their inner ends.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0xc9, 0x98, 0x1c), 6, Qt::SolidLine, Qt::RoundCap));
  // Qt arc angles are in sixteenths of a degree: starting at 90° and sweeping 180° gives the left
  // half of the ellipse, and starting at -90° gives the right half.
  painter.drawArc(QRectF(22, 34, 24, 26), 90 * 16, 180 * 16);
  painter.drawArc(QRectF(74, 34, 24, 26), -90 * 16, 180 * 16);

  QPainterPath bowl;
  bowl.moveTo(34, 30);
  bowl.lineTo(86, 30);
  // Each curve runs from a rim corner down to the bottom point (60, 76), so the bowl is symmetric
  // about x = 60.
  bowl.cubicTo(86, 60, 74, 76, 60, 76);
  bowl.cubicTo(46, 76, 34, 60, 34, 30);
  painter.setPen(outline);
  painter.setBrush(gold);
  painter.drawPath(bowl);
  // The stem and the two feet stack without gaps: 76 + 12 = 88 and 88 + 7 = 95.
  painter.drawRect(QRectF(55, 76, 10, 12));
  painter.drawRoundedRect(QRectF(44, 88, 32, 7), 2, 2);
  painter.drawRoundedRect(QRectF(38, 95, 44, 11), 3, 3);

  // A star on the bowl.
  QPainterPath star;
  // Ten points 36° apart alternate between radius 9 and radius 4, starting at -90°, which points
  // up in y-down coordinates; this gives a five-pointed star centred on (60, 48).
  for (int i = 0; i < 10; ++i) {
    const qreal radius = i % 2 == 0 ? 9.0 : 4.0;
    const qreal angle = (i * 36.0 - 90.0) * 3.14159265358979 / 180.0;
    const QPointF point(60 + radius * std::cos(angle), 48 + radius * std::sin(angle));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xff, 0xf6, 0xcc));
  painter.drawPath(star);
  return picture;
}

TfrmWinner::TfrmWinner(const QString& text, bool arabic, std::function<void()> onStatistics,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      FOnStatistics(std::move(onStatistics)) {
  setObjectName(QStringLiteral("frmWinner"));
  setModal(true);
  QVBoxLayout* panel = BuildAcgPanel(this, arabic);
  FPanel = panel;

  FPictureLabel = new QLabel(this);
  FPictureLabel->setPixmap(DrawWinnerPicture(PictureSide));
  FPictureLabel->setAlignment(Qt::AlignCenter);
  FNameLabel = MakeAcgLabel(text, NamePointSize, true, this);
  FNameLabel->setObjectName(QStringLiteral("NameLabel"));
  FNameLabel->setAlignment(Qt::AlignCenter);
  FNameLabel->setWordWrap(true);
  FNameLabel->setFixedWidth(TAcgDialogLook::TextWidth);

  FOkButton = MakeAcgButton(arabic ? QStringLiteral("موافق") : QStringLiteral("OK"), this);
  FOkButton->setDefault(true);
  FStatisticsButton =
      MakeAcgButton(arabic ? QStringLiteral("إحصائيات") : QStringLiteral("Statistics"), this);
  // Enter then presses OK, the default button, rather than Statistics.
  FStatisticsButton->setAutoDefault(false);
  connect(FOkButton, &QPushButton::clicked, this, &QDialog::accept);
  // Runs the callback without closing the dialog; an empty callback makes the button do nothing.
  connect(FStatisticsButton, &QPushButton::clicked, this, [this] {
    if (FOnStatistics) FOnStatistics();
  });

  auto* buttons = new QHBoxLayout;
  FButtons = buttons;
  buttons->setSpacing(TAcgDialogLook::PanelSpacing);
  buttons->addStretch();
  buttons->addWidget(FOkButton);
  buttons->addWidget(FStatisticsButton);
  buttons->addStretch();

  panel->addWidget(FPictureLabel);
  panel->addWidget(FNameLabel);
  panel->addLayout(buttons);
}

TfrmWinner::~TfrmWinner() = default;

void TfrmWinner::SetDetails(const TWinnerDetails& details) {
  // The slot just below the name. With the picture at 0 and the name at 1, at is 2; the scores go
  // to 3 when a verdict took slot 2.
  const int at = FPanel->indexOf(FNameLabel) + 1;
  if (!details.Verdict.isEmpty()) {
    FVerdictLabel = MakeAcgLabel(details.Verdict, TAcgDialogLook::TitlePointSize, true, this);
    FVerdictLabel->setObjectName(QStringLiteral("VerdictLabel"));
    FVerdictLabel->setAlignment(Qt::AlignCenter);
    FPanel->insertWidget(at, FVerdictLabel);
  }
  if (!details.Scores.empty()) {
    FScores =
        std::make_unique<TScoreGrid>(details.Scores, false, TAcgDialogLook::PanelSpacing, this);
    FPanel->insertLayout(at + (FVerdictLabel ? 1 : 0), FScores->Layout());
  }
  if (details.OnNewMatch) {
    FNewMatchButton = MakeAcgButton(details.NewMatchCaption, this);
    FNewMatchButton->setObjectName(QStringLiteral("NewMatchButton"));
    FNewMatchButton->setAutoDefault(false);
    // New match sits immediately to the right of OK.
    FButtons->insertWidget(FButtons->indexOf(FOkButton) + 1, FNewMatchButton);
    connect(FNewMatchButton, &QPushButton::clicked, this, [this] {
      // Set before accept() so that ShowWinnerDialog can read it after Execute returns.
      FNewMatch = true;
      accept();
    });
  }
}

QLabel* TfrmWinner::ScoreCell(int row, int column) const {
  return FScores ? FScores->Cell(row, column) : nullptr;
}

void TfrmWinner::showEvent(QShowEvent* event) {
  // Runs on every showing, including each one Execute repeats.
  CentreOnMainWindow(this);
  QDialog::showEvent(event);
}

void TfrmWinner::done(int result) {
  // Any close through the dialog itself, including Esc, passes here; Execute treats an exec()
  // return without this flag as the loop ending under the dialog.
  FClosed = true;
  QDialog::done(result);
}

void TfrmWinner::Execute() {
  const QPointer<TfrmWinner> self(this);
  for (;;) {
    FClosed = false;
    const int result = exec();
    // The modal loop can also end under the dialog: its window was destroyed, or the program is
    // quitting and every further loop returns at once. Showing it again would never end.
    if (!self || !FClosed) return;
    // A rejection, such as Esc, goes round the loop and shows the dialog again.
    if (result == QDialog::Accepted) return;
  }
}

void ShowWinnerDialog(const QString& text, bool arabic, const std::function<void()>& onStatistics,
                      QWidget* parent, const TWinnerDetails& details) {
  // QPointer becomes null if the dialog is destroyed during exec(), so the later read and delete
  // act on null instead of a freed dialog.
  QPointer<TfrmWinner> dialog = new TfrmWinner(text, arabic, onStatistics, parent);
  dialog->SetDetails(details);
  dialog->Execute();
  const bool newMatch = dialog && dialog->NewMatchChosen();
  delete dialog;
  // Runs after the dialog is deleted, so any new match starts with the dialog already gone.
  if (newMatch && details.OnNewMatch) details.OnNewMatch();
}

}  // namespace zelvar
