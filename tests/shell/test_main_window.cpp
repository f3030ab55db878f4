// The real main window, driven offscreen as a person would: menus, table clicks and the game's
// dialogs, answered by a watcher as they come up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "dialogs/uDealSummary.h"
#include "dialogs/uSelectTricks.h"
#include "dialogs/uWinner.h"
#include "expert/uExpertSeats.h"
#include "protocol/uAcgClientRole.h"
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
    // A deal's summary stands over the table until a click.
    for (auto* summary : window->Table()->findChildren<TfrmDealSummary*>()) {
      if (!summary->isVisible()) continue;
      ++summaries;
      QTest::mouseClick(summary, Qt::LeftButton);
    }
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

  // A point of the table, at whatever size it is shown, where it answers a hit test.
  template <typename Hit>
  QPoint FindPoint(Hit hit) {
    const TAcgMatrixGround* table = window->Table();
    for (int y = 0; y < table->height(); y += 4) {
      for (int x = 0; x < table->width(); x += 4) {
        const QPoint at = table->ScenePoint(QPointF(x, y));
        if (hit(at.x(), at.y())) return {x, y};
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
  int summaries = 0;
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
  EXPECT_EQ(summaries, 1);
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

// Undo takes back the person's last card and all played after it: the table is again exactly
// as it was when the person played it; a second undo goes back one card more, and none goes
// back past the start of the deal.
TEST_F(MainWindow, UndoRestoresThePositionBeforeThePersonsCards) {
  PlayFirstDeal();
  ASSERT_FALSE(HasFailure());
  TAcgManager& m = window->Manager();
  QAction* undo = window->MenuItem(QStringLiteral("UndoMenu"));
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  std::vector<std::string> positions;
  for (int card = 0; card < 2; ++card) {
    QTRY_VERIFY(m.LevelDraw == ldPlay && m.Turns().WaitingSeat() == scSouth);
    positions.push_back(m.BuildSaveText());
    window->PlayHumanCard(SouthChoice(), scSouth);
  }
  QTRY_VERIFY(m.LevelDraw == ldPlay && m.Turns().WaitingSeat() == scSouth);
  for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
    undo->trigger();
    EXPECT_EQ(m.BuildSaveText(), *position);
    QTRY_VERIFY(m.Turns().WaitingSeat() == scSouth);
  }
  // Back at the deal's first card of South, nothing earlier of this deal is left to take back
  // but the owner's kingdom, if South chose it.
  while (window->MayUndo()) undo->trigger();
  EXPECT_EQ(m.HistoryCount, 1);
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

// Esc belongs to an open dialog even when it lacks the focus: it closes the dialog, never the
// window.
TEST_F(MainWindow, EscWithADialogOpenClosesTheDialogNotTheWindow) {
  watcher.stop();
  QDialog dialog(window.get());
  dialog.setModal(true);
  QTimer::singleShot(10, window.get(), [this] { window->MenuItem("ExitMenu")->trigger(); });
  // Should Esc reach the window instead, nothing else would end the dialog.
  QTimer::singleShot(3000, &dialog, &QDialog::accept);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(closeQuestions, 0);
  EXPECT_TRUE(window->isVisible());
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
  EXPECT_EQ(closeQuestions, 0);
}

// New Game and a game type ask before they discard a running match, as Exit does; kept, the
// match keeps its type and the menu its tick.
TEST_F(MainWindow, NewGameAndAGameTypeAskBeforeDiscardingAMatch) {
  window->MenuItem(QStringLiteral("TrexMenu"))->trigger();
  window->StartSelectedGame();
  TAcgManager& m = window->Manager();
  const std::uint64_t match = m.MatchToken();
  window->MenuItem(QStringLiteral("TarneebCompany63Menu"))->trigger();
  EXPECT_EQ(closeQuestions, 1);
  EXPECT_EQ(m.TypePlay(), tpTrex);
  EXPECT_TRUE(window->MenuItem(QStringLiteral("TrexMenu"))->isChecked());
  EXPECT_FALSE(window->MenuItem(QStringLiteral("TarneebCompany63Menu"))->isChecked());
  window->MenuItem(QStringLiteral("NewMenu"))->trigger();
  EXPECT_EQ(closeQuestions, 2);
  EXPECT_EQ(m.MatchToken(), match);

  closeAnswer = true;
  window->MenuItem(QStringLiteral("TarneebCompany63Menu"))->trigger();
  EXPECT_EQ(closeQuestions, 3);
  EXPECT_EQ(m.TypePlay(), tpTarneeb);
  EXPECT_TRUE(m.Is63);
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
  // The connection ends: the captions come back, and the Internet items with them.
  window->Manager().OnTypeConnectionEvent(tcNone);
  EXPECT_EQ(item("CreateNetworkMenu")->text(), QStringLiteral("Create Game"));
  EXPECT_FALSE(item("RefreshNetworkMenu")->isEnabled());
  EXPECT_TRUE(item("CreateNetworkMenu")->isEnabled());
  EXPECT_TRUE(item("JoinNetworkMenu")->isEnabled());
  EXPECT_TRUE(item("CreateWebMenu")->isEnabled());
  EXPECT_TRUE(item("JoinWebMenu")->isEnabled());
  EXPECT_FALSE(item("CopyCodeWebMenu")->isEnabled()) << "no game code while nothing is hosted";

  // Hosting on the Internet locks the Network items and offers the code.
  window->Manager().SetStateConnection(scWeb);
  window->UpdateWebMenu(tcMaster);
  EXPECT_EQ(item("CreateWebMenu")->text(), QStringLiteral("Close Games"));
  EXPECT_TRUE(item("CopyCodeWebMenu")->isEnabled());
  EXPECT_FALSE(item("JoinWebMenu")->isEnabled());
  for (const char* lan : {"CreateNetworkMenu", "JoinNetworkMenu", "RefreshNetworkMenu"}) {
    EXPECT_FALSE(item(lan)->isEnabled()) << lan;
  }
  window->Manager().SetStateConnection(scNetwork);
}

// A link to a master that never answers: the test hands the master's messages in itself.
class TSilentClient final : public TAcgClientSocket {
 public:
  void Open(const std::string&, int) override { FOpen = true; }
  void Close() override { FOpen = false; }
  bool Active() const override { return FOpen; }
  void SendText(std::string_view) override {}

 private:
  bool FOpen = false;
};

TEST_F(MainWindow, AClientsCaptionFollowsTheMastersGameAndComesBackWhenItLeaves) {
  TAcgManager& m = window->Manager();
  window->Host().InternetClient = [] { return std::make_unique<TSilentClient>(); };
  m.SetStateConnection(scWeb);
  m.SetTypeConnection(tcClient);
  ClientOf(m)->HandleMasterMessage("68=-1;69=-1;32=" + std::to_string(tpTarneeb) + ";04=06;");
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

// A window dragged larger keeps its size; the table grows with it and keeps its shape.
TEST_F(MainWindow, ADraggedWindowKeepsItsSizeAndTheTableGrowsWithIt) {
  const QSize larger = window->size() + QSize(300, 160);
  window->resize(larger);
  QTest::qWait(50);
  EXPECT_EQ(window->size(), larger);
  TAcgMatrixGround* table = window->Table();
  EXPECT_EQ(table->size(), window->centralWidget()->size());
  const QRectF shown = table->SceneTransform().mapRect(QRectF(0, 0, TableWidth, TableHeight));
  EXPECT_NEAR(shown.width() / shown.height(), double(TableWidth) / TableHeight, 0.01);
  EXPECT_NEAR(shown.height(), table->height(), 1.0) << "the table fills the height";
  // On screen the table is where its own picture of itself says, under the menu bar.
  window->StartSelectedGame();
  const QImage onScreen = window->grab().toImage();
  const QImage composed = table->ComposeScene();
  for (const QPoint at :
       {QPoint(5, 5), table->rect().center(), QPoint(300, table->height() - 60)}) {
    EXPECT_EQ(onScreen.pixelColor(table->pos() + at), composed.pixelColor(at)) << at.x();
  }
}

// After a resize, a click where South's card is now drawn plays that card.
TEST_F(MainWindow, AfterAResizeAClickAtACardsScaledPlacePlaysIt) {
  TAcgManager& m = window->Manager();
  TAcgMatrixGround* table = window->Table();
  window->MenuItem(QStringLiteral("Tarneeb41Menu"))->trigger();
  for (const QSize size : {QSize(1500, 1000), QSize(800, 560)}) {
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    window->StartSelectedGame();
    skipSouth = true;
    PlayUntil([&] { return m.Turns().WaitingSeat() == scSouth && !m.Turns().WaitsForCut(); }, 1);
    ASSERT_EQ(m.Turns().WaitingSeat(), scSouth);
    const int card = SouthChoice();
    // The left strip of the card, which the next card of the hand does not cover.
    const TAcgRect& bounds = table->Card(card).Bounds;
    const QPoint at =
        table->SceneTransform().map(QPointF(bounds.Left + 8, bounds.Top + 60)).toPoint();
    QTest::mouseClick(table, Qt::LeftButton, {}, at);
    EXPECT_NE(m.Cards[card].State, scSouth) << "the card at the click was played, " << size.width();
  }
}

// Maximised and full screen, over every background, the table fills the larger window.
TEST_F(MainWindow, MaximiseAndFullScreenWorkWithEveryBackground) {
  QAction* fullScreen = window->MenuItem(QStringLiteral("FullScreenMenu"));
  ASSERT_NE(fullScreen, nullptr);
  EXPECT_EQ(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
  for (const int background : {1, 2, 3}) {
    window->Reg().WriteBackgroundIndex(background);
    window->ApplySettings();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->Table()->height() > TableHeight);
    fullScreen->trigger();
    QTRY_VERIFY(window->isFullScreen());
    EXPECT_EQ(window->Table()->width(), window->width()) << background;
    EXPECT_GT(window->Table()->height(), TableHeight) << background;
    fullScreen->trigger();
    QTRY_VERIFY(window->isMaximized());
    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
  }
}

// The window comes back where it closed, kept on the screen's free area.
TEST_F(MainWindow, TheWindowComesBackWhereItClosedKeptOnTheScreen) {
  const QRect area = window->screen()->availableGeometry();
  const struct {
    const char* Name;
    QRect Closed;
    bool Maximized;
  } cases[] = {
      {"on the screen", {200, 150, 900, 600}, false},
      {"beyond the right edge", {area.right() - 100, 150, 900, 600}, false},
      {"larger than the screen", {0, 0, area.width() + 400, area.height() + 300}, false},
      {"maximised", {100, 100, 900, 600}, true},
  };
  for (const auto& c : cases) {
    window->setGeometry(c.Closed);
    if (c.Maximized) window->showMaximized();
    QTest::qWait(20);
    window->close();
    Restart();
    QTest::qWait(20);
    EXPECT_EQ(window->isMaximized(), c.Maximized) << c.Name;
    if (c.Maximized) {
      window->showNormal();
      QTest::qWait(20);
    }
    const QRect shown = window->frameGeometry();
    EXPECT_TRUE(area.contains(shown)) << c.Name;
    if (area.contains(c.Closed)) {
      EXPECT_EQ(window->geometry(), c.Closed) << c.Name;
    }
    window->showNormal();
  }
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
// Each finished match counts in the record of its game type and level, and the record is still
// there after a restart; a partnership counts the person's side.
TEST_F(MainWindow, TheRecordOfMatchesComesBackAfterARestart) {
  window->MenuItem(QStringLiteral("TrexMenu"))->trigger();
  window->MenuItem(QStringLiteral("Level3Menu"))->trigger();
  window->RecordMatch("Walid");  // South
  window->RecordMatch("Karim");
  window->RecordMatch("\u062a\u0639\u0627\u062f\u0644");  // a draw
  window->MenuItem(QStringLiteral("TrexCompanyMenu"))->trigger();
  window->Manager().IsMulti = true;
  window->RecordMatch("Fadi");  // South's partner
  Restart();
  EXPECT_EQ(window->Reg().ReadMatchesPlayed(gtTrex, 3), 3);
  EXPECT_EQ(window->Reg().ReadMatchesWon(gtTrex, 3), 1);
  EXPECT_EQ(window->Reg().ReadMatchesWon(gtTrexCompany, 3), 1);
  EXPECT_EQ(window->RecordLines(), (QStringList{"Trex, Level 3: Played 3, Won 1",
                                                "Trex Company, Level 3: Played 1, Won 1"}));
}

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
  int hinted = 0, explained = 0;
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
    // Beside a choice between cards stands why: the best cards' average results.
    if (legal.size() > 1) {
      const auto notices = table->findChildren<TTableNotice*>(QStringLiteral("HintNotice"));
      if (!notices.isEmpty()) {
        ++explained;
        EXPECT_TRUE(
            notices.front()->Text()->text().startsWith("Average result of the best cards:"));
      }
    }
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
  EXPECT_GT(explained, 0);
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
