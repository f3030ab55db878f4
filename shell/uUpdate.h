// The daily update check: one form post to the maker's site on a short-lived thread, and on the
// user-interface thread the question whether to open the download page. Every failure is silent.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zelvar {

class TLag;

struct TArPostOptions {
  QByteArray Address;
  std::chrono::milliseconds ConnectTimeout{5000};
  // Given up when, once the request has begun to go out, no byte moves for this long.
  std::chrono::milliseconds ReadTimeout{5000};
  std::chrono::milliseconds TotalTimeout{20000};
  // A version number is a few bytes; anything longer is not an answer.
  std::size_t MaxAnswerBytes = 1024;
  long MaxRedirects = 5;
};

// Lets another thread give up a post at once.
class TArPostCancel {
 public:
  void Abort();
  bool Aborted() const;
  // The transfer that Abort wakes; false when already aborted.
  bool Attach(void* multi);
  void Detach();

 private:
  mutable std::mutex FLock;
  void* FMulti = nullptr;
  bool FAborted = false;
};

// One HTTP form post of "title=Test"; the response body, or no value on any failure (no
// connection, time-out, HTTP error, oversized answer, redirect to another scheme, abort).
std::optional<QByteArray> PostForm(const TArPostOptions& options, TArPostCancel& cancel);

// The body trimmed of surrounding blanks and control characters; empty unless it holds a dot,
// since only a dotted version is an answer.
QString UpdateAnswerText(const QByteArray& body);
// True when the answer without its dots reads as a decimal number above our own version (3005
// for 3.0.0.5). Anything else, an overflowing number included, is not a number.
bool IsNewerVersion(const QString& answer);
int ProgramVersionNumber();

class TArUpdateCheck : public QObject {
  Q_OBJECT

 public:
  // The question is asked over window, in the language of lag; both must outlive this object,
  // which is best made a child of the window.
  TArUpdateCheck(QWidget* window, const TLag& lag);
  ~TArUpdateCheck() override;

  // The CheckUpdate setting: the day of the last check, "dd/mm/yyyy". Read and written only on
  // the user-interface thread.
  std::function<QString()> ReadCheckDay;
  std::function<void(const QString&)> WriteCheckDay;
  std::function<QDate()> Today;
  // Asks the update question; true on Yes.
  std::function<bool(const QString& question)> AskUpdate;
  TArPostOptions Options;

  // At most one check a day; the day is recorded before the request, so a failed check waits
  // for tomorrow.
  void StartDailyUpdateCheck();
  // The Check for Updates command: checks whatever day it is.
  void CheckForUpdates();
  void OfferUpdate(const QString& answer);
  bool IsChecking() const { return FRunning; }
  // Gives up a running check and waits for its thread; later starts do nothing. Called on exit.
  void Stop();

 signals:
  // A check has ended and its answer, if any, has been offered.
  void CheckFinished();

 private:
  void Finish(const QString& answer);

  QPointer<QWidget> FWindow;
  const TLag& FLag;
  std::thread FThread;
  std::shared_ptr<TArPostCancel> FCancel;
  bool FRunning = false;
  bool FStopped = false;
};

}  // namespace zelvar
