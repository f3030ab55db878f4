// Where the table lays each card, the cut fan and the won-trick markers.
#include <gtest/gtest.h>

#include "ViewFixtures.h"

namespace zelvar::test {
namespace {

QPoint TopLeft(const Table& table, int index) { return table.BoundsOf(index).topLeft(); }

// Orientation is the seat given to SetOrientation. First and Thirteenth are the expected top-left
// corners of the lowest- and highest-indexed cards held by Seat.
struct HandCase {
  TAcgSeat Orientation;
  TAcgSeat Seat;
  QPoint First;
  QPoint Thirteenth;
};

TEST(Layout, EachHandRunsAlongItsSideOfTheTable) {
  // South's row steps 35 across, (615 − 195) / 12, and East's and West's columns step 30 down,
  // (440 − 80) / 12.
  const HandCase cases[] = {
      {scEast, scSouth, {195, 490}, {615, 490}},
      {scEast, scEast, {40, 80}, {40, 440}},
      {scEast, scWest, {780, 80}, {780, 440}},
      {scEast, scNorth, {195, 40}, {615, 40}},
      // A network client sitting West turns the table so West is at the bottom.
      {scSouth, scWest, {195, 490}, {615, 490}},
  };
  for (const HandCase& c : cases) {
    Table table;
    table.Manager.SetOrientation(c.Orientation);
    table.Deal();
    const std::vector<int> hand = table.HandOf(c.Seat);
    ASSERT_EQ(hand.size(), 13u);
    EXPECT_EQ(TopLeft(table, hand.front()), c.First) << "seat " << int(c.Seat);
    EXPECT_EQ(TopLeft(table, hand.back()), c.Thirteenth) << "seat " << int(c.Seat);
    // The lowest card of each hand is 91×126 on every side of the table.
    EXPECT_EQ(table.BoundsOf(hand.front()).size(), QSize(91, 126));
  }
}

TEST(Layout, TrickInTheCentreAndLastTrickInItsColumn) {
  Table table;
  DealByHolders(table.Manager.Cards, DealtHolders);
  const std::pair<int, std::uint8_t> centre[] = {
      {1, scCenterEast}, {3, scCenterSouth}, {2, scCenterWest}, {4, scCenterNorth}};
  for (const auto& [index, state] : centre) table.Manager.Cards[index].State = state;
  // Cards 6 to 9 form the last trick. Each step in TrickOrder moves a card 30 down the column at x
  // 922, from y 255 to y 345.
  for (int order = 1; order <= 4; ++order) {
    TAcgCard& card = table.Manager.Cards[5 + order];
    card.State = scLast;
    card.TrickOrder = order;
  }
  // A recycled card sits at the foot of the same column, at y 490.
  table.Manager.Cards[11].State = scRecycle;
  table.Manager.LevelDraw = ldPlay;
  table.Manager.RefreshTable(true);

  EXPECT_EQ(TopLeft(table, 1), QPoint(250, 262));
  EXPECT_EQ(TopLeft(table, 3), QPoint(410, 350));
  EXPECT_EQ(TopLeft(table, 2), QPoint(575, 262));
  EXPECT_EQ(TopLeft(table, 4), QPoint(410, 180));
  for (int order = 1; order <= 4; ++order) {
    EXPECT_EQ(TopLeft(table, 5 + order), QPoint(922, 225 + 30 * order));
  }
  EXPECT_EQ(TopLeft(table, 11), QPoint(922, 490));
}

TEST(Layout, TrexLayoutColumnsBySuitRowsByRank) {
  Table table;
  DealByHolders(table.Manager.Cards, DealtHolders);
  struct Case {
    int Suit, Rank;
    QPoint At;
  };
  const Case cases[] = {
      {SuitClub, RankJack, {200, 225}}, {SuitDiamond, RankQueen, {337, 200}},
      {SuitSpade, RankAce, {474, 200}}, {SuitHeart, RankKing, {611, 200}},
      {SuitHeart, RankTwo, {611, 250}}, {SuitClub, RankTen, {200, 250}},
  };
  // CardNumber turns a suit and rank into the card's index. Cards in scTricks lie in one column
  // per suit, 137 apart starting from x 200.
  for (const Case& c : cases) table.Manager.Cards[CardNumber(c.Suit, c.Rank)].State = scTricks;
  table.Manager.LevelDraw = ldPlay;
  table.Manager.RefreshTable(true);
  for (const Case& c : cases) {
    EXPECT_EQ(TopLeft(table, CardNumber(c.Suit, c.Rank)), c.At) << c.Suit << "/" << c.Rank;
  }
}

TEST(Layout, TheCutFanDipsToTheMiddleAndRisesBack) {
  Table table;
  // The deal and East's won tricks leave a visible marker, and the hover on card 5 is a second
  // leftover; the cut layout has to clear both.
  table.Deal();  // markers of a deal that the cut must clear
  table.Manager.Taken[scEast] = 2;
  table.Manager.RefreshTable(true);
  ASSERT_TRUE(table.View.Marker(1).Visible);
  table.View.SetSelectMouseCard(5);

  for (int i = 1; i <= CardsInDeck; ++i) table.Manager.Cards[i].State = scNorth;
  table.Manager.LevelDraw = ldCut;
  table.Manager.RefreshTable(true);

  // The fan steps 18 across, (468 − 18) / 25, rising 125 from card 1 to card 26. Card 27 starts 5
  // lower than card 26, just as card 52 ends 5 lower than card 1.
  EXPECT_EQ(TopLeft(table, 1), QPoint(18, 330));
  EXPECT_EQ(TopLeft(table, 26), QPoint(468, 205));
  EXPECT_EQ(TopLeft(table, 27), QPoint(486, 210));
  EXPECT_EQ(TopLeft(table, 52), QPoint(936, 335));
  EXPECT_EQ(table.View.SelectMouseCard(), -1);
  for (int m = 1; m <= 13; ++m) EXPECT_FALSE(table.View.Marker(m).Visible);
}

TEST(Markers, WonTricksStackUnderEachSeatEastNorthSouthWest) {
  Table table;
  DealByHolders(table.Manager.Cards, DealtHolders);
  table.Manager.Taken[scEast] = 2;
  table.Manager.Taken[scNorth] = 1;
  table.Manager.Taken[scWest] = 1;
  table.Manager.LevelDraw = ldPlay;
  table.Manager.RefreshTable(true);

  // Markers come in the order East, North, West. East's two share x 141 and stack 15 apart,
  // North's lies at the top, and West's is on the right; Suit 0 marks a plain trick.
  const QRect expected[] = {
      {141, 80, 36, 50}, {141, 95, 36, 50}, {720, 40, 36, 50}, {881, 80, 36, 50}};
  for (int m = 1; m <= 4; ++m) {
    EXPECT_TRUE(table.View.Marker(m).Visible) << m;
    EXPECT_EQ(table.View.Marker(m).Rect, expected[m - 1]) << m;
    EXPECT_EQ(table.View.Marker(m).Suit, 0) << m;
  }
  // Four tricks give four markers, so the fifth stays hidden.
  EXPECT_FALSE(table.View.Marker(5).Visible);

  // A network client sitting West turns the table: East's markers go to the top place.
  table.Manager.SetOrientation(scSouth);
  table.Manager.RefreshTable(true);
  EXPECT_EQ(table.View.Marker(1).Rect, QRect(720, 40, 36, 50));

  // Fewer tricks next time: the markers beyond them disappear.
  table.Manager.Taken.fill(0);
  table.Manager.RefreshTable(true);
  // Marker 1 hiding shows that a redraw resets the markers to the current counts rather than only
  // adding to them.
  EXPECT_FALSE(table.View.Marker(1).Visible);
}

TEST(Markers, InTheTrexKingdomTheyCountTwosAndShowThemOnceSplit) {
  // East holds the twos of clubs and diamonds, West those of spades and hearts.
  for (const bool split : {false, true}) {
    Table table;
    DealByHolders(table.Manager.Cards, DealtHolders);
    table.Manager.LevelDraw = ldPlay;
    table.Manager.SetStatePlay(spTrex);
    // Without the split, the markers stand for the twos but carry Suit 0. With it, each marker
    // shows its two's suit, in the order club, diamond, spade, heart.
    table.Manager.TwosSplit = split;
    table.Manager.RefreshTable(true);

    const QRect rects[] = {
        {141, 80, 36, 50}, {141, 95, 36, 50}, {881, 80, 36, 50}, {881, 95, 36, 50}};
    const int suits[] = {SuitClub, SuitDiamond, SuitSpade, SuitHeart};
    for (int m = 1; m <= 4; ++m) {
      EXPECT_EQ(table.View.Marker(m).Rect, rects[m - 1]) << m;
      EXPECT_EQ(table.View.Marker(m).Suit, split ? suits[m - 1] : 0) << m;
    }
    EXPECT_FALSE(table.View.Marker(5).Visible);
  }
}

}  // namespace
}  // namespace zelvar::test
