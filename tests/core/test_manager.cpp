/*
 * Tests the table manager through its public setters, events and accessors: the ranges of
 * published properties, answers outside the seats, when the contract banner fires, tracking of the
 * four twos, the level's random allowance, the bounded history table, ending a match, sending work
 * to the game of the current type, and a new game's reset. The fixture gives each test a fresh
 * recording host and a manager built from it, with the random state reset first.
 */
#include <gtest/gtest.h>

#include "support/Fixtures.h"
#include "support/RecordingGame.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

class Manager : public ::testing::Test {
 protected:
  // Resetting the random state before each test makes chance-based results such as LevelAllows
  // repeat from run to run, so fixed bounds can be checked.
  void SetUp() override { SetRandomState(0); }
  test::TestHost host;
  TAcgManager m{host};
};

TEST_F(Manager, PublishedPropertiesKeepTheirRanges) {
  // Each pair is the value set and the value read back: above 99 reads 99 and a negative reads 1,
  // yet 0 is kept as 0, so -5 becomes 1 while 0 stays 0.
  const std::pair<int, int> timer[] = {{150, 99}, {100, 99}, {99, 99}, {-5, 1}, {0, 0}, {10, 10}};
  for (const auto& [set, stored] : timer) {
    m.SetTimerAnimations(set);
    EXPECT_EQ(m.TimerAnimations(), stored) << set;
  }
  m.Network.SetServerIP("");
  EXPECT_EQ(m.Network.ServerIP(), "127.0.0.1");
  m.Network.SetPassword("");
  EXPECT_EQ(m.Network.Password(), "52846");
  m.SetLevel(-2);
  EXPECT_EQ(m.GetLevel(), 1);
}

TEST_F(Manager, AccessorsAnswerNothingOutsideTheSeats) {
  m.Taken[scWest] = 3;
  EXPECT_EQ(m.GetTaken(scWest), 3);
  // Seat 0, seat 5, card 0 and card 53 lie outside seats 1 to 4 and cards 1 to 52, and read as 0,
  // an empty name or a zero-rank card.
  EXPECT_EQ(m.GetTaken(0), 0);
  EXPECT_EQ(m.GetScore(5), 0);
  EXPECT_EQ(m.GetSeatName(scNorth), "Fadi");
  EXPECT_EQ(m.GetSeatName(9), "");
  EXPECT_EQ(m.GetCard(0).Rank, 0);
  EXPECT_EQ(m.GetCard(53).Rank, 0);
  EXPECT_EQ(m.GetPlayName(spDiam), "Diamonds");
  EXPECT_EQ(m.GetPlayName(spDiamonds), "Diamonds");
  EXPECT_EQ(m.GetPlayName(spKing), "Heart King");
  EXPECT_EQ(m.GetPlayName(10), "");
  m.SetKingdomUsed(6, true);
  m.SetKingdomUsed(0, true);
  EXPECT_FALSE(m.GetKingdomUsed(0) || m.GetKingdomUsed(6));
}

TEST_F(Manager, StatePlayChangesRaiseTheBannerOnlyForANewContract) {
  int adverts = 0;
  std::vector<int> states;
  m.OnIndexAdvEvent = [&] { ++adverts; };
  m.OnStatePlayEvent = [&](TAcgStatePlay s) { states.push_back(s); };
  // The state event fires on every set, even the repeated spQueen, but the advert fires only for
  // the first spQueen: neither the repeat nor the change to spNone raises it.
  m.SetStatePlay(spQueen);
  m.SetStatePlay(spQueen);
  m.SetStatePlay(spNone);
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(states, (std::vector<int>{spQueen, spQueen, spNone}));
}

TEST_F(Manager, TwosAreSplitUnlessOneHandOrPartnershipHoldsThemAll) {
  struct Case {
    bool company;
    std::array<int, 4> holders;  // seats holding the 2 of clubs, diamonds, spades, hearts
    bool split;
  };
  // Seats run East 1, South 2, West 3, North 4, with 1 and 3 in one partnership and 2 and 4 in the
  // other. So {1,3,3,1} is not split in company, but {1,1,1,3} is split without company, where
  // only one seat holding all four counts.
  const Case cases[] = {
      {false, {1, 1, 1, 1}, false}, {false, {1, 1, 1, 3}, true}, {true, {1, 3, 3, 1}, false},
      {true, {2, 4, 2, 4}, false},  {true, {1, 2, 3, 4}, true},  {true, {1, 1, 1, 2}, true},
  };
  m.SetTypePlay(tpTrex);
  for (const auto& c : cases) {
    test::LayOrderedDeck(m.Cards);
    for (int suit = 1; suit <= 4; ++suit) {
      m.Cards[CardNumber(suit, RankTwo)].State = static_cast<std::uint8_t>(c.holders[suit - 1]);
    }
    m.IsMulti = c.company;
    m.SetPlayedCount(1);
    EXPECT_EQ(m.TwosSplit, c.split) << "company " << c.company << " " << c.holders[0]
                                    << c.holders[1] << c.holders[2] << c.holders[3];
  }
  // The last case gave East the clubs, diamonds and spades twos and South the heart two, and
  // changing to the Trex contract keeps those counts.
  EXPECT_EQ(m.TwosCount[scEast], 3);
  m.SetStatePlay(spTrex);
  EXPECT_EQ(m.TwosCount[scSouth], 1);
}

