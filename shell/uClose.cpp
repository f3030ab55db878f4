/*
 * Builds the frameless modal close-confirmation dialog: a picture beside a wrapped question, over
 * OK and Cancel. The constructor lays it out with the default texts, left to right. ApplyTexts
 * later swaps the texts and the direction, and Execute wraps the create, caption, run and destroy
 * sequence.
 */
#include "shell/uClose.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/uAcgMessage.h"
#include "view/uAcgPicture.h"

namespace zelvar {

namespace {

constexpr int QuestionWidth = 340;

// The program's close picture, or a plain stop sign when it is missing.
QPixmap ClosePicture(int side) {
  const QImage image = RenderResourcePicture(QStringLiteral("CLOSE"), QSize(side, side));
  if (!image.isNull()) return QPixmap::fromImage(image);
  // Fallback stop sign: a red disc inset 2 pixels, crossed from 32% to 68% of the side, about 20.5
  // to 43.5 pixels at the 64-pixel side.
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0xfb, 0xf4, 0xe2), 3));
  painter.setBrush(QColor(0xb0, 0x20, 0x20));
  painter.drawEllipse(QRectF(2, 2, side - 4, side - 4));
  painter.drawLine(QPointF(side * 0.32, side * 0.32), QPointF(side * 0.68, side * 0.68));
  painter.drawLine(QPointF(side * 0.68, side * 0.32), QPointF(side * 0.32, side * 0.68));
  return pixmap;
}

}  // namespace

TfrmClose::TfrmClose(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmClose"));
  setModal(true);
  QVBoxLayout* panel = BuildAcgPanel(this, false);

  PictureLabel = new QLabel(this);
  PictureLabel->setPixmap(ClosePicture(PictureSide));
  PictureLabel->setFixedSize(PictureSide, PictureSide);
  MesLabel = MakeAcgLabel(QString(), TAcgDialogLook::TextPointSize, false, this);
  QFont font = MesLabel->font();
  font.setPixelSize(QuestionPixelSize);
  MesLabel->setFont(font);
  MesLabel->setWordWrap(true);
  // A fixed width makes the question wrap into lines instead of widening the dialog.
  MesLabel->setFixedWidth(QuestionWidth);
  auto* question = new QHBoxLayout;
  question->setSpacing(TAcgDialogLook::PanelSpacing);
  question->addWidget(PictureLabel, 0, Qt::AlignTop);
  question->addWidget(MesLabel, 1);
  panel->addLayout(question);

  OKButton = MakeAcgButton(QString(), this);
  CancelButton = MakeAcgButton(QString(), this);
  CancelButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKButton);
  buttons->addStretch(1);
  buttons->addWidget(CancelButton);
  panel->addLayout(buttons);

  ApplyTexts(TCloseTexts(), false);
}

bool TfrmClose::Execute(QWidget* parent, const std::function<void(TfrmClose&)>& caption) {
  // The QPointer turns null if the dialog is destroyed while exec runs, so the delete below then
  // deletes nothing instead of freeing it twice.
  QPointer<TfrmClose> dialog = new TfrmClose(parent);
  if (caption) caption(*dialog);
  const bool confirmed = dialog->exec() == QDialog::Accepted;
  delete dialog;
  return confirmed;
}

void TfrmClose::ApplyTexts(const TCloseTexts& texts, bool arabic) {
  // Right to left also mirrors the button row, putting OK on the right and Cancel on the left.
  setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  MesLabel->setText(texts.Question);
  OKButton->setText(texts.Ok);
  CancelButton->setText(texts.Cancel);
}

void TfrmClose::showEvent(QShowEvent* event) {
  // Centred before the base event, so the dialog first appears in place.
  CentreOnMainWindow(this);
  QDialog::showEvent(event);
  // Whatever has the focus answers Enter; a careless Enter must keep the game.
  CancelButton->setFocus();
}

}  // namespace zelvar
