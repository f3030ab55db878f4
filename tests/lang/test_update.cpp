/*
 * Tests how an answer from the update server is judged and how TArUpdateCheck runs a check end to
 * end. The check posts a form, follows a redirect only to another web address, asks the user only
 * about a strictly newer dotted version, opens the download page on yes, and spends at most one
 * automatic check per day. CheckRig points a check at a loopback server and swaps its stored day,
 * today's date and its question to the user for plain fields the tests set and read. Each test
 * then starts a check and waits for CheckFinished. WebPages checks that each page command opens
 * its own address.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>

#include "LangTestSupport.h"
#include "shell/uArWeb.h"
#include "shell/uLag.h"
#include "shell/uUpdate.h"

namespace zelvar {
namespace {

using test::TLoopbackServer;
using test::TUrlCatcher;
using namespace std::chrono_literals;

// Upper bound on waiting for CheckFinished; the spy's wait returns as soon as the signal arrives,
// so this only keeps a broken test from hanging.
constexpr int FinishLimitMs = 20000;

// One body the server might send, and whether it should lead to an update question.
struct AnswerCase {
  QByteArray Body;
  bool Asks;
};

TEST(UpdateAnswer, AsksOnlyForAHigherDottedVersion) {
  const AnswerCase cases[] = {
      {"3.0.0.6", true},        {" \t3.0.0.6\r\n", true},
      {"4.0.0.0", true},        {"3.0.0.5", false},
      {"3.1", false},   // read as 31
      {"3006", false},  // no dot: not an answer
      {"3.0.0.x", false},       {"-3.0.0.6", false},
      {"99999999999.9", false},  // overflows: not a number
      {"...", false},           {"", false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.Body.toStdString());
    EXPECT_EQ(IsNewerVersion(UpdateAnswerText(c.Body)), c.Asks);
  }
  // Pins the number every case above is measured against; changing the program's version means
  // revisiting the cases.
  EXPECT_EQ(ProgramVersionNumber(), 3005);
}

// A check against a loopback server, with a question that only counts.
struct CheckRig {
  // The lambdas capture this, so the rig must outlive every call into Check. The one-second read
  // timeout is what lets the silent-server case finish well inside FinishLimitMs.
  explicit CheckRig(TLoopbackServer& server) : Check(new TArUpdateCheck(&Window, Lag)) {
    Check->Options.Address = server.Url();
    Check->Options.ReadTimeout = 1s;
    // The last check day lives in Day, which starts empty, so the first daily start in a rig
    // always posts.
    Check->ReadCheckDay = [this] { return Day; };
    Check->WriteCheckDay = [this](const QString& day) { Day = day; };
    Check->Today = [this] { return Today; };
    // Every question is recorded and answered with SayYes, which stays false unless a test sets
    // it, so by default no page is opened.
    Check->AskUpdate = [this](const QString& question) {
      Questions.push_back(question);
      return SayYes;
    };
  }
  // Returns false at once when the daily start declines to run (IsChecking is false just after
  // it), instead of waiting out the limit. The spy is made before the start so a finish raised
  // during the start is still counted.
  bool RunToEnd() {
    QSignalSpy finished(Check, &TArUpdateCheck::CheckFinished);
    Check->StartDailyUpdateCheck();
    return Check->IsChecking() && finished.wait(FinishLimitMs);
  }

  TLag Lag;
  QWidget Window;
  TArUpdateCheck* Check;
  QString Day;
  QDate Today{2026, 3, 14};
  std::vector<QString> Questions;
  bool SayYes = false;
};

// A server behaviour, the body it serves, and whether a question must follow.
struct ServerCase {
  const char* Name;
  TLoopbackServer::Mode Mode;
  QByteArray Answer;
  bool Asks;
};

TEST(UpdateCheck, PostsToTheServerAndAsksOnlyForAGoodAnswer) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The local file holds a newer version, so if the check followed a redirect to it, the
  // redirect-to-file case would ask; expecting no question there shows it is not followed.
  const QString localFile = folder.filePath("answer.txt");
  {
    QFile file(localFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("3.0.0.6");
  }
  // The oversized body trims to a newer version yet must be refused. The server-error body is
  // newer too, so only the status keeps it from asking.
  const ServerCase cases[] = {
      {"answer", TLoopbackServer::Mode::Answer, "3.0.0.6\r\n", true},
      {"same version", TLoopbackServer::Mode::Answer, "3.0.0.5", false},
      {"redirect", TLoopbackServer::Mode::Redirect, "3.0.0.6", true},
      // A redirect may lead only to another web address, never to a local file.
      {"redirect to a file", TLoopbackServer::Mode::RedirectToFile, "", false},
      {"server error", TLoopbackServer::Mode::ServerError, "3.0.0.6", false},
      {"oversized", TLoopbackServer::Mode::Answer, "3.0.0.6" + QByteArray(4000, ' '), false},
      {"never answers", TLoopbackServer::Mode::Silent, "", false},
  };
  for (const ServerCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLoopbackServer server(c.Mode, c.Answer);
    // Set for every case, though only the RedirectToFile mode needs it.
    server.FileTarget = QUrl::fromLocalFile(localFile).toEncoded();
    CheckRig rig(server);
    // Every case, failures included, must still end in CheckFinished.
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.Questions.size(), c.Asks ? 1u : 0u);
    // Even refused answers come after a real request, so every case checks the same posted form:
    // method, script path, body, content type and a fixed browser-like user agent.
    ASSERT_FALSE(server.Requests.empty());
    const TLoopbackServer::Request& first = server.Requests.front();
    EXPECT_EQ(first.Method, "POST");
    EXPECT_EQ(first.Path, "/check_update.php");
    EXPECT_EQ(first.Body, "title=Test");
    EXPECT_EQ(first.ContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(first.UserAgent,
              "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    // A followed redirect shows up as a second request to the target's path.
    if (c.Mode == TLoopbackServer::Mode::Redirect) {
      ASSERT_EQ(server.Requests.size(), 2u);
      EXPECT_EQ(server.Requests[1].Path, "/final");
    }
  }
}

// The language is chosen before the run, so the question must come in Arabic; answering yes must
// open exactly one page, the download page.
TEST(UpdateCheck, YesOpensTheDownloadPageInTheLanguageOfTheProgram) {
  TUrlCatcher browser;
  TLoopbackServer server(TLoopbackServer::Mode::Answer);
  CheckRig rig(server);
  rig.Lag.SelectLanguage(LanguageArabic);
  rig.SayYes = true;
  ASSERT_TRUE(rig.RunToEnd());
  ASSERT_EQ(rig.Questions.size(), 1u);
  EXPECT_EQ(rig.Questions[0], QString::fromUtf8("يوجد تحديث جديد هل ترغب بتحديث النسخة؟"));
  ASSERT_EQ(browser.Opened.size(), 1u);
  EXPECT_EQ(browser.Opened[0], DownloadPageUrl());
}

// The server answers with the program's own version, so runs complete without asking anyone.
TEST(UpdateCheck, OncePerDayUnlessAskedFor) {
  TLoopbackServer server(TLoopbackServer::Mode::Answer, "3.0.0.5");
  CheckRig rig(server);
  ASSERT_TRUE(rig.RunToEnd());
  // The day is written only once a check has run, as day/month/year with two-digit day and month.
  EXPECT_EQ(rig.Day, "14/03/2026");
  EXPECT_EQ(server.Requests.size(), 1u);

  // Same day again: the daily start does nothing, IsChecking is false at once and no request is
  // added.
  rig.Check->StartDailyUpdateCheck();
  EXPECT_FALSE(rig.Check->IsChecking());

  // Moving today forward one day lets the daily start post again and rewrite Day.
  rig.Today = QDate(2026, 3, 15);
  ASSERT_TRUE(rig.RunToEnd());
  EXPECT_EQ(rig.Day, "15/03/2026");
  EXPECT_EQ(server.Requests.size(), 2u);

  QSignalSpy finished(rig.Check, &TArUpdateCheck::CheckFinished);
  // CheckForUpdates ignores the day limit, posts a third request and leaves Day as it was.
  rig.Check->CheckForUpdates();
  ASSERT_TRUE(finished.wait(FinishLimitMs));
  EXPECT_EQ(rig.Day, "15/03/2026");
  EXPECT_EQ(server.Requests.size(), 3u);
  // Our own version is no news.
  EXPECT_TRUE(rig.Questions.empty());
}

// Deleting the window while the request hangs must abort the check. The server then sees its only
// connection drop, nobody is asked and CheckFinished is never emitted.
TEST(UpdateCheck, ClosingTheWindowAbortsAWaitingCheckSilently) {
  TLoopbackServer server(TLoopbackServer::Mode::Silent);
  auto* window = new QWidget;
  TLag lag;
  auto* check = new TArUpdateCheck(window, lag);
  int questions = 0;
  check->Options.Address = server.Url();
  // Both timeouts are far longer than the test's wait, so only the window's deletion can end the
  // request.
  check->Options.ReadTimeout = 60s;
  check->Options.TotalTimeout = 120s;
  check->AskUpdate = [&questions](const QString&) {
    ++questions;
    return true;
  };
  QSignalSpy finished(check, &TArUpdateCheck::CheckFinished);

  check->StartDailyUpdateCheck();
  // Waits until the post has reached the server, so the window goes while the request is in
  // flight.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests.size() == 1; }, FinishLimitMs));
  // A second start while the first waits posts nothing more.
  check->CheckForUpdates();
  EXPECT_TRUE(check->IsChecking());

  delete window;
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.Disconnections == 1; }, FinishLimitMs));
  EXPECT_EQ(server.Connections, 1);
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(finished.count(), 0);
}

// A page command and the query its opened address must carry.
struct PageCase {
  const char* Name;
  std::function<void()> Open;
  QString Query;
};

// Without an update host, as a build that names none, nothing is sent and no day is spent.
TEST(UpdateCheck, WithoutAHostNothingIsSent) {
  TLoopbackServer server(TLoopbackServer::Mode::Answer, "9.0.0.0");
  CheckRig rig(server);
  // An address built from an empty host must count as none: the daily start does not run, Day
  // stays empty and the server hears nothing.
  rig.Check->Options.Address = UpdateCheckUrl(QString()).toEncoded();
  rig.Check->StartDailyUpdateCheck();
  EXPECT_FALSE(rig.Check->IsChecking());
  EXPECT_TRUE(rig.Day.isEmpty());
  EXPECT_TRUE(server.Requests.empty());
  // With a host, the update script's path is joined onto the host's address.
  EXPECT_EQ(UpdateCheckUrl(QStringLiteral("https://updates.example/")).toString(),
            QStringLiteral("https://updates.example/check_update.php"));
}

// Each command must open exactly one page on the same host; the pages differ only by query, and
// the advert page has none.
TEST(WebPages, EachCommandOpensItsPage) {
  const PageCase cases[] = {
      {"download", &OpenDownloadPage, "download=ok"},
      {"latest version", &OpenLatestVersionPage, "ty=do&co=ZCG"},
      {"help", &OpenHelpPage, "pr=ZelvarCardGames&help=4"},
      {"home", &OpenHomePage, "help=0"},
      {"advert", &OpenAdvertPage, ""},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TUrlCatcher browser;
    c.Open();
    ASSERT_EQ(browser.Opened.size(), 1u);
    EXPECT_EQ(browser.Opened[0].host(), "www.zelvar.example");
    EXPECT_EQ(browser.Opened[0].query(), c.Query);
  }
}

}  // namespace
}  // namespace zelvar
