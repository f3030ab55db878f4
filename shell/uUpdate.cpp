/*
 * Asks a web address once a day whether a newer program version exists, and offers to open the
 * download page when one does. TArUpdateCheck runs PostForm on a worker thread with a copy of its
 * options. The worker hands the trimmed answer back through a queued call to Finish, which
 * compares it with the program's own version and asks the user. A TArPostCancel shared by both
 * sides lets Stop, the destructor and application shutdown abort the transfer and join the thread.
 * The stored check day, the clock and the question are hooks the owner may replace.
 */
#include "shell/uUpdate.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>
#include <chrono>
#include <string_view>

#include "shell/uArVersion.h"
#include "shell/uArWeb.h"
#include "shell/uLag.h"

namespace zelvar {

namespace {

constexpr char UserAgent[] =
    "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";
constexpr std::string_view FormBody = "title=Test";
constexpr char AllowedSchemes[] = "http,https";
// Loopback never goes through a proxy.
constexpr char NoProxy[] = "localhost,127.0.0.1,::1";
constexpr std::chrono::milliseconds PollInterval{1000};
constexpr char CheckDayFormat[] = "dd/MM/yyyy";

// The digits are joined and the dots skipped, so "1.2.3" gives 123 and "2.10" gives 210.
// IsNewerVersion builds the answer's number the same way.
constexpr int VersionNumberOf(std::string_view version) {
  int number = 0;
  for (char c : version) {
    if (c != '.') number = number * 10 + (c - '0');
  }
  return number;
}
constexpr int OwnVersionNumber = VersionNumberOf(ProgramFileVersion);

struct TBody {
  QByteArray Data;
  // The upper bound in bytes for the whole answer, taken from MaxAnswerBytes.
  std::size_t Max = 0;
};

using TClock = std::chrono::steady_clock;

// When a byte last moved either way; the read time-out counts from there once the request has
// begun to go out, so a slow connect is left to the connect time-out.
struct TActivity {
  bool Started = false;
  TClock::time_point Last;
  curl_off_t Uploaded = 0;
  void Touch() {
    Started = true;
    Last = TClock::now();
  }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<TBody*>(user);
  const std::size_t bytes = size * count;
  // Returning less than was given makes the client give up the transfer.
  if (static_cast<std::size_t>(body->Data.size()) + bytes > body->Max) return 0;
  body->Data.append(data, static_cast<qsizetype>(bytes));
  return bytes;
}

std::size_t WriteHeader(char*, std::size_t size, std::size_t count, void* user) {
  // Any header line counts as activity, which starts the read time-out clock once the server
  // begins to answer.
  static_cast<TActivity*>(user)->Touch();
  return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto* activity = static_cast<TActivity*>(user);
  // Only a change in the uploaded count counts as activity, so progress calls that repeat the same
  // count do not restart the idle clock. Returning 0 lets the transfer go on.
  if (uploaded != activity->Uploaded) {
    activity->Uploaded = uploaded;
    activity->Touch();
  }
  return 0;
}

// The unsigned cast means bytes above 127 are kept as text; only control characters and the space
// are trimmed.
bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

void InitialiseCurlOnce() {
  // Not safe to race with other threads in older libcurl versions, so done on the UI thread.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

}  // namespace

void TArPostCancel::Abort() {
  std::lock_guard lock(FLock);
  FAborted = true;
  // The wakeup ends a curl_multi_poll wait at once, so the loop sees the abort without waiting out
  // PollInterval.
  if (FMulti != nullptr) curl_multi_wakeup(FMulti);
}

bool TArPostCancel::Aborted() const {
  std::lock_guard lock(FLock);
  return FAborted;
}

bool TArPostCancel::Attach(void* multi) {
  std::lock_guard lock(FLock);
  FMulti = multi;
  // An abort that came before Attach keeps the transfer from starting at all.
  return !FAborted;
}

void TArPostCancel::Detach() {
  std::lock_guard lock(FLock);
  // After this, an Abort no longer touches the multi handle, which PostForm is about to clean up.
  FMulti = nullptr;
}

std::optional<QByteArray> PostForm(const TArPostOptions& options, TArPostCancel& cancel) {
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers =
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  TBody body{{}, options.MaxAnswerBytes};
  TActivity activity;
  bool added = false;
  bool done = false;
  CURLcode result = CURLE_FAILED_INIT;

  // If any of the three could not be made, nothing is sent, and the cleanup below frees whichever
  // ones were made.
  if (easy != nullptr && multi != nullptr && headers != nullptr) {
    curl_easy_setopt(easy, CURLOPT_URL, options.Address.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedSchemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, FormBody.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(FormBody.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxy);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // An abort during a name lookup leaves the lookup thread behind instead of waiting for it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.ConnectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.TotalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &activity);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &activity);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    added = curl_multi_add_handle(multi, easy) == CURLM_OK;
    if (added && cancel.Attach(multi)) {
      int running = 1;
      while (!cancel.Aborted()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        // Only a transfer that ran to its end sets done. An abort, a curl error and the read
        // time-out all leave the loop with done still false.
        if (running == 0) {
          done = true;
          break;
        }
        auto wait = PollInterval;
        if (activity.Started) {
          const auto idle =
              std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - activity.Last);
          if (idle >= options.ReadTimeout) break;
          // The wait never runs past the read time-out. With a ReadTimeout of 5000 ms and 4300 ms
          // idle, the poll waits 700 ms instead of 1000.
          wait = std::min(wait, options.ReadTimeout - idle);
        }
        if (curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr) !=
            CURLM_OK) {
          break;
        }
      }
    }
    cancel.Detach();
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
  }

