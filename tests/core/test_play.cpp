#include <gtest/gtest.h>

#include <algorithm>

#include "support/Fixtures.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

// Index of each card in the sorted hand pile.
constexpr int C2 = 1, C3 = 2, C4 = 3, C5 = 4, CK = 12, CA = 13, DJ = 23;

class Play : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomState(0);
    m.SetTypePlay(tpTrex);
    m.SetStatePlay(spQueen);
    test::DealByHolders(m.Cards, test::DealtHolders);
    m.LevelDraw = ldPlay;
    m.CurrentSeat = scEast;
  }

  // Each seat in turn puts its lowest card in the centre, whatever the rules say.
  void LayLowestCards() {
    int order = 0;
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      for (int i = 1; i <= CardsInDeck; ++i) {
        if (m.Cards[i].State != seat) continue;
        m.Cards[i].State = ToCenterState(seat);
        m.Cards[i].TrickOrder = ++order;
        break;
      }
    }
  }

  test::TestHost host;
  TAcgManager m{host};
};

TEST_F(Play, FollowingSuitIsEnforcedAndOnlyThePersonIsWarned) {
  int placed = 0;
  m.OnSoundEvent = [&](TAcgSound s) { placed += s == soCardPlace; };
  EXPECT_TRUE(m.PlayCard(C2));  // East leads: always legal
  EXPECT_EQ(m.CurrentSeat, scSouth);
  EXPECT_FALSE(m.PlayCard(DJ));  // South still holds clubs
  EXPECT_TRUE(host.Warnings.empty()) << "a refusal shows nothing by itself";
  EXPECT_EQ(m.CurrentSeat, scSouth);
  EXPECT_EQ(m.Cards[DJ].State, scSouth);
  const TAcgPlayCheck check = CheckPlay(m, DJ, scSouth);
  EXPECT_EQ(check.Refusal, TAcgRefusal::FollowSuit);
  m.ShowRefusal(check);
  EXPECT_EQ(host.Warnings, std::vector<std::string>{"Club"});
  EXPECT_EQ(m.AllLog.back(), "Ma0012");
  EXPECT_EQ(m.AllLog[m.AllLog.size() - 2], "1");
  EXPECT_EQ(LegalPlays(m, scSouth), (std::vector<int>{C4, CK, CA}));
  EXPECT_TRUE(IsLegal(m, C4, scSouth));
  EXPECT_TRUE(m.PlayCard(C4));
  EXPECT_EQ(placed, 2);
  EXPECT_EQ(m.Cards[C4].State, scCenterSouth);
  EXPECT_EQ(m.Cards[C4].TrickOrder, 2);
  EXPECT_FALSE(m.Cards[C4].FaceDown);
}

TEST_F(Play, ASeatWithoutTheLedSuitMayPlayAnyCard) {
  for (int club : {C4, CK, CA}) m.Cards[club].State = scRecycle;  // South's clubs are gone
  ASSERT_TRUE(m.PlayCard(C2));
  EXPECT_TRUE(m.PlayCard(DJ));
  EXPECT_TRUE(host.Warnings.empty());
}

TEST_F(Play, RefusesCardsThatAreNotThisSeatsToPlay) {
  struct Case {
    const char* why;
    int index;
    TAcgLevelDraw level;
  };
  const Case cases[] = {{"index below the deck", 0, ldPlay},
                        {"index above the deck", 53, ldPlay},
                        {"another seat's card", C3, ldPlay},
                        {"bidding, not trick play", C2, ldSelect}};
  for (const auto& c : cases) {
    m.LevelDraw = c.level;
    EXPECT_FALSE(m.PlayCard(c.index)) << c.why;
    EXPECT_EQ(m.CurrentSeat, scEast) << c.why;
  }
  EXPECT_EQ(std::count(m.AllLog.begin(), m.AllLog.end(), "Mes 010 - 53"), 1);
  m.LevelDraw = ldPlay;
  ASSERT_TRUE(m.PlayCard(C2));
  m.CurrentSeat = scEast;  // a second card from a seat that already played
  EXPECT_FALSE(m.PlayCard(7));
  EXPECT_FALSE(m.PlayCard(-1)) << "a pass belongs to the Trex layout";
  EXPECT_EQ(CheckPlay(m, -4, scEast).Refusal, TAcgRefusal::NotTheTurn);
  EXPECT_TRUE(host.Warnings.empty());
}

