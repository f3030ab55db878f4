// The real main window, driven offscreen as a person would: menus, table clicks and the game's
// dialogs, answered by a watcher as they come up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "dialogs/uSelectTricks.h"
#include "dialogs/uWinner.h"
#include "expert/uExpertSeats.h"
#include "shell/uClose.h"
#include "shell/uHelpRules.h"
#include "shell/uMain.h"

namespace zelvar {
namespace {

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings store(QStringLiteral("ZKV"), QStringLiteral("Zude Zidez"));
    store.clear();
    store.setValue(QStringLiteral("TimerAnimations"), 1);
    store.setValue(QStringLiteral("IsAnimations"), false);
    store.sync();
    window = std::make_unique<TfrmMain>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->StartUpDone(), 5000);
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [this] { AnswerDialogs(); });
    watcher.start();
  }
  void TearDown() override {
    watcher.stop();
    if (window) window->Manager().AbandonMatch();
  }

  // Answers whatever dialog the game shows, as a patient person would.
  void AnswerDialogs() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* chooser = qobject_cast<TfrmSelectTricks*>(modal)) {
      if (askKingdomHint) {
        QTest::keyClick(chooser, Qt::Key_H);
        hintedKingdoms.push_back(chooser->SelectedCode());
        const TAcgKingdomTile* tile = chooser->Tile(chooser->SelectedCode());
        if (tile && !tile->Pickable()) ++usedKingdomHints;
      }
      for (int code = 1; code <= 5 && chooser->SelectedCode() == 0; ++code) {
        chooser->SelectKingdom(code);
      }
      chooser->OkButton()->click();
    } else if (auto* close = qobject_cast<TfrmClose*>(modal)) {
      ++closeQuestions;
      (closeAnswer ? close->OKButton : close->CancelButton)->click();
    } else if (auto* winner = qobject_cast<TfrmWinner*>(modal)) {
      winner->OkButton()->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      ++otherDialogs;
      dialog->reject();
    }
  }

  // A scene point where the table answers a hit test.
  template <typename Hit>
  QPoint FindPoint(Hit hit) {
    for (int y = 0; y < TableHeight; y += 4) {
      for (int x = 0; x < TableWidth; x += 4) {
        if (hit(x, y)) return {x, y};
      }
    }
    return {-1, -1};
  }

  void Click(QPoint at) { QTest::mouseClick(window->Table(), Qt::LeftButton, {}, at); }

  // South's card to play now: the led suit if it can, else anything; in the layout a card that
  // fits or -1 for a pass.
  int SouthChoice() {
    TAcgManager& m = window->Manager();
    if (m.StatePlay() == spTrex) {
      for (int i = 1; i <= CardsInDeck; ++i) {
        if (m.Cards[i].State == scSouth && window->Tricks().IsLayoutPlayable(i)) return i;
      }
      return -1;
    }
    const int led = LedSuitIn(m.Cards);
    int any = 0;
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (m.Cards[i].State != scSouth) continue;
      if (m.Cards[i].Suit == led) return i;
      any = i;
    }
    return any;
  }

  // Starts a match from the start page and plays South until the first deal is scored and
  // South is to play in the next one.
  void PlayFirstDeal() {
    TAcgManager& m = window->Manager();
    Click(FindPoint([&](int x, int y) { return window->Table()->TextAt(x, y) == 0; }));
    for (int step = 0; step < 400; ++step) {
      if (m.LevelDraw == ldCut && m.IsPersonSeat(PrevSeat(m.FirstSeat))) {
        Click(FindPoint([&](int x, int y) { return window->Table()->CardAt(x, y) > 0; }));
      } else if (m.LevelDraw == ldPlay && m.Turns().WaitingSeat() == scSouth) {
        if (m.HistoryCount >= 1) return;
        window->PlayHumanCard(SouthChoice(), scSouth);
      } else {
        QTest::qWait(5);
      }
    }
    FAIL() << "the first deal did not end";
  }

  // South's move by keys alone: Home, Right to the first card it may play, Enter; P to pass.
  void PlaySouthByKeys() {
    TAcgManager& m = window->Manager();
    QWidget* table = window->Table();
    const std::vector<int> legal = LegalPlays(m, scSouth);
    ASSERT_FALSE(legal.empty());
    if (legal.front() == -1) {
      QTest::keyClick(table, Qt::Key_P);
      return;
    }
    QTest::keyClick(table, Qt::Key_Home);
    for (int i = 1; i < legal.front(); ++i) {
      if (m.Cards[i].State == scSouth) QTest::keyClick(table, Qt::Key_Right);
    }
    QTest::keyClick(table, Qt::Key_Return);
  }

  // A new window on the settings as they stand now, as after a restart of the program.
  void Restart() {
    window->Manager().AbandonMatch();
    window = std::make_unique<TfrmMain>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->StartUpDone(), 5000);
  }

  // Plays South's cards as SouthChoice does until the table waits for South with a card it
  // may hint, or the given deals are scored.
  void PlayUntil(const std::function<bool()>& done, int deals) {
    TAcgManager& m = window->Manager();
    for (int step = 0; step < 20000 && m.HistoryCount < deals && !done(); ++step) {
      if (m.LevelDraw == ldCut && m.IsPersonSeat(PrevSeat(m.FirstSeat)) &&
          m.Turns().WaitsForCut()) {
        Click(FindPoint([&](int x, int y) { return window->Table()->CardAt(x, y) > 0; }));
      } else if (m.LevelDraw == ldPlay && m.Turns().WaitingSeat() == scSouth &&
                 !m.Turns().WaitsForCut() && !skipSouth) {
        window->PlayHumanCard(SouthChoice(), scSouth);
      } else {
        QTest::qWait(5);
      }
    }
  }

  std::unique_ptr<TfrmMain> window;
  QTimer watcher;
  bool askKingdomHint = false;
  bool skipSouth = false;
  std::vector<int> hintedKingdoms;
  int usedKingdomHints = 0;
  bool closeAnswer = false;
  int closeQuestions = 0;
  int otherDialogs = 0;
};

