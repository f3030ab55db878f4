/*
 * Tests the shell's close question, statistics window, player manager dialog and processor log
 * windows against a live Qt application. Modal dialogs are driven by WhenUp, which queues an
 * answer on the event loop before the blocking Execute call. The answer runs inside the dialog's
 * own loop and reads or clicks its public widgets. Non-modal windows are built directly and
 * checked through those same widgets, with TestHost and TAcgManager supplying the game state they
 * show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "SettingsFixture.h"
#include "controls/uArStringGrid.h"
#include "core/uAcgStatistics.h"
#include "protocol/uAcgMasterRole.h"
#include "shell/uClose.h"
#include "shell/uPlayerManager.h"
#include "shell/uProcessor.h"
#include "shell/uStatistics.h"
#include "support/TestHost.h"

namespace zelvar::test {
namespace {

// Runs answer on the modal dialog of type Dialog once it is up; closes whatever is up instead
// when it is not, so a failing test cannot hang.
template <typename Dialog>
void WhenUp(const std::function<void(Dialog&)>& answer) {
  // A zero delay runs on the next pass of whichever event loop is spinning, which is the modal
  // dialog's own once Execute has started, so WhenUp must be called before Execute.
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<Dialog*>(modal);
    if (!dialog) {
      ADD_FAILURE() << "the dialog is not up";
      // Closing any other modal widget ends its loop, so the blocking call returns and the loop of
      // cases can go on.
      if (modal) modal->close();
      return;
    }
    answer(*dialog);
  });
}

void PressEnter(QDialog& dialog) {
  // A person's Enter reaches the focused widget; with no focus the dialog gets it, and it goes to
  // the default button.
  QWidget* focus = dialog.focusWidget();
  QTest::keyClick(focus ? focus : &dialog, Qt::Key_Return);
}

TEST(CloseDialog, OnlyOkConfirmsAndEnterAnswersCancel) {
  struct Case {
    const char* Name;
    std::function<void(TfrmClose&)> Answer;
    bool Confirmed;
  };
  const Case cases[] = {
      {"Ok", [](TfrmClose& d) { d.OKButton->click(); }, true},
      {"Cancel", [](TfrmClose& d) { d.CancelButton->click(); }, false},
      {"Enter", [](TfrmClose& d) { PressEnter(d); }, false},
      {"Esc", [](TfrmClose& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
  };
  // Enter must answer Cancel because Cancel is the default button, which is checked while each
  // dialog is up.
  for (const Case& c : cases) {
    // This stays false if the dialog never came up, so that failure is reported for the default
    // button too.
    bool cancelIsDefault = false;
    WhenUp<TfrmClose>([&](TfrmClose& dialog) {
      cancelIsDefault = dialog.CancelButton->isDefault() && !dialog.OKButton->isDefault();
      c.Answer(dialog);
    });
    EXPECT_EQ(TfrmClose::Execute(nullptr), c.Confirmed) << c.Name;
    EXPECT_TRUE(cancelIsDefault) << c.Name;
  }
}

TEST(CloseDialog, TakesTheLanguagesTexts) {
  TfrmClose dialog;
  EXPECT_EQ(dialog.MesLabel->text(),
            "You are about to close the game. Are you sure you want to continue?");
  TCloseTexts texts;
  texts.Question = QStringLiteral("انت على وشك أن تغلق اللعبة");
  texts.Ok = QStringLiteral("موافق");
  texts.Cancel = QStringLiteral("إلغاء الأمر");
  // The true argument turns the layout right to left, as checked below.
  dialog.ApplyTexts(texts, true);
  EXPECT_EQ(dialog.MesLabel->text(), texts.Question);
  EXPECT_EQ(dialog.OKButton->text(), texts.Ok);
  EXPECT_EQ(dialog.CancelButton->text(), texts.Cancel);
  EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
  EXPECT_FALSE(dialog.PictureLabel->pixmap().isNull());
}

TAcgHistoryRecord Deal(TAcgSeat owner, TAcgStatePlay contract, int east, int south, int west,
                       int north) {
  TAcgHistoryRecord record;
  record.Used = true;
  record.Owner = owner;
  record.Contract = contract;
  // The first slot is left at zero, and the four seats follow it in the order of the parameters.
  record.Points = {0, east, south, west, north};
  return record;
}

TEST(StatisticsWindow, ReadsInTheMainWindowsDirection) {
  for (const auto direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    QWidget main;
    main.setLayoutDirection(direction);
    const TfrmStatistics window(&main);
    EXPECT_EQ(window.layoutDirection(), direction);
    EXPECT_EQ(window.Grid->layoutDirection(), direction);
  }
}

TEST(StatisticsWindow, ShowsTheManagersGridBesideAnEmptyFirstColumn) {
  TestHost host;
  TAcgManager manager(host);
  manager.SetTypePlay(tpTrex);
  manager.SeatNames = {"", "Samir", "Nour", "Layla", "Omar"};
  const TAcgStatePlay kingdoms[] = {spKing, spQueen, spDiamonds, spCollection, spTrex, spKing};
  // Each deal gives West d*10 points and South none, so deal 5 puts 50 under West and every South
  // cell stays empty.
  for (int d = 1; d <= 6; ++d) {
    manager.SetHistoryRecord(d, Deal(scEast, kingdoms[d - 1], -75, 0, d * 10, -15));
  }
  manager.HistoryCount = 6;

  TfrmStatistics window;
  window.FillFromManager(manager, QStringLiteral("اللاعبين"), QStringLiteral("Game Type"));
  const TAcgGrid expected = StatisticsGrid(manager, "اللاعبين", "Game Type");
  const TArStringGrid& grid = *window.Grid;
  // Grid column 0 is blank, and columns 1 to 6 mirror columns 0 to 5 of StatisticsGrid, whose
  // first row holds the titles and seat names.
  ASSERT_EQ(grid.RowCount(), static_cast<int>(expected.size()));
  ASSERT_EQ(grid.ColCount(), 7);
  for (int row = 0; row < grid.RowCount(); ++row) {
    EXPECT_EQ(grid.Cell(0, row), "") << row;
    for (int col = 1; col < 7; ++col) {
      EXPECT_EQ(grid.Cell(col, row).toStdString(), expected[row][col - 1]) << col << "," << row;
    }
  }
  EXPECT_EQ(grid.Cell(1, 0), "اللاعبين");
  EXPECT_EQ(grid.Cell(3, 0), "Samir");
  // Column 5 is West, since column 3 holds East's name, and row 5 is the fifth deal, where West
  // scored 50.
  EXPECT_EQ(grid.Cell(5, 5), "50");
  EXPECT_EQ(grid.Cell(4, 1), "");  // no points, no number
  EXPECT_EQ(grid.Cell(1, 6), "");  // the owner's five kingdoms end with a blank row
  EXPECT_EQ(grid.ColWidth(1), 75);
  EXPECT_EQ(window.windowTitle(), "Statistics");
  EXPECT_TRUE(window.OKButton->isDefault());

  // Opened again on a new match, it shows only what the manager holds now.
  manager.HistoryCount = 0;
  // Without titles, row 0 still reads "Game Type", and the old history rows are gone, leaving 25
  // rows.
  window.FillFromManager(manager);
  EXPECT_EQ(window.Grid->RowCount(), 25);
  EXPECT_EQ(window.Grid->Cell(1, 1), "");
  EXPECT_EQ(window.Grid->Cell(2, 0), "Game Type");
}

TEST(PlayerManagerDialog, ShowsFourPicturesAndEitherButtonOnlyCloses) {
  for (const bool ok : {true, false}) {
    WhenUp<TfrmPlayerManager>([ok](TfrmPlayerManager& dialog) {
      for (const QLabel* picture : dialog.Pictures) EXPECT_FALSE(picture->pixmap().isNull());
      EXPECT_EQ(dialog.Captions[3]->text(), "Mathematician");
      EXPECT_TRUE(dialog.CancelButton->isDefault());
      (ok ? dialog.OKButton : dialog.CancelButton)->click();
    });
    TfrmPlayerManager::Execute(nullptr);
    // No modal widget left means either button ended the dialog rather than leaving it up.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(PlayerManagerDialog, ItsListFollowsThePlayersWhileOpen) {
  QString east = QStringLiteral("East: Karim (computer)");
  // The dialog keeps this function and calls it again on RefreshPlayers, so a change to east shows
  // only after a refresh.
  TfrmPlayerManager dialog([&east] { return QStringList{east, QStringLiteral("South: Walid")}; });
  ASSERT_EQ(dialog.PlayersList->count(), 2);
  east = QStringLiteral("East: Karim (network player)");
  dialog.RefreshPlayers();
  EXPECT_EQ(dialog.PlayersList->item(0)->text(), east);
  // A dialog built without a function keeps its list hidden.
  EXPECT_FALSE(TfrmPlayerManager().PlayersList->isVisibleTo(nullptr)) << "no list, no box";
}

TEST(ProcessorWindow, OpensWithoutWaitingAndSeveralLiveSideBySide) {
  TestHost host;
  TAcgManager manager(host);
  // A master whose socket reaches nobody: its role is held as it stands.
  host.QuietServer = true;
  // QuietServer keeps the master role in place although its socket reaches nobody.
  manager.SetTypeConnection(tcMaster);
  manager.AllLog.clear();
  manager.ComputerLog.clear();
  manager.AddLog("Ma0001");
  // A true second argument also adds the line to ComputerLog, which is why the computer memo shows
  // only the last two lines.
  manager.AddLog("Sur004", true);
  manager.AddLog("Cr0012", true);
  MasterOf(manager)->SentLog = "32=2;33=6;";
  MasterOf(manager)->SentDiffLog = "33=6;";

  // Both calls return at once with visible non-modal windows, and QPointer turns null when a
  // window is deleted.
  QPointer<TfrmProcessor> log = TfrmProcessor::ShowLog(nullptr, manager);
  QPointer<TfrmProcessor> sent = TfrmProcessor::ShowSent(nullptr, manager);
  EXPECT_TRUE(log->isVisible());
  EXPECT_TRUE(sent->isVisible());
  EXPECT_FALSE(log->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(log->windowTitle(), "Processor");

  EXPECT_EQ(log->PageControl->currentWidget(), log->ProcessorComputerMemo);
  EXPECT_EQ(log->ProcessorAllMemo->toPlainText(), "Ma0001\nSur004\nCr0012");
  EXPECT_EQ(log->ProcessorComputerMemo->toPlainText(), "Sur004\nCr0012");
  EXPECT_EQ(sent->ProcessorAllMemo->toPlainText(), "32=2;33=6;");
  EXPECT_EQ(sent->ProcessorComputerMemo->toPlainText(), "33=6;");

  // Each is a copy: the game logging on leaves an open window as it was.
  manager.AddLog("Cr0013", true);
  EXPECT_EQ(log->ProcessorComputerMemo->toPlainText(), "Sur004\nCr0012");

  log->close();
  // Closing queues the window's deletion, and sending DeferredDelete events runs it now so the
  // pointer can be checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(log.isNull());
  EXPECT_TRUE(sent->isVisible());
  sent->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sent.isNull());
}

}  // namespace
}  // namespace zelvar::test