TEST_F(Play, TheLayoutTakesJacksAndNeighboursAndAPassOnlyWhenNothingFits) {
  m.SetStatePlay(spTrex);
  struct Case {
    const char* why;
    int index;
    TAcgRefusal refusal;
  };
  // East holds the ten of clubs (index 9) and the Jack of spades (36); nothing is laid yet.
  const Case cases[] = {
      {"no Jack laid: the ten touches nothing", 9, TAcgRefusal::LayoutCard},
      {"a pass while a Jack could be laid", -1, TAcgRefusal::LayoutPass},
      {"the Jack", 36, TAcgRefusal::None},
      {"another seat's card", C4, TAcgRefusal::NotTheTurn},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPlay(m, c.index, scEast).Refusal, c.refusal) << c.why;
  m.Cards[10].State = scTricks;  // North has laid the Jack of clubs
  EXPECT_EQ(LegalPlays(m, scEast), (std::vector<int>{9, 36}));
  for (const int i : {9, 36}) m.Cards[i].State = scRecycle;
  EXPECT_EQ(LegalPlays(m, scEast), std::vector<int>{-1}) << "nothing fits: the pass";
}

TEST_F(Play, TrickIsCollectedInHandPileOrderKeepingTheOrderOfPlay) {
  ASSERT_TRUE(m.PlayCard(C2));  // East
  ASSERT_TRUE(m.PlayCard(C4));  // South
  ASSERT_TRUE(m.PlayCard(C3));  // West
  ASSERT_TRUE(m.PlayCard(C5));  // North
  const auto trick = m.GetTrickCards();
  EXPECT_EQ(trick.Count, 4);
  EXPECT_EQ(trick.Order, (std::array<int, 5>{0, C2, C4, C3, C5}));
  m.Cards[40].State = scLast;  // a card of the trick before
  m.CollectTrick();
  EXPECT_EQ(m.PlayedCount(), 4);
  const int seats[] = {scEast, scWest, scSouth, scNorth};
  const int orders[] = {1, 3, 2, 4};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(m.PlayedCards[k].Rank, k) << k;
    EXPECT_EQ(m.PlayedCards[k].State, seats[k - 1]) << k;
    EXPECT_EQ(m.PlayedCards[k].TrickOrder, orders[k - 1]) << k;
    EXPECT_EQ(m.PlayedCards[k].TrickNumber, 0);
    EXPECT_EQ(m.Cards[k].State, scLast);
    EXPECT_EQ(m.Cards[k].PlayedBy, seats[k - 1]);
  }
  EXPECT_EQ(m.Cards[40].State, scRecycle);
  EXPECT_EQ(m.GetTrickCards().Count, 0);
}

TEST_F(Play, CollectingTheHandsAfterAnEarlyEndFillsThePlayedPile) {
  for (int trick = 0; trick < 5; ++trick) {
    LayLowestCards();
    m.CollectTrick();
  }
  LayLowestCards();  // the sixth trick still lies in the centre
  TAcgPile before = m.Cards;
  // A swept card was in no trick: its entry keeps the trick number it had from an earlier deal.
  for (int k = 25; k <= 52; ++k) m.PlayedCards[k].TrickNumber = 100 + k;
  m.CollectHands();
  ASSERT_EQ(m.PlayedCount(), 52);
  for (int k = 21; k <= 24; ++k) {
    EXPECT_TRUE(IsHandState(m.PlayedCards[k].State)) << k;  // played by its seat
    EXPECT_EQ(m.PlayedCards[k].TrickNumber, 5);
  }
  // Then seven rounds of East, South, West, North, each giving its lowest card left.
  int k = 25;
  for (int round = 0; round < 7; ++round) {
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat, ++k) {
      int lowest = 0;
      for (int i = 1; i <= 52 && lowest == 0; ++i) {
        if (before[i].State == seat) lowest = i;
      }
      before[lowest].State = scRecycle;
      EXPECT_EQ(m.PlayedCards[k].State, scNormal) << k;
      EXPECT_EQ(CardNumber(m.PlayedCards[k].Suit, m.PlayedCards[k].Rank), lowest) << k;
      EXPECT_EQ(m.PlayedCards[k].TrickNumber, 100 + k) << k;
    }
  }
  for (int i = 1; i <= 52; ++i) EXPECT_FALSE(IsHandState(m.Cards[i].State)) << i;
  m.NewPlay(false);  // the gathered deck is whole again
  EXPECT_TRUE(host.Errors.empty());
}

}  // namespace
}  // namespace zelvar