TEST_F(MainWindow, StartsOnTheStartPageWithTheStoredDefaults) {
  EXPECT_EQ(window->Manager().TypePlay(), tpStandard);
  EXPECT_TRUE(window->MenuItem(QStringLiteral("TrexCompanyMenu"))->isChecked());
  EXPECT_TRUE(window->MenuItem(QStringLiteral("Level1Menu"))->isChecked());
  EXPECT_FALSE(window->MenuItem(QStringLiteral("Level2Menu"))->isChecked());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvar Card Games  - Trex Company"));
  EXPECT_EQ(window->Table()->size(), QSize(TableWidth, TableHeight));
  EXPECT_TRUE(window->Manager().IsMulti);
  EXPECT_FALSE(window->Reg().ReadIsSounds());
}

TEST_F(MainWindow, PlaysATrexDealThenSavesClosesAndLoadsTheSameTable) {
  PlayFirstDeal();
  TAcgManager& m = window->Manager();
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(m.HistoryCount, 1);
  window->MenuItem(QStringLiteral("SaveMenu"))->trigger();
  const std::string saved = m.BuildSaveText();
  EXPECT_EQ(window->Reg().ReadSaveGame().toStdString(), saved);

  window->MenuItem(QStringLiteral("CloseGamesMenu"))->trigger();
  EXPECT_EQ(m.TypePlay(), tpStandard);
  window->MenuItem(QStringLiteral("SaveMenu"))->trigger();  // nothing to save on the start page
  EXPECT_EQ(window->Reg().ReadSaveGame().toStdString(), saved);

  window->MenuItem(QStringLiteral("LoadMenu"))->trigger();
  EXPECT_EQ(m.TypePlay(), tpTrex);
  EXPECT_EQ(m.BuildSaveText(), saved);
  EXPECT_EQ(closeQuestions, 0);
}

