// H in the choosers: the advised option is picked or ringed as the keys would pick it, so the
// person confirms it with the usual key.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "core/uAcgConst.h"
#include "dialogs/uIndexPlay.h"
#include "dialogs/uSelectKindCard.h"
#include "dialogs/uSelectTricks.h"
#include "trex/uAcgTricks.h"

namespace zelvar {
namespace {

// Each key goes to the dialog's focused widget, or to the dialog itself when nothing has focus,
// which is how a person's keystroke would arrive.
void Press(QDialog& dialog, const std::vector<Qt::Key>& keys) {
  for (const Qt::Key key : keys) {
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
  }
}

// H asks Hint exactly once and rings the advised choice. Return then confirms whatever is ringed.
// In the pass case, Down first moves off the pass and H rings it again. In the last case,
// reference 30 leaves bid 2 off the offer, so H has no effect and Down's choice of 3 stands.
TEST(ChooserHints, TheBidDialogRingsTheAdvisedLineOrThePass) {
  struct Case {
    const char* Name;
    bool Is63;
    int Reference;
    int Advice;
    std::vector<Qt::Key> Keys;
    int Answer;
    bool PassRinged;
  };
  const Case cases[] = {
      {"41 a bid", false, 0, 5, {Qt::Key_H}, 5, false},
      {"63 the pass after a line",
       true,
       8,
       TfrmIndexPlay::Pass,
       {Qt::Key_Down, Qt::Key_H},
       TfrmIndexPlay::Pass,
       true},
      {"63 a bid", true, 8, 11, {Qt::Key_H}, 11, false},
      {"41 a bid not on offer changes nothing", false, 30, 2, {Qt::Key_Down, Qt::Key_H}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TfrmIndexPlay dialog(c.Is63, c.Reference, {QStringLiteral("Bid"), QStringLiteral("Pass")},
                         false);
    int asked = 0;
    dialog.Hint = [&] {
      ++asked;
      return c.Advice;
    };
    dialog.show();
    // The pass button is captured before any key is pressed, so the next check can tell a visible
    // ring pixel by pixel.
    const QImage unringed = dialog.PassButton()->grab().toImage();
    Press(dialog, c.Keys);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.PassButton()->property("keyed").toBool(), c.PassRinged);
    EXPECT_EQ(dialog.PassButton()->grab().toImage() != unringed, c.PassRinged) << "the ring shows";
    EXPECT_TRUE(dialog.isVisible()) << "H only rings";
    Press(dialog, {Qt::Key_Return});
    EXPECT_EQ(dialog.Answer(), c.Answer);
  }
}

TEST(ChooserHints, TheSuitAndKingdomChoosersPickTheAdvisedOption) {
  TfrmSelectKindCard trump(TAcgSuitChoice{{"", "Club", "Diamonds", "Spades", "Hearts"}, false});
  trump.Hint = [] { return SuitSpade; };
  trump.show();
  // H picks spades as advised and Space accepts the pick.
  Press(trump, {Qt::Key_H, Qt::Key_Space});
  EXPECT_EQ(trump.result(), QDialog::Accepted);
  EXPECT_EQ(trump.SelectedSuit(), SuitSpade);

  TAcgKingdomChoice choice;
  choice.Labels = {"", "Queens", "Diamonds", "Heart King", "Collection", "Trex"};
  // Trex is marked as played, so advice to pick it has to be ignored.
  choice.Used[kgTrex] = true;
  TfrmSelectTricks kingdoms(choice);
  int advice = kgTrex;
  kingdoms.Hint = [&] { return advice; };
  kingdoms.show();
  Press(kingdoms, {Qt::Key_H});
  EXPECT_EQ(kingdoms.SelectedCode(), 0) << "a played kingdom is never picked";
  advice = kgDiamonds;
  // Once the advice changes to Diamonds, the same key picks it. The dialog stays open until the
  // person confirms.
  Press(kingdoms, {Qt::Key_H});
  EXPECT_EQ(kingdoms.SelectedCode(), kgDiamonds);
  EXPECT_TRUE(kingdoms.isVisible());
}

}  // namespace
}  // namespace zelvar
