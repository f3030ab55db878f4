// The manager's invariants: a game played by the rules breaks none, at any pause; each damage
// to the table is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/uAcgInvariants.h"
#include "protocol/uAcgMasterRole.h"
#include "sim/uSimRunner.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// A match of computer seats held at every pause, so that the table can be looked at there.
class Invariants : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomState(0);
    m.ComputerPlaysSouth = true;
    host.HoldSteps = true;
    tricks.SetManager(&m);
    tarneeb.SetManager(&m);
  }

  // Plays pause by pause until the table is where the condition wants it, checking every pause.
  void PlayUntil(TAcgTypePlay type, const std::function<bool()>& there) {
    m.SetTypePlay(type);
    m.StartMatch();
    for (int pause = 0; pause < 5000 && !there(); ++pause) {
      ASSERT_EQ(Joined(InvariantBreaches(m)), "") << "pause " << pause;
      ASSERT_FALSE(host.Held.empty());
      host.RunHeld();
    }
    ASSERT_TRUE(there());
  }

  bool MidTrick() const { return m.LevelDraw == ldPlay && m.GetTrickCards().Count == 2; }

  test::TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
  TAcgTarneeb tarneeb;
};

TEST_F(Invariants, HoldAtEveryPauseOfPlay) {
  // Three deals of each game: cut, deal, choice or bidding, tricks or the layout, scoring.
  PlayUntil(tpTrex, [&] { return m.HistoryCount == 3; });
  PlayUntil(tpTarneeb, [&] { return m.HistoryCount == 3; });
}

TEST_F(Invariants, NameEachDamageToATrickInPlay) {
  PlayUntil(tpTarneeb, [&] { return MidTrick(); });
  struct Case {
    const char* damage;
    std::function<void(TAcgManager&)> apply;
    const char* breach;
  };
  const Case cases[] = {
      {"a card twice", [](TAcgManager& t) { t.Cards[2].Rank = t.Cards[1].Rank; },
       "would not load back: hand pile duplicate"},
      {"a card nowhere", [](TAcgManager& t) { t.Cards[7].State = 42; }, "hand card 7"},
      {"too many tricks", [](TAcgManager& t) { t.Taken[scEast] = 14; }, "taken 14 outside 0..13"},
      {"the turn skips a seat",
       [](TAcgManager& t) { t.CurrentSeat = NextPlayer(NextPlayer(t.CurrentSeat)); },
       "would not load back: current seat"},
      {"a card of the trick thrown away",
       [](TAcgManager& t) { t.Cards[t.GetTrickCards().Order[1]].State = scRecycle; },
       "would not load back: played count"},
      {"a deal worth too much", [](TAcgManager& t) { t.History[900].Points[scWest] = 500; },
       "history record 900"},
      {"a remote seat at South",
       [](TAcgManager& t) {
         // A master whose socket reaches nobody: its role is held as it stands.
         t.SetTypeConnection(tcMaster);
         MasterOf(t)->Clients[1] = {0, scSouth, true, 7};
       },
       "slot seats"},
  };
  host.QuietServer = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // A copy with no game to play it on: the table stays as loaded.
    TAcgManager damaged{host};
    ASSERT_TRUE(damaged.LoadSaveText(m.BuildSaveText()));
    ASSERT_EQ(Joined(InvariantBreaches(damaged)), "");
    c.apply(damaged);
    EXPECT_NE(Joined(InvariantBreaches(damaged)).find(c.breach), std::string::npos)
        << Joined(InvariantBreaches(damaged));
  }
}

// A client's table holds whatever the master sent, field by field: only the ranges are its own.
TEST_F(Invariants, AClientTableIsHeldToItsRangesOnly) {
  m.Cards[5].Rank = 0;  // a card the client may not see
  m.Cards[5].Suit = 0;
  m.LevelDraw = ldPlay;
  m.SetTypePlay(tpTrex);
  EXPECT_EQ(Joined(TableBreaches(m)), "");
  m.Bids[scNorth] = -2;
  EXPECT_EQ(Joined(TableBreaches(m)), "bid -2 outside -1..13\n");
  // The simulator stops on the first breach, naming it.
  try {
    sim::TSimRunner::CheckInvariants(m, "the table");
    ADD_FAILURE() << "no breach reported";
  } catch (const sim::TSimBreach& breach) {
    EXPECT_STREQ(breach.what(), "invariant broken at the table: bid -2 outside -1..13");
  }
}

}  // namespace
}  // namespace zelvar