TEST_F(Manager, LevelAllowsBelowTheLevelOnlyByChance) {
  m.SetLevel(3);
  EXPECT_TRUE(m.LevelAllows(3));
  int allowed = 0;
  // Level 3 against rank 5, two above the level: with the fixed seed, the number of allowed calls
  // out of 1000 must fall strictly between 120 and 280.
  for (int i = 0; i < 1000; ++i) allowed += m.LevelAllows(5);
  EXPECT_GT(allowed, 120);
  EXPECT_LT(allowed, 280);
}

TEST_F(Manager, HistoryStaysInsideItsTableAndScoresStillCount) {
  m.FirstSeat = scSouth;
  m.SetStatePlay(spQueen);
  TAcgPerSeat<std::int32_t> points{0, -25, 0, -50, -25};
  // Two more deals than the table holds: the record count stops at MaxHistory but the scores keep
  // adding, so West's -50 a deal sums over all MaxHistory + 2 deals.
  for (int i = 0; i < MaxHistory + 2; ++i) m.RecordDeal(points);
  EXPECT_EQ(m.HistoryCount, MaxHistory);
  EXPECT_EQ(m.Scores[scWest], -50 * (MaxHistory + 2));
  const auto last = m.GetHistoryRecord(MaxHistory);
  EXPECT_TRUE(last.Used);
  EXPECT_EQ(last.Owner, scSouth);
  EXPECT_EQ(last.Contract, spQueen);
  TAcgHistoryRecord stray;
  stray.Used = true;
  m.SetHistoryRecord(0, stray);
  m.SetHistoryRecord(-4, stray);
  EXPECT_FALSE(m.GetHistoryRecord(0).Used);
}

TEST_F(Manager, EndMatchAnnouncesTheWinnerAndReturnsToTheStartPage) {
  std::vector<int> sounds;
  int statistics = 0;
  m.OnSoundEvent = [&](TAcgSound s) { sounds.push_back(s); };
  m.OnStatisticsEvent = [&] { ++statistics; };
  host.WinnerStatisticsPresses = 2;
  m.EndMatch("Nobody");  // no game running: nothing happens
  EXPECT_TRUE(host.Winners.empty());
  m.SetTypePlay(tpTrex);
  m.EndMatch("Maya");
  EXPECT_EQ(host.Winners, std::vector<std::string>{"Maya"});
  EXPECT_EQ(sounds, std::vector<int>{soWinner});
  EXPECT_EQ(statistics, 2);
  EXPECT_EQ(m.TypePlay(), tpStandard);
  EXPECT_EQ(host.PausedMilliseconds, 3 * 8 * 10);
}

TEST_F(Manager, TheGameTypePicksTheGameThatPlays) {
  test::RecordingGame trex(m, tpTrex);
  test::RecordingGame tarneeb(m, tpTarneeb);
  m.SetTypePlay(tpStandard);
  EXPECT_EQ(m.Game(), nullptr);
  // With tpStandard no game is attached, so this deal request reaches neither recorder, and only
  // the later Trex deal and cut reach the Trex game.
  m.DoNewPlayEvent(scEast);
  m.SetTypePlay(tpTrex);
  m.DoNewPlayEvent(scWest);
  m.DoSelectCutCardEvent(7);
  EXPECT_EQ(m.AllLog.back(), "Ma0007");
  EXPECT_EQ(trex.Deals, std::vector<int>{scWest});
  EXPECT_EQ(trex.Cuts, std::vector<int>{7});
  EXPECT_TRUE(tarneeb.Deals.empty());
}

TEST_F(Manager, NewGameClearsTheMatch) {
  m.SetTypePlay(tpTrex);
  m.Scores[scEast] = 40;
  m.HistoryCount = 3;
  m.History[2].Used = true;
  m.KingdomUsed[3] = true;
  m.SetOrientation(scWest);
  m.NewGame();
  EXPECT_EQ(m.AllLog, std::vector<std::string>{"NewGame"});
  EXPECT_EQ(m.Scores[scEast], 0);
  EXPECT_EQ(m.HistoryCount, 0);
  EXPECT_FALSE(m.History[2].Used);
  EXPECT_FALSE(m.KingdomUsed[3]);
  EXPECT_EQ(m.Orientation(), scEast);
  EXPECT_EQ(m.LevelDraw, ldNone);
}

}  // namespace
}  // namespace zelvar