TEST_F(MainWindow, EscAsksBeforeClosingOnlyWhileAGameRuns) {
  QAction* exit = window->MenuItem(QStringLiteral("ExitMenu"));
  EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::Key_Escape));
  window->StartSelectedGame();
  exit->trigger();
  EXPECT_EQ(closeQuestions, 1);
  EXPECT_TRUE(window->isVisible());
  window->MenuItem(QStringLiteral("CloseGamesMenu"))->trigger();
  exit->trigger();
  EXPECT_EQ(closeQuestions, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, AGameTypeStartsAMatchOnlyDuringAGame) {
  window->MenuItem(QStringLiteral("Tarneeb41Menu"))->trigger();
  EXPECT_EQ(window->Manager().TypePlay(), tpStandard);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvar Card Games  - Tarneeb 41"));
  EXPECT_TRUE(window->MenuItem(QStringLiteral("Tarneeb41Menu"))->isChecked());
  EXPECT_FALSE(window->MenuItem(QStringLiteral("TrexCompanyMenu"))->isChecked());
  EXPECT_FALSE(window->Manager().IsMulti);
  window->MenuItem(QStringLiteral("TrexMenu"))->trigger();
  window->StartSelectedGame();
  EXPECT_EQ(window->Manager().TypePlay(), tpTrex);
  window->MenuItem(QStringLiteral("TarneebCompany63Menu"))->trigger();
  EXPECT_EQ(window->Manager().TypePlay(), tpTarneeb);
  EXPECT_TRUE(window->Manager().Is63);
}

TEST_F(MainWindow, RulesAndStatisticsDoNothingWhereTheyDoNotApply) {
  window->MenuItem(QStringLiteral("StatisticsMenu"))->trigger();  // start page
  window->MenuItem(QStringLiteral("RulesMenu"))->trigger();       // Trex Company
  window->MenuItem(QStringLiteral("TarneebCompany63Menu"))->trigger();
  window->MenuItem(QStringLiteral("RulesMenu"))->trigger();
  EXPECT_EQ(otherDialogs, 0);
  window->MenuItem(QStringLiteral("Tarneeb41Menu"))->trigger();
  window->MenuItem(QStringLiteral("RulesMenu"))->trigger();
  EXPECT_EQ(otherDialogs, 1);
}