  long status = 0;
  if (easy != nullptr) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (added) curl_multi_remove_handle(multi, easy);
  if (multi != nullptr) curl_multi_cleanup(multi);
  if (easy != nullptr) curl_easy_cleanup(easy);
  curl_slist_free_all(headers);

  // An answer counts only when the transfer ended, curl reported success and the final status was
  // in the 200 range. Anything else gives nothing.
  if (!done || result != CURLE_OK || status < 200 || status > 299) return std::nullopt;
  return body.Data;
}

QString UpdateAnswerText(const QByteArray& body) {
  std::string_view text(body.constData(), static_cast<std::size_t>(body.size()));
  while (!text.empty() && IsControlOrBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsControlOrBlank(text.back())) text.remove_suffix(1);
  // An answer with no dot is not taken as a version. A body of 2.1.0 between newlines gives
  // "2.1.0", while "OK" gives an empty string, so no question is asked.
  if (text.find('.') == std::string_view::npos) return {};
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsNewerVersion(const QString& answer) {
  QString digits = answer;
  digits.remove(QLatin1Char('.'));
  if (digits.isEmpty()) return false;
  for (const QChar c : digits) {
    // Any character other than digits and dots rejects the answer. Too many digits make toInt
    // fail, which also counts as not newer.
    if (c < u'0' || c > u'9') return false;
  }
  bool ok = false;
  const int number = digits.toInt(&ok, 10);
  return ok && number > OwnVersionNumber;
}

int ProgramVersionNumber() { return OwnVersionNumber; }

TArUpdateCheck::TArUpdateCheck(QWidget* window, const TLag& lag)
    : QObject(window), FWindow(window), FLag(lag) {
  InitialiseCurlOnce();
  // These are the default hooks. The owner may replace Today and AskUpdate before the first check.
  Today = [] { return QDate::currentDate(); };
  AskUpdate = [this](const QString& question) {
    // On the heap: the window that owns the box may go while the box waits.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Information, FLag.Text(LagProductTitle).trimmed(), question,
                        QMessageBox::Yes | QMessageBox::No, FWindow);
    box->setLayoutDirection(FLag.Direction());
    const int choice = box->exec();
    delete box.data();
    return choice == QMessageBox::Yes;
  };
  if (QCoreApplication* app = QCoreApplication::instance()) {
    // The worker is stopped and joined when the application is about to quit, not only when this
    // object is destroyed.
    connect(app, &QCoreApplication::aboutToQuit, this, &TArUpdateCheck::Stop);
  }
}

TArUpdateCheck::~TArUpdateCheck() { Stop(); }

void TArUpdateCheck::StartDailyUpdateCheck() {
  // Without a site to ask nothing is sent, not even on the first day.
  if (FStopped || Options.Address.isEmpty()) return;
  try {
    const QString today = (Today ? Today() : QDate::currentDate()).toString(CheckDayFormat);
    if (ReadCheckDay && ReadCheckDay() == today) return;
    // The day is stored before the request goes out, so a failed check is not repeated on the same
    // day.
    if (WriteCheckDay) WriteCheckDay(today);
    // One check at a time: the one under way answers for today as well.
    if (FRunning) return;
    // A finished worker stays joinable until it is joined, and assigning a new std::thread over a
    // joinable one calls std::terminate.
    if (FThread.joinable()) FThread.join();

    auto cancel = std::make_shared<TArPostCancel>();
    // The thread sees only its own copies and hands its answer back through the event queue.
    FThread = std::thread([this, options = Options, cancel] {
      QString answer;
      try {
        if (const auto body = PostForm(options, *cancel)) answer = UpdateAnswerText(*body);
      } catch (...) {
        answer.clear();
      }
      // After an abort nothing is posted back, because this object may be in the middle of being
      // destroyed.
      if (cancel->Aborted()) return;
      // The call is queued to this object's thread, so Finish and every write of FRunning happen
      // on the UI thread.
      QMetaObject::invokeMethod(
          this, [this, answer] { Finish(answer); }, Qt::QueuedConnection);
    });
    FCancel = std::move(cancel);
    FRunning = true;
  } catch (...) {
    // A check that cannot start is as silent as one that fails.
  }
}

void TArUpdateCheck::CheckForUpdates() {
  // Clearing the stored day lets the daily guard pass. An empty address or a check already under
  // way still stops the check.
  if (WriteCheckDay) WriteCheckDay(QString());
  StartDailyUpdateCheck();
}

void TArUpdateCheck::Finish(const QString& answer) {
  // An answer that arrives after Stop is dropped.
  if (FStopped) return;
  // The worker has already posted this call and is about to end, so this join only waits for it to
  // return.
  if (FThread.joinable()) FThread.join();
  FRunning = false;
  // The question runs an event loop in which this object may be destroyed.
  const QPointer<TArUpdateCheck> self(this);
  if (!answer.isEmpty()) OfferUpdate(answer);
  // CheckFinished is emitted even when the answer was empty or no newer version was found.
  if (self) emit CheckFinished();
}

void TArUpdateCheck::OfferUpdate(const QString& answer) {
  // FWindow becomes null once the window is destroyed, and then no question is asked.
  if (FWindow.isNull() || !IsNewerVersion(answer)) return;
  if (AskUpdate && AskUpdate(FLag.Text(LagNewUpdateQuestion))) OpenDownloadPage();
}

void TArUpdateCheck::Stop() {
  // This runs from the destructor and on quit. A second call finds nothing left to abort or join,
  // and FStopped keeps any later check from starting.
  FStopped = true;
  if (FCancel) FCancel->Abort();
  if (FThread.joinable()) FThread.join();
  FRunning = false;
}

}  // namespace zelvar
