/*
 * Implements the game's host services on Qt: timers tied to the main window, the local clock and
 * GUID text, message boxes, and the bid, trump and kingdom questions. Question dialogs open
 * without blocking and pass their answer through Noted, so PersonChose runs before the game's
 * answer callback. Sockets are local-network ones unless OnInternet returns true, in which case
 * the Internet factories supply them. The deal summary, throw-in and match result are handed to
 * callbacks the window sets, and CloseRemoteDialogs ends open questions and winner dialogs when
 * the master starts afresh.
 */
#include "shell/uQtHost.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTimer>
#include <QUuid>
#include <random>

#include "dialogs/uAcgMessage.h"
#include "dialogs/uIndexPlay.h"
#include "dialogs/uSelectKindCard.h"
#include "dialogs/uSelectTricks.h"
#include "dialogs/uWarning.h"
#include "dialogs/uWinner.h"
#include "net/uArClientSocket.h"
#include "net/uArServerSocket.h"
#include "protocol/uAcgWireRole.h"

namespace zelvar {

namespace {

// Opens the dialog over the window and hands its answer on once it closes; meanwhile the event
// loop runs on as usual.
template <typename Dialog, typename Read>
void OpenQuestion(Dialog* dialog, Read read, const TAcgAnswer& answer) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The dialog is the connection's context, so the slot goes with it. read and answer are copied
  // into the lambda.
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, read, answer](int result) {
    // The keys go back to the table (cards, Hint), with or without a window manager to do it.
    if (QWidget* window = dialog->parentWidget()) window->activateWindow();
    answer(read(*dialog, result));
  });
  dialog->open();
}

}  // namespace

bool TQtHost::After(int milliseconds, const std::function<void()>& step) {
  // The window owns the game: its timers die with it.
  QTimer::singleShot(milliseconds, FWindow, step);
  return true;
}

TAcgDateTime TQtHost::LocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::string TQtHost::NewGuidText() {
  // An upper-case UUID enclosed in braces.
  return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

void TQtHost::ShowErrorBox(const std::string& text) {
  QMessageBox::critical(FWindow, FWindow ? FWindow->windowTitle() : QString(),
                        QString::fromStdString(text));
}

void TQtHost::ShowAcgMessage(const std::string& text, bool arabic) {
  ShowAcgMessageDialog(QString::fromStdString(text), arabic, FWindow);
}

void TQtHost::ShowWarning(const std::string& suitName, bool arabic) {
  ShowWarningDialog(QString::fromStdString(suitName), arabic, FWindow);
}

TAcgAnswer TQtHost::Noted(TAcgAnswer answer) {
  return [this, answer = std::move(answer)](int value) {
    if (PersonChose) PersonChose();
    answer(value);
  };
}

void TQtHost::ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) {
  auto* dialog = new TfrmSelectTricks(choice, FWindow);
  dialog->Hint = KingdomHint;
  OpenQuestion(
      dialog,
      [](const TfrmSelectTricks& dialog, int result) {
        // A rejected dialog answers 0.
        return result == QDialog::Accepted ? dialog.SelectedCode() : 0;
      },
      Noted(std::move(answer)));
}

void TQtHost::ShowIndexPlay(bool is63, int reference, const std::string& caption, bool arabic,
                            TAcgAnswer answer) {
  const TIndexPlayTexts texts{QString::fromStdString(caption),
                              QString::fromStdString(Text(TAcgText::Pass))};
  auto* dialog = new TfrmIndexPlay(is63, reference, texts, arabic, FWindow);
  dialog->Hint = BidHint;
  OpenQuestion(
      dialog, [](const TfrmIndexPlay& dialog, int) { return dialog.Answer(); },
      Noted(std::move(answer)));
}

void TQtHost::ShowSelectKindCard(const TAcgSuitChoice& choice, TAcgAnswer answer) {
  auto* dialog = new TfrmSelectKindCard(choice, FWindow);
  dialog->Hint = TrumpHint;
  OpenQuestion(
      dialog,
      [](const TfrmSelectKindCard& dialog, int result) {
        return result == QDialog::Accepted ? dialog.SelectedSuit() : 0;
      },
      Noted(std::move(answer)));
}

std::unique_ptr<TAcgNetwork> TQtHost::NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) {
  return NewWireRole(manager, kind);
}

std::unique_ptr<TAcgServerSocket> TQtHost::NewServerSocket() {
  // With OnInternet set and true, a missing Internet factory yields a null socket, not a local
  // one.
  if (OnInternet && OnInternet()) return InternetServer ? InternetServer() : nullptr;
  return std::make_unique<TArServerSocket>();
}

// Draws a fresh value from std::random_device on every call.
std::uint32_t TQtHost::Entropy() { return std::random_device{}(); }

void TQtHost::ShowDealSummary(const TAcgDealSummary& summary, const std::function<void()>& closed) {
  if (DealSummary) {
    DealSummary(summary, closed);
  } else {
    // Without a callback the deal goes on at once.
    closed();
  }
}

void TQtHost::ShowThrownIn(TAcgThrowIn why, int bidsTotal) {
  if (ThrownIn) ThrownIn(why, bidsTotal);
}

std::unique_ptr<TAcgClientSocket> TQtHost::NewClientSocket() {
  if (OnInternet && OnInternet()) return InternetClient ? InternetClient() : nullptr;
  return std::make_unique<TArClientSocket>();
}

void TQtHost::CloseRemoteDialogs() {
  if (!FWindow) return;
  // The master started afresh: what it asked, and the result it announced, are over. A closed
  // question answers nothing the client sends on.
  for (QDialog* dialog : FWindow->findChildren<QDialog*>()) {
    // Winner dialogs are accepted and open questions rejected, so rejected tricks and suit
    // questions answer 0 through their read functions.
    if (qobject_cast<TfrmWinner*>(dialog)) dialog->accept();
    const bool question = qobject_cast<TfrmIndexPlay*>(dialog) ||
                          qobject_cast<TfrmSelectTricks*>(dialog) ||
                          qobject_cast<TfrmSelectKindCard*>(dialog);
    if (question) dialog->reject();
  }
}

void TQtHost::ShowWinner(const std::string& text, bool arabic,
                         const std::function<void()>& onStatistics,
                         const std::function<void()>& closed) {
  // Without a MatchResult callback the dialog gets default details.
  TWinnerDetails details = MatchResult ? MatchResult(text) : TWinnerDetails{};
  // The finished match is closed first; the new one starts from the event loop.
  const std::function<void()> start = std::move(details.OnNewMatch);
  bool newMatch = false;
  // The dialog's new-match action only raises a flag. The real start waits until after closed.
  if (start) details.OnNewMatch = [&newMatch] { newMatch = true; };
  ShowWinnerDialog(QString::fromStdString(text), arabic, onStatistics, FWindow, details);
  closed();
  // A zero-delay timer starts the new match from the event loop, and not at all when there is no
  // window.
  if (newMatch && FWindow) QTimer::singleShot(0, FWindow, start);
}

}  // namespace zelvar
