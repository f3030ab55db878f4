/*
 * Builds the self-closing dialogs: a countdown base that owns the close button and a 100 ms timer,
 * and a borderless message dialog built on it. The derived constructor fills Panel() and then
 * calls AddCloseButton. Showing the dialog starts the timer, and each Tick lowers the remaining
 * ticks and rewrites the caption. At zero the button clicks itself, which accepts the dialog and
 * stops the timer through done.
 */
#include "dialogs/uAcgMessage.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace zelvar {

// Worked through: 50 ticks give 5, 49 give 5 because a rest of 9 rounds up, 44 give 4, and 0 gives
// 0.
int CountdownSeconds(int remainingTicks) {
  const int whole = remainingTicks / 10;
  const int rest = remainingTicks % 10;
  // Ties go to the even second: 45 ticks show 4, 35 ticks show 4.
  if (rest > 5 || (rest == 5 && whole % 2 == 1)) return whole + 1;
  return whole;
}

QString CountdownCaption(const QString& closeWord, int remainingTicks) {
  return closeWord + QStringLiteral(" (") + QString::number(CountdownSeconds(remainingTicks)) +
         QStringLiteral(")");
}

QString CloseWord(bool arabic) {
  return arabic ? QStringLiteral("اغلاق") : QStringLiteral("Close");
}

TAcgCountdownDialog::TAcgCountdownDialog(bool arabic, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      FCloseWord(CloseWord(arabic)),
      FPanel(BuildAcgPanel(this, arabic)),
      FCloseButton(MakeAcgButton(FCloseWord, this)) {
  setModal(true);
  FCloseButton->setDefault(true);
  connect(FCloseButton, &QPushButton::clicked, this, &QDialog::accept);
  // Fifty ticks of 100 ms make the five seconds.
  FTimer.setInterval(TickMilliseconds);
  connect(&FTimer, &QTimer::timeout, this, &TAcgCountdownDialog::Tick);
}

void TAcgCountdownDialog::AddCloseButton() {
  // Wide enough for the longest countdown caption, so the button keeps its size as it counts.
  ensurePolished();
  // The caption is measured at the full Ticks count, then the text goes back to the bare word
  // until the first tick.
  FCloseButton->setText(CountdownCaption(FCloseWord, Ticks));
  FCloseButton->setMinimumWidth(
      std::max(FCloseButton->minimumWidth(), FCloseButton->sizeHint().width()));
  FCloseButton->setText(FCloseWord);
  FPanel->addWidget(FCloseButton, 0, Qt::AlignHCenter);
}

void TAcgCountdownDialog::Tick() {
  // Once the count reaches zero, further ticks do nothing, so the self-click happens only once.
  if (FRemaining <= 0) return;
  --FRemaining;
  FCloseButton->setText(CountdownCaption(FCloseWord, FRemaining));
  if (FRemaining == 0) FCloseButton->click();
}

void TAcgCountdownDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The five seconds start when the person can see the dialog.
  if (FRemaining > 0) FTimer.start();
}

void TAcgCountdownDialog::done(int result) {
  // Stops the countdown however the dialog closes, so an early click or Esc leaves no tick
  // running.
  FTimer.stop();
  QDialog::done(result);
}

TfrmAcgMessage::TfrmAcgMessage(const QString& text, bool arabic, QWidget* parent)
    : TAcgCountdownDialog(arabic, parent, Qt::Dialog | Qt::FramelessWindowHint),
      FTextLabel(MakeAcgLabel(text, TAcgDialogLook::TextPointSize, false, this)) {
  setObjectName(QStringLiteral("frmAcgMessage"));
  FTextLabel->setWordWrap(true);
  FTextLabel->setAlignment(Qt::AlignCenter);
  FTextLabel->setFixedWidth(TAcgDialogLook::TextWidth);
  Panel()->addWidget(FTextLabel);
  AddCloseButton();
}

void TfrmAcgMessage::showEvent(QShowEvent* event) {
  CentreOnMainWindow(this);
  TAcgCountdownDialog::showEvent(event);
}

void ShowAcgMessageDialog(const QString& text, bool arabic, QWidget* parent) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmAcgMessage> dialog = new TfrmAcgMessage(text, arabic, parent);
  dialog->exec();
  delete dialog;
}

}  // namespace zelvar
