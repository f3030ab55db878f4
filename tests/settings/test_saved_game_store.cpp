// The saved game in the settings store: a program killed while it writes leaves the old saved game
// or the new one, whole; and a saved game cut short or made of garbage is refused with the
// settings error while the program starts and goes on normally.
#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <random>

#include "SettingsFixture.h"
#include "dialogs/uAcgMessage.h"
#include "shell/uMain.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar::test {
namespace {

QString SavePath(const char* name) {
  return QStringLiteral(ZELVAR_SETTINGS_SAVES "/") + QLatin1String(name);
}

QString ReadSave(const char* name) {
  QFile file(SavePath(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(file.readAll());
}

// Saved by play, in the middle of a trick, each after a few deals.
constexpr const char* TrexSave = "trex-mid-trick.txt";
constexpr const char* TarneebSave = "tarneeb63-mid-trick.txt";

class SavedGameStore : public SettingsTest {};

TEST_F(SavedGameStore, AWriterKilledAnywhereLeavesTheOldOrTheNewGameWhole) {
  const QString games[] = {ReadSave(TrexSave), ReadSave(TarneebSave)};
  std::mt19937 random(2218);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    QProcess writer;
    writer.start(QStringLiteral(ZELVAR_SAVE_WRITER), {SavePath(TrexSave), SavePath(TarneebSave)});
    ASSERT_TRUE(writer.waitForStarted());
    // A writer killed while it held the store's lock keeps the next one waiting a moment at most,
    // not the half minute Qt would wait.
    ASSERT_TRUE(writer.waitForReadyRead(20000)) << writer.readAllStandardError().toStdString();
    QTest::qSleep(std::uniform_int_distribution<int>(0, 30)(random));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
    const QString stored = Reg.ReadSaveGame();
    EXPECT_TRUE(stored == games[0] || stored == games[1]) << stored.size() << " characters";
  }
}

TEST(SavedGameText, EveryCutOfARealSavedGameIsRefusedAndTheRunningGameKept) {
  for (const char* name : {TrexSave, TarneebSave}) {
    SCOPED_TRACE(name);
    const std::string whole = ReadSave(name).toStdString();
    TestHost host;
    // The game stays as loaded: the step after the first pause is held.
    host.HoldSteps = true;
    TAcgManager m{host};
    TAcgTricks tricks;
    TAcgTarneeb tarneeb;
    tricks.SetManager(&m);
    tarneeb.SetManager(&m);
    ASSERT_TRUE(m.LoadSaveText(whole));
    const std::string before = m.BuildSaveText();
    ASSERT_FALSE(before.empty());
    // Shorter than its first pair, a text has no pair at all and loads as a fresh game.
    const std::size_t firstPair = whole.find(';') + 1;
    for (std::size_t size = firstPair; size < whole.size(); ++size) {
      ASSERT_FALSE(m.LoadSaveText(whole.substr(0, size))) << "cut after " << size;
    }
    EXPECT_EQ(host.Messages.size(), whole.size() - firstPair);
    EXPECT_EQ(host.Messages.back(), host.Text(TAcgText::SettingsError));
    EXPECT_EQ(m.BuildSaveText(), before);
  }
}

// The real main window, started on a store that holds a damaged saved game.
class DamagedSave : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Store(QStringLiteral("TimerAnimations"), 1);
    Store(QStringLiteral("IsAnimations"), false);
  }
  void TearDown() override {
    if (window) window->Manager().AbandonMatch();
  }

  void Start() {
    window = std::make_unique<TfrmMain>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->StartUpDone(), 5000);
  }

  // Chooses Load as the person would, closing and noting every message it shows.
  std::vector<QString> Load() {
    std::vector<QString> messages;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&messages] {
      if (auto* message = qobject_cast<TfrmAcgMessage*>(QApplication::activeModalWidget())) {
        messages.push_back(message->TextLabel()->text());
        message->reject();
      }
    });
    watcher.start();
    window->MenuItem(QStringLiteral("LoadMenu"))->trigger();
    return messages;
  }

  // Cuts the settings file at the given share of its length.
  static void CutStoreFile(double share) {
    QFile file(Raw().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(static_cast<qint64>(static_cast<double>(file.size()) * share)));
  }

  std::unique_ptr<TfrmMain> window;
};

TEST_F(DamagedSave, IsRefusedWithTheSettingsErrorAndTheProgramGoesOn) {
  const QString whole = ReadSave(TrexSave);
  std::mt19937 random(41);
  QString garbage;
  const QString alphabet = QStringLiteral("0123456789;=^-abcXYZ ك");
  for (int i = 0; i < 3000; ++i) {
    garbage += alphabet[std::uniform_int_distribution<int>(0, alphabet.size() - 1)(random)];
  }
  struct Case {
    const char* Name;
    std::function<void()> Damage;
  };
  const Case cases[] = {
      {"cut short", [&] { Reg.WriteSaveGame(whole.left(whole.size() / 2)); }},
      {"its last pair lost", [&] { Reg.WriteSaveGame(whole.left(whole.lastIndexOf('2'))); }},
      {"garbage", [&] { Reg.WriteSaveGame(garbage); }},
      {"the settings file cut inside it",
       [&] {
         Reg.WriteSaveGame(whole);
         Reg.WriteTextEast(QStringLiteral("Samir"));
         CutStoreFile(0.6);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Raw().clear();
    Store(QStringLiteral("TimerAnimations"), 1);
    Store(QStringLiteral("IsAnimations"), false);
    c.Damage();
    Start();
    const QString damaged = Reg.ReadSaveGame();
    ASSERT_FALSE(damaged.isEmpty());
    EXPECT_EQ(Load(), std::vector<QString>{QStringLiteral("Error in the settings")});
    EXPECT_EQ(window->Manager().TypePlay(), tpStandard) << "the start page stays";
    EXPECT_EQ(Reg.ReadSaveGame(), damaged) << "what was stored is left alone";

    // A whole saved game loads as ever.
    Reg.WriteSaveGame(whole);
    EXPECT_TRUE(Load().empty());
    EXPECT_EQ(window->Manager().TypePlay(), tpTrex);
    EXPECT_EQ(window->Manager().HistoryCount, 4);
    window->Manager().AbandonMatch();
    window.reset();
  }
}

TEST_F(DamagedSave, ASettingsFileOfRandomBytesStartsOnTheDefaultsAndIsWrittenAfresh) {
  Reg.WriteSaveGame(ReadSave(TrexSave));
  {
    QFile file(Raw().fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    std::mt19937 random(63);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xFF);
    file.write(bytes);
  }
  Start();
  EXPECT_EQ(window->Manager().TypePlay(), tpStandard);
  EXPECT_EQ(Reg.ReadTextEast(), QStringLiteral("Karim"));
  EXPECT_TRUE(Load().empty()) << "no saved game is left to refuse";
  const QString whole = ReadSave(TarneebSave);
  Reg.WriteSaveGame(whole);
  EXPECT_EQ(Reg.ReadSaveGame(), whole);
  EXPECT_TRUE(Load().empty());
  EXPECT_EQ(window->Manager().TypePlay(), tpTarneeb);
}

}  // namespace
}  // namespace zelvar::test
