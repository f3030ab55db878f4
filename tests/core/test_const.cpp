/*
 * Tests the shared constants and helpers in core/uAcgConst.h: how seats step and wrap, how hand
 * and centre states map to each other, how card numbers split into suit and rank, which picture
 * names the play states get, and how each draw advances the single random generator. Each test
 * pins concrete values, so a change to any mapping or to the generator's step shows up as a named
 * mismatch.
 */
#include <gtest/gtest.h>

#include "core/uAcgConst.h"

namespace zelvar {
namespace {

TEST(Seats, WrapOnlyWhereTheFlagSays) {
  struct Case {
    int seat;
    bool centre;
    int next;
  };
  // Without the centre flag, 4 wraps to 1 and the out-of-range seats 0 and 6 also give 1; with it,
  // 4 goes on to 5 and 10 wraps back to 7.
  const Case cases[] = {{1, false, 2}, {4, false, 1}, {4, true, 5},  {9, true, 10},
                        {10, true, 7}, {6, true, 7},  {0, false, 1}, {6, false, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(NextSeat(static_cast<std::uint8_t>(c.seat), c.centre), c.next)
        << "seat " << c.seat << " centre " << c.centre;
  }
  EXPECT_EQ(PrevSeat(1), 4);
  EXPECT_EQ(PrevSeat(3), 2);
  EXPECT_EQ(NextPlayer(4), 1);
  EXPECT_EQ(PartnerSeat(scWest), scEast);
  EXPECT_EQ(PartnerSeat(scSouth), scNorth);
}

TEST(Seats, CentreStatesRoundTripAndGiveNoSeatElsewhere) {
  for (std::uint8_t s = 1; s <= 4; ++s) {
    EXPECT_TRUE(IsHandState(s));
    EXPECT_TRUE(IsCenterState(ToCenterState(s)));
    EXPECT_EQ(FromCenterState(ToCenterState(s)), s);
  }
  // Values that are neither a hand seat nor a centre state give 0 in both directions and pass
  // neither check.
  for (std::uint8_t x : {0, 5, 6, 11, 12, 255}) {
    EXPECT_EQ(ToCenterState(x), 0) << int(x);
    EXPECT_EQ(FromCenterState(x), 0) << int(x);
    EXPECT_FALSE(IsHandState(x) || IsCenterState(x)) << int(x);
  }
  EXPECT_EQ(FromCenterState(scCenterNorth), scNorth);
}

TEST(Cards, NumbersMapToSuitAndRank) {
  EXPECT_EQ(SuitOfNumber(40), SuitHeart);
  EXPECT_EQ(RankOfNumber(40), RankTwo);
  EXPECT_EQ(SuitOfNumber(13), SuitClub);
  EXPECT_EQ(RankOfNumber(13), RankAce);
  // Every card number 1..52 must survive a round trip through its suit and rank.
  for (int n = 1; n <= 52; ++n) EXPECT_EQ(CardNumber(SuitOfNumber(n), RankOfNumber(n)), n);
}

TEST(Cards, PictureNamesOfContractsAndTrumps) {
  EXPECT_EQ(StatePlayPictureName(spClub), "CLUB");
  EXPECT_EQ(StatePlayPictureName(spDiam), "DIAMOND");
  EXPECT_EQ(StatePlayPictureName(spDiamonds), "DIAMONDS");
  EXPECT_EQ(StatePlayPictureName(spTrex), "TREX");
  EXPECT_EQ(StatePlayPictureName(spNone), "");
  EXPECT_EQ(StatePlayPictureName(10), "");
  EXPECT_EQ(StatePlayToSuit(spHearts), spHearts);
  EXPECT_EQ(StatePlayToSuit(spKing), 0);
}

// Repeats the generator's step with 32-bit unsigned wraparound, so a test can predict the state
// after a given number of draws without drawing.
std::uint32_t StepsFrom(std::uint32_t state, int steps) {
  for (int i = 0; i < steps; ++i) state = state * 134775813u + 1u;
  return state;
}

TEST(Random, DrawsAdvanceTheOneGenerator) {
  SetRandomState(0);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(RandomState(), 1u);  // a draw of range 0 still advances
  // The first draws from 0 are the known sequence of the generator.
  SetRandomState(0);
  EXPECT_EQ(Random(100), 0);  // state 1
  EXPECT_EQ(Random(100), 3);  // state 134775814
  SetRandomState(12345);
  const int value = RandomStirred(52);
  EXPECT_GE(value, 0);
  EXPECT_LT(value, 52);
  // A stirred draw over 52 must leave the state exactly 54 steps on from 12345.
  EXPECT_EQ(RandomState(), StepsFrom(12345, 54));
  SetRandomState(7);
  RandomStirred(-3);
  EXPECT_EQ(RandomState(), StepsFrom(7, 1));  // no stirring draws for a negative range
}

}  // namespace
}  // namespace zelvar
