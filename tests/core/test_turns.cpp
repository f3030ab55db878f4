// The turn driver: every play enters through it, waits are steps, and a step of an abandoned
// match or a superseded wait never acts.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Fixtures.h"
#include "support/Hands.h"
#include "support/RecordingGame.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

// Index of each card in the sorted hand pile of the dealt holders.
constexpr int C2 = 1, C3 = 2, C4 = 3, C5 = 4, DJ = 23;

class Turns : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomState(0);
    host.HoldSteps = true;
    m.SetTypePlay(tpTarneeb);
    test::DealByHolders(m.Cards, test::DealtHolders);
    game.StopsAtTurns = false;
    m.LevelDraw = ldPlay;
    m.CurrentSeat = scEast;
  }

  bool Logged(const std::string& line) const {
    return std::find(m.AllLog.begin(), m.AllLog.end(), line) != m.AllLog.end();
  }

  test::TestHost host;
  TAcgManager m{host};
  test::RecordingGame game{m, tpTarneeb};
};

TEST_F(Turns, AComputerChoosesThePauseFollowsAndThePersonIsWaitedFor) {
  game.Card = C2;
  m.Turns().PlayOn();
  EXPECT_EQ(game.Choices, std::vector<int>{scEast});
  EXPECT_EQ(m.Cards[C2].State, scCenterEast);
  ASSERT_EQ(host.Held.size(), 1u);
  EXPECT_EQ(host.PausedMilliseconds, m.PauseLong());
  EXPECT_EQ(m.Turns().WaitingSeat(), 0) << "South is not asked before the pause is over";
  EXPECT_EQ(m.Turns().PlayerPlays(C4, scSouth).Refusal, TAcgRefusal::NotTheTurn);
  host.RunHeld();
  EXPECT_EQ(m.Turns().WaitingSeat(), scSouth);
  EXPECT_TRUE(host.Held.empty()) << "nothing runs while the person thinks";
}

TEST_F(Turns, ThePersonsCardIsCheckedAndPlayedOnce) {
  m.CurrentSeat = scSouth;
  m.Turns().PlayOn();
  ASSERT_EQ(m.Turns().WaitingSeat(), scSouth);
  EXPECT_EQ(m.Turns().PlayerPlays(C3, scSouth).Refusal, TAcgRefusal::NotTheTurn) << "West's card";
  EXPECT_EQ(m.Turns().PlayerPlays(C4, scWest).Refusal, TAcgRefusal::NotTheTurn);
  EXPECT_TRUE(m.Turns().PlayerPlays(C4, scSouth));
  EXPECT_EQ(m.Cards[C4].State, scCenterSouth);
  EXPECT_EQ(m.Turns().PlayerPlays(C4, scSouth).Refusal, TAcgRefusal::NotTheTurn)
      << "a second click plays nothing";
  EXPECT_EQ(m.CurrentSeat, scWest);
  EXPECT_TRUE(host.Warnings.empty());
}

TEST_F(Turns, ABrokenRuleIsRefusedAndTheTurnStays) {
  game.Card = C2;
  m.Turns().PlayOn();
  host.RunHeld();
  const TAcgPlayCheck check = m.Turns().PlayerPlays(DJ, scSouth);
  EXPECT_EQ(check.Refusal, TAcgRefusal::FollowSuit);
  EXPECT_EQ(check.LedSuit, SuitClub);
  EXPECT_EQ(m.Turns().WaitingSeat(), scSouth);
  EXPECT_TRUE(host.Warnings.empty()) << "only the shell turns a refusal into the warning";
}

TEST_F(Turns, AComputersIllegalChoiceIsReplacedByALegalPlay) {
  game.Card = C2;
  m.Turns().PlayOn();
  host.RunHeld();  // South's turn: the simulator plays South too
  m.ComputerPlaysSouth = true;
  game.Card = DJ;  // South holds clubs
  m.Turns().PlayOn();
  EXPECT_TRUE(Logged("Pc refused " + std::to_string(DJ)));
  EXPECT_EQ(m.Cards[C4].State, scCenterSouth) << "South's first legal card";
  EXPECT_EQ(m.Cards[DJ].State, scSouth);
}

// The fourth card stays long enough for the person to see who takes the trick; the simulator,
// with nobody watching, keeps the usual pause.
TEST_F(Turns, ACompleteTrickStaysInViewWhileAPersonWatches) {
  for (const bool person : {true, false}) {
    SetUp();
    m.ComputerPlaysSouth = !person;
    test::PlayToCentre(m, "E: C2 S: C4 W: C3");
    m.CurrentSeat = scNorth;
    game.Card = C5;
    host.PausedMilliseconds = 0;
    m.Turns().PlayOn();
    EXPECT_EQ(host.PausedMilliseconds, person ? m.PauseTrickHold() : m.PauseLong()) << person;
  }
}

TEST_F(Turns, ANewMatchDropsTheStepThatWaitedInAPause) {
  game.Card = C2;
  m.Turns().PlayOn();
  ASSERT_EQ(host.Held.size(), 1u);
  m.NewGame();
  m.LevelDraw = ldPlay;
  m.CurrentSeat = scWest;
  host.RunHeld();
  EXPECT_EQ(game.Choices, std::vector<int>{scEast}) << "the old match's step did nothing";
}

TEST_F(Turns, OnlyTheLastScheduledStepRuns) {
  int first = 0, second = 0;
  m.Turns().Next(5, [&] { ++first; });
  m.Turns().Next(5, [&] { ++second; });
  host.RunHeld();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(Turns, AnAnswerCountsOnlyWhileItIsAwaited) {
  std::vector<int> answers;
  const TAcgAnswer stale = m.Turns().Answering([&](int a) { answers.push_back(a); });
  const TAcgAnswer awaited = m.Turns().Answering([&](int a) { answers.push_back(a); });
  stale(1);
  awaited(2);
  awaited(3);  // a second answer to the same question
  EXPECT_EQ(answers, std::vector<int>{2});
}

// Steps queue behind the running one instead of nesting, so the stack stays flat however long
// the game runs on by itself.
TEST_F(Turns, StepsRunInTurnNotInsideEachOther) {
  host.HoldSteps = false;
  int depth = 0, deepest = 0, steps = 0;
  std::function<void()> step = [&] {
    deepest = std::max(deepest, ++depth);
    if (++steps < 1000) m.Turns().Next(1, step);
    --depth;
  };
  m.Turns().Run(step);
  EXPECT_EQ(steps, 1000);
  EXPECT_EQ(deepest, 1);
}

TEST_F(Turns, ThePersonsCutIsTakenOnlyWhileTheDeckWaitsForIt) {
  EXPECT_FALSE(m.Turns().PlayerCuts(scSouth, 5));
  m.FirstSeat = scWest;  // South cuts
  m.StartCut(scWest, 3);
  EXPECT_TRUE(m.Turns().WaitsForCut());
  EXPECT_FALSE(m.Turns().PlayerCuts(scEast, 5));
  EXPECT_TRUE(m.Turns().PlayerCuts(scSouth, 5));
  EXPECT_EQ(m.LevelDraw, ldSelect);
  EXPECT_EQ(game.Cuts, std::vector<int>{4});
  EXPECT_FALSE(m.Turns().PlayerCuts(scSouth, 6)) << "a late pick redeals nothing";
}

}  // namespace
}  // namespace zelvar
