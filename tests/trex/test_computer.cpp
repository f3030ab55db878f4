#include <gtest/gtest.h>

#include <algorithm>

#include "support/Hands.h"
#include "support/TestHost.h"
#include "trex/uAcgTricks.h"
#include "trex/uAcgTricksComputer.h"

namespace zelvar {
namespace {

using test::CardIndex;
using test::CardName;

class Dispatcher : public ::testing::Test {
 protected:
  void Start(TAcgStatePlay kingdom, const std::string& hands, TAcgSeat toPlay) {
    tricks.SetManager(&m);
    m.SetTypePlay(tpTrex);
    test::DealHands(m, hands);
    m.SetStatePlay(kingdom);
    m.LevelDraw = ldPlay;
    m.CurrentSeat = toPlay;
  }
  bool Logged(const std::string& line) const {
    return std::find(m.AllLog.begin(), m.AllLog.end(), line) != m.AllLog.end();
  }
  test::TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
};

TEST_F(Dispatcher, TrickFallbackFollowsWithTheHighestOfTheLedSuit) {
  Start(spQueen, "E: C2 S: C4 CK D3 HA W: C3 N: C5", scSouth);
  test::PlayToCentre(m, "E: C2");
  EXPECT_EQ(ChooseTrexCard(m, scSouth), CardIndex("CK"));
  EXPECT_FALSE(Logged("Not Found"));
}

TEST_F(Dispatcher, TrickFallbackLeadsTheLastCardInCardOrder) {
  Start(spCollection, "E: C2 D9 H3 H10 S: C4", scEast);
  EXPECT_EQ(ChooseTrexCard(m, scEast), CardIndex("H10"));
  EXPECT_TRUE(Logged("Not Found"));
}

TEST_F(Dispatcher, ASeatWithNoCardFindsNothing) {
  Start(spDiamonds, "S: C4", scEast);
  EXPECT_EQ(ChooseTrexCard(m, scEast), -1);
}

TEST_F(Dispatcher, LayoutFallbackBuildsDownBeforeUpThenOpensAJack) {
  struct Case {
    const char* hands;
    const char* laid;
    const char* expected;
  };
  const Case cases[] = {
      {"E: S10 SQ HJ", "SJ", "S10"},  // below the laid jack before the queen above it
      {"E: SQ HJ", "SJ", "SQ"},
      {"E: C2 HJ", "SJ", "HJ"},
      {"E: C2 D5", "SJ", "none"},
  };
  for (const auto& c : cases) {
    Start(spTrex, c.hands, scEast);
    m.Cards[CardIndex(c.laid)].State = scTricks;
    EXPECT_EQ(CardName(LayoutFallback(m, scEast)), c.expected) << c.hands;
  }
}

TEST_F(Dispatcher, AnEmptyHandInTheLayoutPasses) {
  Start(spTrex, "S: C2 W: C3", scEast);
  EXPECT_EQ(ChooseTrexCard(m, scEast), -1);
  EXPECT_TRUE(Logged("Pc0001"));
}

TEST_F(Dispatcher, KingdomPlayersLogTheirPositionBanner) {
  Start(spKing, "E: C2 S: C4 W: C3", scWest);
  test::PlayToCentre(m, "E: C2 S: C4");
  EXPECT_EQ(PlayHeartKing(m, scWest), -1);
  EXPECT_EQ(m.ComputerLog.back(), "Play3---------------------------");
}

}  // namespace
}  // namespace zelvar
