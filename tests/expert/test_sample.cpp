// Dealing the unseen cards: hand sizes, suits shown out, and no seat favoured.
#include <gtest/gtest.h>

#include <set>

#include "expert/uExpertSample.h"
#include "tests/expert/ExpertChecks.h"

namespace zelvar::test {
namespace {

using namespace zelvar::expert;

// The cards rank..rank + count - 1 of a suit.
TCardSet Cards(int suit, int rank, int count) {
  TCardSet set = 0;
  for (int r = rank; r < rank + count; ++r) set |= One(CardBit(suit, r));
  return set;
}

// South's view of four hands, with the suits each seat has shown out of.
TExpertView ViewOfHands(const std::array<TCardSet, 4>& hands,
                        const std::array<std::uint8_t, 4>& voids) {
  TExpertView view;
  view.Valid = true;
  view.Seat = 1;
  view.Own = hands[1];
  for (int s = 0; s < 4; ++s) {
    view.HandCount[s] = CountOf(hands[s]);
    if (s != 1) view.Unseen |= hands[s];
  }
  view.Voids = voids;
  return view;
}

constexpr std::uint8_t Clubs = 1, Diamonds = 2, Spades = 4, HeartsOut = 8;

TEST(ExpertSample, KeepsHandSizesAndTheSuitsShownOut) {
  // East has shown out of clubs and diamonds, North out of hearts.
  const std::array<TCardSet, 4> hands{
      Cards(3, 1, 7) | Cards(4, 1, 6), Cards(4, 7, 7) | Cards(1, 1, 6),
      Cards(3, 8, 6) | Cards(2, 7, 7), Cards(1, 7, 7) | Cards(2, 1, 6)};
  const TExpertView view = ViewOfHands(hands, {Clubs | Diamonds, 0, 0, HeartsOut});
  TExpertRandom random(3);
  std::set<TCardSet> eastHands;
  for (int k = 0; k < 2000; ++k) {
    std::array<TCardSet, 4> dealt{};
    ASSERT_TRUE(SampleHands(view, random, dealt));
    EXPECT_TRUE(FitsView(view, dealt));
    eastHands.insert(dealt[0]);
  }
  EXPECT_GT(eastHands.size(), 100u);
}

TEST(ExpertSample, ASeatOutOfThreeSuitsGetsEveryCardLeftOfTheFourth) {
  // Six spades are unseen and East, out of the other three suits, holds six cards.
  const std::array<TCardSet, 4> hands{Cards(3, 1, 6), Cards(1, 1, 6),
                                      Cards(1, 7, 3) | Cards(2, 1, 3),
                                      Cards(2, 4, 3) | Cards(4, 1, 3)};
  const TExpertView view = ViewOfHands(hands, {Clubs | Diamonds | HeartsOut, 0, Spades, Spades});
  TExpertRandom random(5);
  for (int k = 0; k < 500; ++k) {
    std::array<TCardSet, 4> dealt{};
    ASSERT_TRUE(SampleHands(view, random, dealt));
    EXPECT_TRUE(FitsView(view, dealt));
    EXPECT_EQ(dealt[0], Cards(3, 1, 6));
  }
}

TEST(ExpertSample, ACardASeatIsKnownToLackGoesToAnotherSeat) {
  // West passed in the layout when the ten and the Queen of clubs would have fitted; North, when
  // the ten of spades would have.
  const std::array<TCardSet, 4> hands{Cards(3, 9, 1) | Cards(2, 1, 4), Cards(3, 1, 5),
                                      Cards(2, 5, 5),
                                      Cards(1, 9, 1) | Cards(1, 11, 1) | Cards(4, 1, 3)};
  TExpertView view = ViewOfHands(hands, {});
  view.Lacks[2] = Cards(1, 9, 1) | Cards(1, 11, 1);
  view.Lacks[3] = Cards(3, 9, 1);
  TExpertRandom random(8);
  for (int k = 0; k < 500; ++k) {
    std::array<TCardSet, 4> dealt{};
    ASSERT_TRUE(SampleHands(view, random, dealt));
    EXPECT_TRUE(FitsView(view, dealt));
    EXPECT_EQ(dealt[2] & view.Lacks[2], 0u);
    EXPECT_EQ(dealt[3] & view.Lacks[3], 0u);
  }
}

TEST(ExpertSample, WithoutShownOutSuitsEachCardGoesToASeatInProportionToItsHand) {
  // Mid-trick: East has played, so it holds one card less.
  const std::array<TCardSet, 4> hands{Cards(1, 1, 12), Cards(1, 13, 1) | Cards(2, 1, 12),
                                      Cards(2, 13, 1) | Cards(3, 1, 12),
                                      Cards(3, 13, 1) | Cards(4, 1, 12)};
  const TExpertView view = ViewOfHands(hands, {});
  TExpertRandom random(9);
  constexpr int Samples = 20000;
  std::array<int, 4> kingOfHearts{};
  for (int k = 0; k < Samples; ++k) {
    std::array<TCardSet, 4> dealt{};
    ASSERT_TRUE(SampleHands(view, random, dealt));
    for (int s = 0; s < 4; ++s) kingOfHearts[s] += (dealt[s] >> CardBit(4, 12)) & 1;
  }
  EXPECT_EQ(kingOfHearts[1], 0);
  EXPECT_NEAR(kingOfHearts[0] / double(Samples), 12.0 / 38, 0.015);
  EXPECT_NEAR(kingOfHearts[2] / double(Samples), 13.0 / 38, 0.015);
  EXPECT_NEAR(kingOfHearts[3] / double(Samples), 13.0 / 38, 0.015);
}

TEST(ExpertSample, ShownOutSuitsNoDealCanHonourStillGiveEachHandItsCount) {
  // A damaged table: every other seat out of every suit.
  const std::array<TCardSet, 4> hands{Cards(1, 1, 3), Cards(2, 1, 3), Cards(3, 1, 3),
                                      Cards(4, 1, 3)};
  const TExpertView view = ViewOfHands(hands, {15, 0, 15, 15});
  TExpertRandom random(1);
  std::array<TCardSet, 4> dealt{};
  ASSERT_TRUE(SampleHands(view, random, dealt));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(CountOf(dealt[s]), 3);
}

TEST(ExpertSample, CountsThatDoNotMatchTheUnseenCardsDealNothing) {
  const std::array<TCardSet, 4> hands{Cards(1, 1, 3), Cards(2, 1, 3), Cards(3, 1, 3),
                                      Cards(4, 1, 3)};
  TExpertView view = ViewOfHands(hands, {});
  view.HandCount[0] = 4;
  TExpertRandom random(1);
  std::array<TCardSet, 4> dealt{};
  EXPECT_FALSE(SampleHands(view, random, dealt));
}

}  // namespace
}  // namespace zelvar::test
