/*
 * Tests how the manager cuts, deals, sorts and gathers the deck and how it picks the first seat.
 * Most tests lay an ordered deck before the cutter, run CutAndDeal or NewPlay, and read the pile
 * through OnTypeDrawEvent or straight from Cards. Because the random state is reset to 0 before
 * each test, draws such as the first seat and computer cuts repeat, and several expected values
 * depend on that. The last tests start a new game or match from inside a pause or an animation,
 * and check that the abandoned deal leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/Fixtures.h"
#include "support/RecordingGame.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

using test::Holders;
using test::LayOrderedDeck;

class Deal : public ::testing::Test {
 protected:
  // Fixed so that the drawn first seats, computer cuts and pinned deals come out the same on every
  // run.
  void SetUp() override { SetRandomState(0); }

  // Puts an ordered deck before the cutter, as StartCut leaves it for the person.
  void AwaitCut(TAcgTypePlay type) {
    m.SetTypePlay(type);
    LayOrderedDeck(m.Cards);
    m.LevelDraw = ldCut;
  }

  test::TestHost host;
  TAcgManager m{host};
};

TEST_F(Deal, CutPutsTheCardsFromTheCutPointOnTopAndNamesTheCutCard) {
  struct Case {
    int position;
    int eventIndex;
    int firstCardNumber;
  };
  // The cut event index is one below the position, except that position 1 gives 52; the card at
  // the cut point then lies on top.
  for (const Case c : {Case{1, 52, 1}, Case{52, 51, 52}, Case{20, 19, 20}}) {
    AwaitCut(tpTrex);
    test::RecordingGame game(m, tpTrex);
    TAcgPile cutDeck{};
    m.OnTypeDrawEvent = [&](TAcgLevelDraw level) {
      if (level == ldPlay) cutDeck = m.Cards;
    };
    m.CutAndDeal(scSouth, 3, c.position);
    EXPECT_EQ(game.Cuts, std::vector<int>{c.eventIndex}) << "cut at " << c.position;
    EXPECT_EQ(CardNumber(cutDeck[1].Suit, cutDeck[1].Rank), c.firstCardNumber);
    // The bottom card is the one just before the cut point: a first card of 20 gives (20+50)%52+1
    // = 19, and a first card of 1 gives 52.
    EXPECT_EQ(CardNumber(cutDeck[52].Suit, cutDeck[52].Rank), (c.firstCardNumber + 50) % 52 + 1);
  }
}

TEST_F(Deal, PacketsOfThreeThenSingleCardsGiveThirteenEach) {
  AwaitCut(tpTrex);
  TAcgPile dealt{};
  m.OnTypeDrawEvent = [&](TAcgLevelDraw level) {
    if (level == ldPlay) dealt = m.Cards;
  };
  m.CutAndDeal(scWest, 3, 1);
  // The first packet goes to the seat after the first seat.
  const std::string expected =
      "444111222333" + std::string() + "4123412341234123412341234123412341234123";
  EXPECT_EQ(Holders(dealt), expected);
  std::map<int, int> perSeat;
  // The counts are read back from the card states, not from the expected string.
  for (int i = 1; i <= 52; ++i) ++perSeat[m.Cards[i].State];
  EXPECT_EQ(perSeat, (std::map<int, int>{{1, 13}, {2, 13}, {3, 13}, {4, 13}}));
}

TEST_F(Deal, DealtPileIsSortedBySuitThenRankAndOnlySouthFaceUp) {
  AwaitCut(tpTarneeb);
  m.CutAndDeal(scEast, 3, 17);
  EXPECT_EQ(m.LevelDraw, ldSelect);
  for (int i = 1; i <= 52; ++i) {
    // After the deal the pile is sorted, so each slot holds the card whose number equals its
    // index.
    EXPECT_EQ(CardNumber(m.Cards[i].Suit, m.Cards[i].Rank), i);
    EXPECT_EQ(m.Cards[i].FaceDown, m.Cards[i].State != scSouth) << i;
  }
}

TEST_F(Deal, CutIsIgnoredUnlessADeckAwaitsIt) {
  AwaitCut(tpTrex);
  m.LevelDraw = ldPlay;
  m.CutAndDeal(scSouth, 3, 5);
  EXPECT_EQ(m.LevelDraw, ldPlay);
  AwaitCut(tpStandard);
  // A standard game does not deal on a cut, so the deck stays at ldCut.
  m.CutAndDeal(scSouth, 3, 5);
  EXPECT_EQ(m.LevelDraw, ldCut);
}

TEST_F(Deal, SortMovesWhatCardsAreButLeavesTheObjects) {
  LayOrderedDeck(m.Cards);
  std::swap(m.Cards[1].Rank, m.Cards[2].Rank);  // 3 of clubs before the 2
  m.Cards[1].FaceDown = true;
  m.Cards[1].Bounds = {1, 2, 3, 4};
  // Suit, rank and FaceDown move with the card, while Bounds stays with the slot in the pile.
  m.SortCards();
  EXPECT_EQ(m.Cards[1].Rank, RankTwo);
  EXPECT_FALSE(m.Cards[1].FaceDown);
  EXPECT_TRUE(m.Cards[2].FaceDown);  // went with the three
  EXPECT_EQ(m.Cards[1].Bounds, (TAcgRect{1, 2, 3, 4}));
}

TEST_F(Deal, GatherPicksUpTheTricksInFiveBlocks) {
  LayOrderedDeck(m.PlayedCards);
  for (int i = 1; i <= 52; ++i) {
    m.PlayedCards[i].FaceDown = true;
    m.PlayedCards[i].TrickOrder = 2;
  }
  m.GatherDeck();
  // Samples slots of the gathered deck against the card number each should hold; every gathered
  // card must also be face up with its trick order cleared.
  const std::pair<int, int> toFrom[] = {{1, 11},  {10, 20}, {11, 41}, {22, 52}, {23, 31},
                                        {32, 40}, {33, 1},  {42, 10}, {43, 21}, {52, 30}};
  for (const auto& [to, from] : toFrom) {
    EXPECT_EQ(CardNumber(m.Cards[to].Suit, m.Cards[to].Rank), from) << to;
    EXPECT_FALSE(m.Cards[to].FaceDown);
    EXPECT_EQ(m.Cards[to].TrickOrder, 0);
  }
  EXPECT_TRUE(m.CheckDeck());
}

TEST_F(Deal, DuplicateCardStopsTheDealBeforeTheCut) {
  m.SetTypePlay(tpTrex);
  LayOrderedDeck(m.PlayedCards);
  m.PlayedCards[30] = m.PlayedCards[29];  // the 4 of spades twice
  bool cut = false;
  m.OnTypeDrawEvent = [&](TAcgLevelDraw) { cut = true; };
  m.NewPlay(false);
  // The duplicate is reported through the host and the log, and the deal stops before any draw
  // event fires.
  EXPECT_EQ(host.Errors, std::vector<std::string>{"Error: Mes 007 : 3"});
  EXPECT_EQ(m.AllLog.back(), "Ma0002");
  EXPECT_EQ(m.LevelDraw, ldNone);
  EXPECT_FALSE(cut);
}

TEST_F(Deal, TarneebDealerMovesOnEachDealTrexOwnerStays) {
  for (const auto type : {tpTarneeb, tpTrex}) {
    m.SetTypePlay(type);
    m.FirstSeat = scNorth;
    m.HistoryCount = 1;  // not the first deal of the match
    LayOrderedDeck(m.PlayedCards);
    m.NewPlay(false);  // a computer or the person cuts; the dealer is already set
    // Tarneeb hands the deal on from North to East, while Trex keeps North.
    const TAcgSeat expected = type == tpTarneeb ? scEast : scNorth;
    EXPECT_EQ(m.FirstSeat, expected) << "type " << int(type);
    EXPECT_EQ(m.CurrentSeat, expected);
  }
}

// Plays the start of a match with the cut answered wherever the person has to cut.
void StartAndCut(TAcgManager& m, int position) {
  m.StartMatch();
  // The cut is answered by the seat after South only when the match waits on one.
  if (m.LevelDraw == ldCut) m.CutAndDeal(NextPlayer(scSouth), 3, position);
}

TEST_F(Deal, FirstDealOfAMatchIsPinnedByClockAndGuids) {
  m.SetTypePlay(tpTarneeb);
  StartAndCut(m, 26);
  ASSERT_EQ(m.LevelDraw, ldSelect);
  // With random state 0 and a cut at 26, the dealt holders and North as first seat are fixed
  // expectations.
  EXPECT_EQ(Holders(m.Cards), test::DealtHolders);
  EXPECT_EQ(m.FirstSeat, scNorth);
  EXPECT_EQ(m.MatchFirstSeat, scNorth);
}

TEST_F(Deal, TrexFirstDealGoesToTheSevenOfHearts) {
  m.SetTypePlay(tpTrex);
  test::RecordingGame game(m, tpTrex);
  StartAndCut(m, 9);
  // In Trex the first deal of a match goes to whoever holds the seven of hearts.
  const TAcgSeat holder = m.Cards[CardNumber(SuitHeart, RankSeven)].State;
  EXPECT_EQ(m.FirstSeat, holder);
  EXPECT_EQ(m.CurrentSeat, holder);
  EXPECT_EQ(m.MatchFirstSeat, holder);
  EXPECT_EQ(game.Deals, std::vector<int>{holder});
  // Later deals keep their owner even when every score is back at zero.
  m.HistoryCount = 5;
  m.FirstSeat = NextPlayer(holder);
  m.FixFirstSeat();
  EXPECT_EQ(m.FirstSeat, NextPlayer(holder));
  EXPECT_EQ(m.MatchFirstSeat, holder);
}

TEST_F(Deal, NewGameDrawsEveryFirstSeat) {
  std::map<int, int> seen;
  for (int i = 0; i < 200; ++i) {
    m.NewGame();
    ++seen[m.FirstSeat];
  }
  // Two hundred draws from state 0 must reach all four seats, and the lowest seat number seen is
  // East.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.begin()->first, scEast);
}

TEST_F(Deal, AnAbandonedComputerCutDoesNotDeal) {
  m.SetTypePlay(tpTarneeb);
  int deals = 0;
  m.OnAnimationsStartEvent = [&](TAcgStateCard, int) { ++deals; };
  // The person starts a new match while the first cutter is still thinking.
  for (int attempt = 0; attempt < 8; ++attempt) {
    deals = 0;
    host.DuringPause = [&] { m.StartMatch(); };
    m.StartMatch();
    if (host.DuringPause) continue;                  // the person had to cut: no pause to interrupt
    EXPECT_EQ(deals, m.LevelDraw == ldCut ? 0 : 1);  // the new match's deal only
    return;
  }
  FAIL() << "no match began with a computer cut";
}

TEST_F(Deal, NewGameDuringTheDealAnimationLeavesTheNewMatchAlone) {
  AwaitCut(tpTrex);
  test::RecordingGame game(m, tpTrex);
  m.OnAnimationsStartEvent = [&](TAcgStateCard, int) {
    // The handler clears itself before NewGame, so the new game's own animations do not run it
    // again.
    m.OnAnimationsStartEvent = nullptr;
    m.NewGame();
  };
  m.CutAndDeal(scSouth, 3, 10);
  // The interrupted deal records no deal, and the manager ends with no draw level.
  EXPECT_TRUE(game.Deals.empty());
  EXPECT_EQ(m.LevelDraw, ldNone);
}

}  // namespace
}  // namespace zelvar
