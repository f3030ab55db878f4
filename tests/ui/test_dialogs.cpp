/*
 * Tests the game's Qt dialogs and windows: the self-closing countdown dialogs, the warning and
 * winner dialogs in English and right-to-left Arabic, dialogs the host opens on the main window,
 * statistics eliding, screen-reader names, deal summaries and the Arabic menu style. Modal dialogs
 * are driven from inside their own event loop, either by ModalScript's timer steps or by the
 * support RunModal helper. Visual rules are checked by grabbing widgets to images and counting
 * light or dark pixels in chosen areas.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "controls/uArMenuStyle.h"
#include "controls/uArStringGrid.h"
#include "dialogs/uAcgMessage.h"
#include "dialogs/uDealSummary.h"
#include "dialogs/uIndexPlay.h"
#include "dialogs/uSelectKindCard.h"
#include "dialogs/uSelectTricks.h"
#include "dialogs/uTarneeb41Rules.h"
#include "dialogs/uWarning.h"
#include "dialogs/uWinner.h"
#include "net/uCreateConnection.h"
#include "net/uJoinConnection.h"
#include "shell/uAppearance.h"
#include "shell/uClose.h"
#include "shell/uDM.h"
#include "shell/uHelpRules.h"
#include "shell/uLagDialogs.h"
#include "shell/uPlayerManager.h"
#include "shell/uQtHost.h"
#include "shell/uRegistry.h"
#include "shell/uSetting.h"
#include "shell/uStatistics.h"

#include "support/ModalDriver.h"

namespace zelvar {
namespace {

const QString ArabicClose = QStringLiteral("اغلاق");

// The caption shows the remaining ticks divided by ten, rounded with ties going to the even
// number. So 46 gives 4.6 and shows 5, 45 gives 4.5 and shows 4, 35 gives 3.5 and shows 4, 15
// gives 1.5 and shows 2, and 5 gives 0.5 and shows 0.
TEST(Countdown, CaptionShowsRemainingSecondsRoundedTiesToEven) {
  struct Case {
    int remaining;
    QString caption;
  };
  const Case cases[] = {
      {50, "Close (5)"}, {49, "Close (5)"}, {46, "Close (5)"}, {45, "Close (4)"}, {44, "Close (4)"},
      {36, "Close (4)"}, {35, "Close (4)"}, {25, "Close (2)"}, {16, "Close (2)"}, {15, "Close (2)"},
      {6, "Close (1)"},  {5, "Close (0)"},  {1, "Close (0)"},  {0, "Close (0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountdownCaption(CloseWord(false), c.remaining), c.caption) << c.remaining;
  }
  EXPECT_EQ(CountdownCaption(CloseWord(true), 15), ArabicClose + " (2)");
}

// Both self-closing dialogs, in both languages, share one countdown.
struct CountdownCase {
  const char* name;
  std::function<std::unique_ptr<TAcgCountdownDialog>()> make;
  QString closeWord;
};

// The lambdas build a new dialog for every run, because each test shows its dialog and closes it.
std::vector<CountdownCase> CountdownCases() {
  return {
      {"message", [] { return std::make_unique<TfrmAcgMessage>("Hello", false); }, "Close"},
      {"arabic message", [] { return std::make_unique<TfrmAcgMessage>("Hello", true); },
       ArabicClose},
      {"warning", [] { return std::make_unique<TfrmWarning>("Hearts", false); }, "Close"},
      {"arabic warning", [] { return std::make_unique<TfrmWarning>("Hearts", true); }, ArabicClose},
  };
}

TEST(Countdown, DialogClosesItselfAfterFiftyTicksAsIfTheButtonWerePressed) {
  for (const CountdownCase& c : CountdownCases()) {
    SCOPED_TRACE(c.name);
    auto dialog = c.make();
    int closes = 0;
    QObject::connect(dialog.get(), &QDialog::finished, [&] { ++closes; });
    dialog->show();
    EXPECT_EQ(dialog->CloseButton()->text(), c.closeWord);

    // The first tick leaves 49 ticks, which is 4.9 and shows (5). Ticking on up to Ticks-1 in
    // total leaves one tick, which shows (0) while the dialog is still open.
    dialog->Tick();
    EXPECT_EQ(dialog->CloseButton()->text(), c.closeWord + " (5)");
    for (int i = 2; i < TAcgCountdownDialog::Ticks; ++i) dialog->Tick();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->CloseButton()->text(), c.closeWord + " (0)");

    // The last tick closes the dialog as accepted. One more tick after closing must not raise
    // finished a second time.
    dialog->Tick();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    dialog->Tick();
    EXPECT_EQ(closes, 1);
  }
}

TEST(Countdown, TimerStartsWhenShownAndButtonClosesAtOnce) {
  TfrmWarning dialog("Spades", false);
  dialog.show();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return dialog.RemainingTicks() < TAcgCountdownDialog::Ticks; }, 1000));
  dialog.CloseButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const int remaining = dialog.RemainingTicks();
  QTest::qWait(2 * TAcgCountdownDialog::TickMilliseconds);
  // The count is unchanged after two more tick periods, so clicking the button also stopped the
  // timer.
  EXPECT_EQ(dialog.RemainingTicks(), remaining);
}

TEST(Warning, NamesTheLedSuitInEnglishAndArabic) {
  struct Case {
    bool arabic;
    QString suit, caption, title, text;
  };
  // In English the title turns the suit into its plural, Club becoming Clubs, and the text uses
  // the suit in lower case. The Arabic title keeps the suit name as it was given.
  const Case cases[] = {
      {false, "Hearts", "Warning", "Play Hearts",
       "You must follow the suit that was led when you can: please play one of your hearts."},
      {false, "Club", "Warning", "Play Clubs",
       "You must follow the suit that was led when you can: please play one of your clubs."},
      {true, "Hearts", QStringLiteral("تحذير"), QStringLiteral("ورق اللعب Hearts"),
       QStringLiteral("لا يمكن ان تلعب هذه البطاقة. يجب ان تلعب hearts.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suit.toStdString() + (c.arabic ? " in Arabic" : ""));
    TfrmWarning dialog(c.suit, c.arabic);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    EXPECT_EQ(dialog.TitleLabel()->text(), c.title);
    EXPECT_EQ(dialog.TextLabel()->text(), c.text);
    EXPECT_EQ(dialog.CloseButton()->text(), c.arabic ? ArabicClose : QString("Close"));
  }
}

TEST(Warning, ArabicIsLaidOutRightToLeft) {
  for (bool arabic : {false, true}) {
    SCOPED_TRACE(arabic);
    TfrmWarning dialog("Club", arabic);
    dialog.show();
    EXPECT_EQ(dialog.layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // The icon leads the title, so it sits on the reading side the title starts from.
    const bool iconOnRight = dialog.IconLabel()->x() > dialog.TitleLabel()->x();
    EXPECT_EQ(iconOnRight, arabic);
  }
}

TEST(Dialogs, GameTextIsShownAsPlainText) {
  const QString markup = "<b>North</b>";
  TfrmAcgMessage message(markup, false);
  TfrmWinner winner(markup, false, nullptr);
  for (QLabel* label : {message.TextLabel(), winner.NameLabel()}) {
    // Plain text format shows the markup literally instead of rendering it as bold.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), markup);
  }
}

TEST(Dialogs, BorderlessDialogsSitInTheMiddleOfTheMainWindow) {
  QWidget window;
  window.setGeometry(100, 100, 600, 440);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  TfrmAcgMessage message("A longer message that needs more than one line to be read in full.",
                         false, &window);
  TfrmWinner winner("North", false, nullptr, &window);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&message, &winner}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    dialog->show();
    const QPoint offset = dialog->frameGeometry().center() - window.frameGeometry().center();
    // The dialog's frame centre must lie within one pixel, in Manhattan distance, of the main
    // window's frame centre.
    EXPECT_LE(offset.manhattanLength(), 1);
    dialog->hide();
  }
}

// Acts on a modal dialog from inside its own event loop: each step runs once the dialog is the
// active modal window and visible again.
class ModalScript {
 public:
  // The step timer polls every 5 ms. The safety timer fires once after 3 seconds, accepts the
  // dialog so its loop ends, and records the timeout for the test to check.
  ModalScript(QDialog& dialog, std::vector<std::function<void()>> steps)
      : FDialog(dialog), FSteps(std::move(steps)) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Step(); });
    FTimer.start(5);
    // A broken dialog must fail the test, not hang it.
    FSafety.setSingleShot(true);
    QObject::connect(&FSafety, &QTimer::timeout, [this] {
      FTimedOut = true;
      FDialog.accept();
    });
    FSafety.start(3000);
  }
  int StepsDone() const { return FNext; }
  bool TimedOut() const { return FTimedOut; }

 private:
  // A tick is skipped while another widget is the active modal or the dialog is hidden between
  // showings. Otherwise it runs one step, so each step sees the dialog after the previous step's
  // effect.
  void Step() {
    if (FNext >= static_cast<int>(FSteps.size())) return;
    if (QApplication::activeModalWidget() != &FDialog || !FDialog.isVisible()) return;
    FSteps[FNext++]();
  }

  QDialog& FDialog;
  std::vector<std::function<void()>> FSteps;
  QTimer FTimer;
  QTimer FSafety;
  // FNext is both the index of the next step to run and the number of steps done so far.
  int FNext = 0;
  bool FTimedOut = false;
};

// Counts each Show event on the widget. The filter returns false so the show still happens, and it
// is parented to the widget so it is deleted along with it.
void CountShows(QWidget& widget, int& shows) {
  struct Counter : QObject {
    int& count;
    explicit Counter(int& c, QObject* parent) : QObject(parent), count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show) ++count;
      return false;
    }
  };
  widget.installEventFilter(new Counter(shows, &widget));
}

TEST(Winner, ComesBackUntilOkAndStatisticsKeepsItOpen) {
  int statistics = 0;
  TfrmWinner dialog("South", false, [&] { ++statistics; });
  int shows = 0;
  CountShows(dialog, shows);
  // Escape and close both hide the dialog, and Execute brings it back. Statistics runs its
  // callback while the dialog stays shown. Only Ok ends Execute.
  ModalScript script(dialog, {
                                 [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
                                 [&] { dialog.close(); },
                                 [&] {
                                   dialog.StatisticsButton()->click();
                                   EXPECT_TRUE(dialog.isVisible());
                                 },
                                 [&] { dialog.OkButton()->click(); },
                             });
  dialog.Execute();
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(script.StepsDone(), 4);
  EXPECT_EQ(statistics, 1);
  // Shown once, then again after Esc and after the close; Statistics did not close it.
  EXPECT_EQ(shows, 3);
}

TEST(Winner, ModalLoopEndedFromOutsideDoesNotShowItForever) {
  TfrmWinner dialog("East", false, nullptr);
  int shows = 0;
  CountShows(dialog, shows);
  // Hiding the dialog from outside ends the loop, and it must not reopen: it is shown only once.
  ModalScript script(dialog, {[&] { dialog.hide(); }});
  dialog.Execute();
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(shows, 1);
}

TEST(Winner, ArabicCaptionsAndRightToLeft) {
  TfrmWinner dialog(QStringLiteral("الشمال"), true, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("موافق"));
  EXPECT_EQ(dialog.StatisticsButton()->text(), QStringLiteral("إحصائيات"));
  // In right-to-left layout, Ok stands to the right of Statistics.
  EXPECT_GT(dialog.OkButton()->x(), dialog.StatisticsButton()->x());
  EXPECT_EQ(dialog.NameLabel()->objectName(), "NameLabel");
  EXPECT_FALSE(dialog.PictureLabel()->pixmap().isNull());
}

// Runs a host call while a timer closes the modal dialog it opened; answers the dialog's name.
QString RunAndClose(const std::function<void()>& call, const QWidget* window,
                    const std::function<void(QWidget*)>& close) {
  QString seen;
  // RunModal runs the call and hands the active modal widget to the callback. The callback records
  // the widget's name, checks that its parent is the main window and then closes it.
  test::RunModal<QWidget>(call, [&](QWidget* active) {
    seen = active->objectName();
    EXPECT_EQ(active->parentWidget(), window);
    close(active);
  });
  return seen;
}

TEST(QtHost, DialogsAreModalOnTheWindowAndDestroyedWhenClosed) {
  QWidget window;
  window.show();
  TQtHost host(&window);

  EXPECT_EQ(RunAndClose(
                [&] { host.ShowAcgMessage("Communication error", false); }, &window,
                [](QWidget* w) { qobject_cast<TAcgCountdownDialog*>(w)->CloseButton()->click(); }),
            "frmAcgMessage");

  EXPECT_EQ(RunAndClose([&] { host.ShowWarning("Diamonds", false); }, &window,
                        [](QWidget* w) {
                          auto* warning = qobject_cast<TfrmWarning*>(w);
                          EXPECT_EQ(warning->TitleLabel()->text(), "Play Diamonds");
                          warning->CloseButton()->click();
                        }),
            "frmWarning");

  int statistics = 0;
  EXPECT_EQ(RunAndClose(
                [&] {
                  host.ShowWinner(
                      "West", false, [&] { ++statistics; }, [] {});
                },
                &window,
                [](QWidget* w) {
                  auto* winner = qobject_cast<TfrmWinner*>(w);
                  // Statistics does not close the winner dialog, so Ok is still needed afterwards
                  // to end it.
                  winner->StatisticsButton()->click();
                  winner->OkButton()->click();
                }),
            "frmWinner");
  EXPECT_EQ(statistics, 1);

  // With no dialog children left under the window, every dialog the host opened was destroyed when
  // it closed.
  EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
}

}  // namespace
}  // namespace zelvar

namespace zelvar {
namespace {

// A name wider than its column ends in "..." inside the column, in either reading order, and
// its whole text is a hover away.
TEST(Statistics, ALongNameInTheTopRowIsElidedWithinItsColumn) {
  const QString name = QStringLiteral("Abdulrahman Al-Mansouri");
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    QWidget window;
    window.setLayoutDirection(direction);
    TfrmStatistics statistics(&window);
    // Two rows are set, and the long name goes into row 0. The check then reads header section 2
    // as it is drawn.
    statistics.Grid->SetRowCount(2);
    statistics.Grid->SetCell(3, 0, name);
    statistics.show();
    QHeaderView* header = statistics.Grid->horizontalHeader();
    const QImage image = header->grab().toImage();
    const int left = header->sectionViewportPosition(2);
    const int right = left + header->sectionSize(2) - 1;
    // A clipped name would reach the column's edges; an elided one keeps its margins.
    for (const int x : {left + 1, left + 2, right - 2, right - 1}) {
      for (int y = 2; y < image.height() - 2; ++y) {
        ASSERT_GE(qGray(image.pixel(x, y)), 110) << "the name is clipped at x " << x;
      }
    }
    // The header item's tooltip carries the full name.
    EXPECT_EQ(statistics.Grid->horizontalHeaderItem(2)->toolTip(), name);
  }
}

// A scroll bar or corner button of a list or grid belongs to the view, which is named.
bool PartOfAView(const QWidget* control) {
  // Any scroll-area ancestor makes the control part of a view, and the named view speaks for it.
  for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
  }
  return false;
}

// Every control a person can work in the game's windows tells a screen reader what it is.
TEST(Accessibility, EveryControlOfTheDialogsHasAName) {
  TLag lag;
  lag.SelectLanguage(LanguageEnglish);
  TReg reg;
  TDM dm;
  TAcgKingdomChoice kingdoms;
  kingdoms.Labels = {"", "Heart King", "Queens", "Diamonds", "Collection", "Trex"};
  TAcgSuitChoice suits;
  suits.Labels = {"", "Club", "Diamonds", "Spades", "Hearts"};
  TfrmCreateConnection create;
  ApplyCreateTexts(lag, create);
  TfrmJoinConnection join;
  ApplyJoinTexts(lag, join);
  TfrmClose close;
  close.ApplyTexts(CloseTexts(lag), false);
  TfrmSetting setting(reg);
  setting.ApplyTexts(SettingTexts(lag), false);
  TfrmAppearance appearance(dm, reg);
  ApplyAppearanceTexts(lag, appearance);
  TfrmStatistics statistics;
  TfrmPlayerManager players;
  TfrmHelpRules help(false);
  TfrmIndexPlay bid(true, 8, {"Choose the game to ensure", "Pass"}, false);
  TfrmSelectTricks kingdom(kingdoms);
  TfrmSelectKindCard trump(suits);
  TfrmTarneeb41Rules rules(0, Tarneeb41RulesTexts(lag), false);
  QWidget* const windows[] = {&create,  &join, &close, &setting, &appearance, &statistics,
                              &players, &help, &bid,   &kingdom, &trump,      &rules};
  for (QWidget* window : windows) {
    SCOPED_TRACE(window->metaObject()->className());
    window->show();
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // The controls a person works with are buttons, line edits, sliders, item views other than
      // headers, and kingdom tiles. Hidden controls and parts of a view are skipped.
      const bool works =
          qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
          qobject_cast<QAbstractSlider*>(control) ||
          (qobject_cast<QAbstractItemView*>(control) && !qobject_cast<QHeaderView*>(control)) ||
          qobject_cast<TAcgKingdomTile*>(control);
      if (!works || PartOfAView(control) || !control->isVisibleTo(window)) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(face, nullptr);
      // A name made only of spaces counts as empty.
      EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
          << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    window->hide();
  }
}

// --- The table's notes and the end of a match

TAcgDealSummary PartnersDeal() {
  // Seats are indexed East 1, South 2, West 3, North 4. A bid of 0 appears as an empty cell, as
  // West's does in the expected rows.
  TAcgDealSummary s;
  s.Number = 3;
  s.Type = tpTarneeb;
  s.Contract = spHearts;
  s.Partners = true;
  s.Names = {"", "Karim", "Walid", "Maya", "Fadi"};
  s.Taken = {0, 2, 5, 3, 3};
  s.Bids = {0, 2, 5, 0, 4};
  s.Points = {0, 2, 5, -3, -4};
  s.Totals = {0, 12, 30, 7, 9};
  return s;
}

TScoreTexts EnglishScoreTexts() {
  TScoreTexts t;
  t.Title = "Deal %1";
  t.Player = "Player";
  t.Bid = "Bid";
  t.Taken = "Taken";
  t.Place = "Place";
  t.ThisDeal = "This deal";
  t.Total = "Total";
  t.Compass = {"", "East", "South", "West", "North"};
  return t;
}

TEST(DealSummary, RowsNameEachSideByBothAndAddItsPartners) {
  const std::vector<QStringList> rows = ScoreRows(PartnersDeal(), EnglishScoreTexts(), true);
  // Each partnership row sums its two seats. South+North took 5 + 3 = 8, scored +5 - 4 = +1 and
  // totals 30 + 9 = 39. East+West took 2 + 3 = 5, scored -1 and total 19. The side with the higher
  // total is listed first.
  const std::vector<QStringList> expected{{"", "Player", "Bid", "Taken", "This deal", "Total"},
                                          {"South", "Walid", "5", "5", "+5", "30"},
                                          {"North", "Fadi", "4", "3", "-4", "9"},
                                          {"", "Walid & Fadi", "", "8", "+1", "39"},
                                          {"East", "Karim", "2", "2", "+2", "12"},
                                          {"West", "Maya", "", "3", "-3", "7"},
                                          {"", "Karim & Maya", "", "5", "-1", "19"}};
  EXPECT_EQ(rows, expected);
  // The match's end shows the totals alone; a Trex layout counts places, not tricks.
  TAcgDealSummary layout = PartnersDeal();
  layout.Type = tpTrex;
  layout.Contract = spTrex;
  layout.Partners = false;
  layout.Taken = {0, 2, 1, 4, 3};
  // Without the deal columns, a row holds only the compass point, the name and the total.
  EXPECT_EQ(ScoreRows(layout, EnglishScoreTexts(), false)[1], (QStringList{"East", "Karim", "12"}));
  // For a Trex layout the Place column takes the place of Bid and Taken.
  EXPECT_EQ(ScoreRows(layout, EnglishScoreTexts(), true)[0],
            (QStringList{"", "Player", "Place", "This deal", "Total"}));
}

TEST(DealSummary, StandsOverTheTableUntilAClickAKeyOrItsTime) {
  QWidget table;
  table.resize(800, 600);
  table.show();
  // The summary must close in three ways: a mouse click, Escape, or the 20 ms lifetime of the
  // third case, which a 60 ms wait outlasts.
  const std::vector<std::function<void(TfrmDealSummary*)>> closes{
      [](TfrmDealSummary* s) { QTest::mouseClick(s, Qt::LeftButton); },
      [](TfrmDealSummary* s) { QTest::keyClick(s, Qt::Key_Escape); },
      [](TfrmDealSummary*) { QTest::qWait(60); }};
  for (std::size_t k = 0; k < closes.size(); ++k) {
    SCOPED_TRACE(k);
    int closed = 0;
    QPointer<TfrmDealSummary> summary = new TfrmDealSummary(
        PartnersDeal(), EnglishScoreTexts(), false, [&] { ++closed; }, &table, k == 2 ? 20 : 60000);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_TRUE(table.rect().contains(summary->geometry()));
    EXPECT_EQ(summary->Cell(3, 1)->text(), "Walid & Fadi");
    closes[k](summary);
    EXPECT_EQ(closed, 1);
    // A key on the table after the summary has closed must not run the close callback again.
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_EQ(closed, 1) << "closed once";
    // The QPointer turns null once the summary is deleted, so a closed summary deletes itself.
    QTRY_VERIFY(summary.isNull());
  }
}

TEST(Winner, ShowsTheVerdictTheFinalScoresAndANewMatch) {
  int newMatches = 0;
  TWinnerDetails details;
  details.Verdict = "Your side won!";
  details.Scores = ScoreRows(PartnersDeal(), EnglishScoreTexts(), false);
  details.NewMatchCaption = "New match";
  details.OnNewMatch = [&] { ++newMatches; };
  // ScoreCell(3, 1) and ScoreCell(3, 2) read the partnership row built from ScoreRows, with its 39
  // total.
  TfrmWinner dialog("Walid", false, {});
  dialog.SetDetails(details);
  EXPECT_EQ(dialog.VerdictLabel()->text(), "Your side won!");
  EXPECT_EQ(dialog.ScoreCell(3, 1)->text(), "Walid & Fadi");
  EXPECT_EQ(dialog.ScoreCell(3, 2)->text(), "39");
  QTimer::singleShot(0, &dialog, [&] { dialog.NewMatchButton()->click(); });
  dialog.Execute();
  EXPECT_TRUE(dialog.NewMatchChosen());
  // The new-match callback is not run while the dialog's loop is still running. NewMatchChosen
  // records the choice for the code that runs after the dialog.
  EXPECT_EQ(newMatches, 0) << "the new match starts once the dialog is gone";
}

// In Arabic a menu item's words stand at the reading edge, its shortcut at the far one.
TEST(MenuStyle, ArabicItemsReadFromTheRightEdge) {
  TArMenuStyle style;
  QMenu menu;
  menu.setStyle(&style);
  menu.setLayoutDirection(Qt::RightToLeft);
  QAction* item = menu.addAction(QStringLiteral("جديد"));
  item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  menu.addAction(QStringLiteral("خصائص المشاهدة لعبة طويلة"));
  menu.popup({100, 100});
  QApplication::processEvents();
  const QImage picture = menu.grab().toImage();
  const QRect line = menu.actionGeometry(item);
  // Counts the dark pixels (gray below 100) within the item's row between the two x bounds.
  const auto inkIn = [&](int from, int to) {
    int ink = 0;
    for (int x = from; x < to; ++x) {
      for (int y = line.top(); y <= line.bottom(); ++y) ink += qGray(picture.pixel(x, y)) < 100;
    }
    return ink;
  };
  // With the line split into thirds, more than 10 dark pixels must fall in the right third for the
  // words and in the left third for the shortcut.
  const int third = line.width() / 3;
  EXPECT_GT(inkIn(line.left() + 2 * third, line.right() + 1), 10) << "the words at the right";
  EXPECT_GT(inkIn(line.left(), line.left() + third), 10) << "the shortcut at the left";
  menu.hide();
}

}  // namespace
}  // namespace zelvar
