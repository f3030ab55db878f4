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
  EXPECT_TRUE(ComputerPlayCard(m, tricks, scSouth));
  EXPECT_EQ(m.Cards[CardIndex("CK")].State, scCenterSouth);
  EXPECT_EQ(m.CurrentSeat, scWest);
  EXPECT_EQ(host.PausedMilliseconds, 8 * m.TimerAnimations());
  EXPECT_FALSE(Logged("Not Found"));
}

TEST_F(Dispatcher, TrickFallbackLeadsTheLastCardInCardOrder) {
  Start(spCollection, "E: C2 D9 H3 H10 S: C4", scEast);
  EXPECT_TRUE(ComputerPlayCard(m, tricks, scEast));
  EXPECT_EQ(m.Cards[CardIndex("H10")].State, scCenterEast);
  EXPECT_TRUE(Logged("Not Found"));
}

TEST_F(Dispatcher, ASeatWithNoCardPlaysNothing) {
  Start(spDiamonds, "S: C4", scEast);
  EXPECT_FALSE(ComputerPlayCard(m, tricks, scEast));
  EXPECT_EQ(m.AllLog.back(), "-1");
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
  EXPECT_TRUE(ComputerPlayCard(m, tricks, scEast));
  EXPECT_TRUE(Logged("Pc0001"));
  EXPECT_EQ(m.CurrentSeat, scSouth);
}

TEST_F(Dispatcher, ARefusedLayIsReportedAndLogged) {
  Start(spTrex, "E: C2 HJ", scSouth);  // not East's turn
  EXPECT_FALSE(ComputerPlayCard(m, tricks, scEast));
  EXPECT_TRUE(Logged("Pc refused " + std::to_string(CardIndex("HJ"))));
}

TEST_F(Dispatcher, KingdomPlayersLogTheirPositionBanner) {
  Start(spKing, "E: C2 S: C4 W: C3", scWest);
  test::PlayToCentre(m, "E: C2 S: C4");
  EXPECT_EQ(PlayHeartKing(m, scWest), -1);
  EXPECT_EQ(m.ComputerLog.back(), "Play3---------------------------");
}

}  // namespace
}  // namespace zelvar