TEST_F(MainWindow, F1AndTheStartPagesHelpOpenTheRulesOfTheGames) {
  window->MenuItem(QStringLiteral("GameRulesMenu"))->trigger();
  const auto* rules = window->findChild<TfrmHelpRules*>();
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_EQ(window->MenuItem(QStringLiteral("GameRulesMenu"))->shortcut(),
            QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(window->MenuItem(QStringLiteral("OnlineHelpMenu"))->shortcut().isEmpty());
}

TEST_F(MainWindow, ConnectionMenusFollowTheConnection) {
  auto item = [&](const char* name) { return window->MenuItem(QString::fromLatin1(name)); };
  window->UpdateNetworkMenu(tcMaster);
  EXPECT_EQ(item("CreateNetworkMenu")->text(), QStringLiteral("Close Games"));
  EXPECT_FALSE(item("JoinNetworkMenu")->isEnabled());
  EXPECT_TRUE(item("RefreshNetworkMenu")->isEnabled());
  for (const char* web : {"CreateWebMenu", "JoinWebMenu", "RefreshWebMenu"}) {
    EXPECT_FALSE(item(web)->isEnabled()) << web;
  }
  // The connection ends: the captions come back, the Internet items only when enabled.
  window->Manager().OnTypeConnectionEvent(tcNone);
  EXPECT_EQ(item("CreateNetworkMenu")->text(), QStringLiteral("Create Game"));
  EXPECT_FALSE(item("RefreshNetworkMenu")->isEnabled());
  EXPECT_TRUE(item("CreateNetworkMenu")->isEnabled());
  EXPECT_TRUE(item("JoinNetworkMenu")->isEnabled());
  EXPECT_FALSE(item("CreateWebMenu")->isEnabled());
  EXPECT_FALSE(item("JoinWebMenu")->isEnabled());
}

TEST_F(MainWindow, AClientsCaptionFollowsTheMastersGameAndComesBackWhenItLeaves) {
  TAcgManager& m = window->Manager();
  // The Internet state opens no socket: the master's messages are handed in as they arrive.
  m.SetStateConnection(scWeb);
  m.SetTypeConnection(tcClient);
  m.HandleMasterMessage("68=-1;69=-1;32=" + std::to_string(tpTarneeb) + ";04=06;");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvar Card Games  - Tarneeb 63 Company"));
  EXPECT_TRUE(window->MenuItem(QStringLiteral("TarneebCompany63Menu"))->isChecked());
  m.CloseConnection();
  m.SetTypePlay(tpStandard);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvar Card Games  - Trex Company"))
      << "the person's own game type is kept in the settings";
  EXPECT_TRUE(window->MenuItem(QStringLiteral("TrexCompanyMenu"))->isChecked());
}

// A whole deal without a mouse: the start page, the cut and every card of South by keys.
TEST_F(MainWindow, ADealIsPlayedWithTheKeyboardAlone) {
  TAcgManager& m = window->Manager();
  QWidget* table = window->Table();
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Return);
  ASSERT_TRUE(window->IsGameRunning());
  int keysPlayed = 0;
  for (int step = 0; step < 600 && m.HistoryCount == 0; ++step) {
    if (m.Turns().WaitsForCut()) {
      QTest::keyClick(table, Qt::Key_Right);
      QTest::keyClick(table, Qt::Key_Return);
    } else if (m.Turns().WaitingSeat() == scSouth) {
      PlaySouthByKeys();
      ++keysPlayed;
    } else {
      QTest::qWait(5);
    }
  }
  EXPECT_EQ(m.HistoryCount, 1) << "the first deal was scored";
  EXPECT_GT(keysPlayed, 0);
  EXPECT_EQ(otherDialogs, 0) << "no card was refused";
}

// The border is fixed: a window dragged larger goes back to the table's size.
TEST_F(MainWindow, ADraggedWindowGoesBackToTheTablesSize) {
  const QSize fitted = window->size();
  window->resize(fitted + QSize(200, 120));
  QTRY_COMPARE_WITH_TIMEOUT(window->size(), fitted, 2000);
  EXPECT_EQ(window->Table()->pos(), QPoint(0, 0));
}

TEST_F(MainWindow, ARestoredWindowKeepsTheTrumpOfTheDealInPlay) {
  TAcgManager& m = window->Manager();
  m.TrumpSuit = SuitClub;
  window->showMinimized();
  QTest::qWait(20);
  window->showNormal();
  QTest::qWait(20);
  window->hide();
  window->show();
  QTest::qWait(20);
  EXPECT_EQ(m.TrumpSuit, SuitClub);
}

TEST_F(MainWindow, ShowdownTogglesItsCaptionAndTheTable) {
  QAction* showdown = window->MenuItem(QStringLiteral("ShowdownMenu"));
  showdown->trigger();
  EXPECT_TRUE(window->Table()->Showdown());
  EXPECT_EQ(showdown->text(), QStringLiteral("Hidedown"));
  showdown->trigger();
  EXPECT_FALSE(window->Table()->Showdown());
  EXPECT_EQ(showdown->text(), QStringLiteral("Showdown"));
}

TEST_F(MainWindow, ArabicTurnsTheWindowRightToLeft) {
  window->Reg().WriteTypeLanguage(2);
  window->ApplySettings();
  EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(window->Manager().IsArabic);
  EXPECT_NE(window->MenuItem(QStringLiteral("NewMenu"))->text(), QStringLiteral("New"));
  // The Arabic menu bar has a height of its own: the window refits so no strip shows under the
  // table.
  const QSize table(TableWidth, TableHeight);
  QTRY_COMPARE(window->centralWidget()->size(), table);
  window->Reg().WriteTypeLanguage(1);
  window->ApplySettings();
  EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(window->MenuItem(QStringLiteral("NewMenu"))->text(), QStringLiteral("New"));
  QTRY_COMPARE(window->centralWidget()->size(), table);
}

// Leftmost ink in the rows of a picture, or its width when it has none.
int FirstInkColumn(const QImage& image, int fromY, int toY) {
  for (int x = 0; x < image.width(); ++x) {
    for (int y = fromY; y < toY; ++y) {
      if (qGray(image.pixel(x, y)) < 100) return x;
    }
  }
  return image.width();
}

TEST_F(MainWindow, ArabicMenuShortcutsStandClearOfTheEdge) {
  window->Reg().WriteTypeLanguage(2);
  window->ApplySettings();
  auto* file = window->findChild<QMenu*>(QStringLiteral("FileMenu"));
  ASSERT_NE(file, nullptr);
  file->popup(window->mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(file->isVisible());
  // "Ctrl+N" sits at the left edge in Arabic; the frame itself is a pixel or two.
  const QRect newItem = file->actionGeometry(window->MenuItem(QStringLiteral("NewMenu")));
  const QImage picture = file->grab().toImage();
  EXPECT_GE(FirstInkColumn(picture, newItem.top() + 2, newItem.bottom() - 2), 5);
  file->close();
}

// The Expert is a sixth level: stored as 6, checked again after a restart, and it takes every
// computer seat of both games; an older level keeps its own item and leaves the seats alone.
TEST_F(MainWindow, TheExpertLevelIsStoredAndComesBackAfterARestart) {
  QAction* expert = window->MenuItem(QStringLiteral("Level6Menu"));
  ASSERT_NE(expert, nullptr);
  EXPECT_EQ(expert->text(), QStringLiteral("Expert"));
  expert->trigger();
  EXPECT_EQ(window->Reg().ReadLevelGame(), LevelExpert);
  EXPECT_EQ(window->Manager().GetLevel(), LevelExpert);

  const struct {
    int Stored;
    const char* Checked;
    unsigned Seats;
  } cases[] = {{6, "Level6Menu", 0xFu}, {3, "Level3Menu", 0u}, {9, "Level1Menu", 0u}};
  for (const auto& c : cases) {
    window->Reg().WriteLevelGame(c.Stored);
    Restart();
    for (int n = 1; n <= LevelExpert; ++n) {
      const QString name = QStringLiteral("Level%1Menu").arg(n);
      EXPECT_EQ(window->MenuItem(name)->isChecked(), name == QLatin1String(c.Checked))
          << c.Stored << " " << name.toStdString();
    }
    EXPECT_EQ(window->ExpertTrex().Seats(), c.Seats) << c.Stored;
    EXPECT_EQ(window->ExpertTarneeb().Seats(), c.Seats) << c.Stored;
  }
}

TEST_F(MainWindow, TheExpertAndTheHintReadInArabic) {
  window->Reg().WriteTypeLanguage(2);
  window->ApplySettings();
  EXPECT_EQ(window->MenuItem(QStringLiteral("Level6Menu"))->text(), QStringLiteral("خبير"));
  EXPECT_EQ(window->MenuItem(QStringLiteral("HintMenu"))->text(), QStringLiteral("تلميح"));
}

// Four computer seats at the Expert level play Trex deals in the real window to their score.
TEST_F(MainWindow, TheExpertPlaysTrexDealsAtTheTable) {
  window->Reg().WriteExpertMilliseconds(20);
  window->MenuItem(QStringLiteral("TrexMenu"))->trigger();
  window->MenuItem(QStringLiteral("Level6Menu"))->trigger();
  TAcgManager& m = window->Manager();
  m.ComputerPlaysSouth = true;
  window->StartSelectedGame();
  QTRY_VERIFY_WITH_TIMEOUT(m.HistoryCount >= 2 || m.TypePlay() != tpTrex, 120000);
  EXPECT_GE(m.HistoryCount, 2);
  EXPECT_GT(window->ExpertTrex().Decisions, 0);
  EXPECT_EQ(otherDialogs, 0);
}

// At any level, H outlines a card South may play, or the pass, and Enter or P then plays it.
TEST_F(MainWindow, TheHintOutlinesACardSouthMayPlay) {
  TAcgManager& m = window->Manager();
  TAcgMatrixGround* table = window->Table();
  EXPECT_EQ(window->MenuItem(QStringLiteral("HintMenu"))->shortcut(), QKeySequence(Qt::Key_H));
  QTest::keyClick(table, Qt::Key_H);  // the start page: nothing to hint
  EXPECT_EQ(table->SelectMouseCard(), -1);

  window->Reg().WriteExpertMilliseconds(20);
  window->MenuItem(QStringLiteral("TrexMenu"))->trigger();
  window->StartSelectedGame();
  skipSouth = true;
  int hinted = 0;
  for (int round = 0; round < 8; ++round) {
    PlayUntil([&] { return m.Turns().WaitingSeat() == scSouth && !m.Turns().WaitsForCut(); }, 3);
    ASSERT_EQ(m.Turns().WaitingSeat(), scSouth);
    const std::vector<int> legal = LegalPlays(m, scSouth);
    // H belongs to the window, which answers it while it is the active one: a chooser that
    // closed may have left none active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_H);
    const int card = table->SelectMouseCard();
    const bool pass = table->SelectMousePass() > 0;
    ASSERT_TRUE(pass ? legal.front() == -1
                     : std::find(legal.begin(), legal.end(), card) != legal.end())
        << "hinted " << card;
    const std::uint64_t wait = m.Turns().WaitNumber();
    QTest::keyClick(table, pass ? Qt::Key_P : Qt::Key_Return);
    EXPECT_NE(m.Turns().WaitNumber(), wait) << "the hinted move was played";
    if (!pass) {
      EXPECT_NE(m.Cards[card].State, scSouth);
    }
    ++hinted;
  }
  EXPECT_EQ(hinted, 8);
  EXPECT_EQ(otherDialogs, 0) << "no hinted card was refused";
}

// South's kingdom chooser: H picks a kingdom South has not played yet, also once it has
// played one.
TEST_F(MainWindow, TheKingdomHintPicksAnUnusedKingdom) {
  TAcgManager& m = window->Manager();
  window->Reg().WriteExpertMilliseconds(20);
  window->MenuItem(QStringLiteral("TrexMenu"))->trigger();
  askKingdomHint = true;
  // The cut decides who owns the first kingdoms: a new match until South does.
  for (int start = 0; start < 40 && hintedKingdoms.empty(); ++start) {
    window->StartSelectedGame();
    PlayUntil(
        [&] {
          return !hintedKingdoms.empty() ||
                 (m.Turns().WaitingSeat() == scSouth && !m.Turns().WaitsForCut());
        },
        1);
  }
  ASSERT_EQ(hintedKingdoms.size(), 1u);
  PlayUntil([&] { return hintedKingdoms.size() >= 2; }, m.HistoryCount + 2);
  ASSERT_EQ(hintedKingdoms.size(), 2u);
  for (const int code : hintedKingdoms) {
    EXPECT_GE(code, 1) << "a kingdom was picked";
    EXPECT_LE(code, 5);
  }
  EXPECT_NE(hintedKingdoms[0], hintedKingdoms[1]);
  EXPECT_EQ(usedKingdomHints, 0);
}

}  // namespace
}  // namespace zelvar
