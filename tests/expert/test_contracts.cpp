// The Expert's kingdom, bid and trump: hands whose best choice is beyond doubt.
#include <gtest/gtest.h>

#include "expert/uExpertContracts.h"
#include "support/Hands.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar::test {
namespace {

using expert::TExpertBudget;

const TExpertBudget Budget{4000, 1e9};

std::string SuitHand(char suit) {
  std::string hand = "S:";
  for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"})
    hand += std::string(" ") + suit + rank;
  return hand;
}

TEST(ExpertKingdom, AvoidsTheKingdomItsHandWouldLoseAndKeepsToThoseLeft) {
  TestHost host;
  TAcgManager m{host};
  TAcgTricks trex;
  trex.SetManager(&m);
  m.SetTypePlay(tpTrex);
  // Thirteen diamonds take every trick of the Diamonds and lay out first in the Trex.
  DealHands(m, SuitHand('D'));
  // With no kingdom used yet, the all-diamond hand chooses the Trex first.
  EXPECT_EQ(expert::ExpertChooseKingdom(m, scSouth, Budget, 1), kgTrex);
  m.SetKingdomUsed(kgTrex, true);
  // With the Trex used, it must avoid the Diamonds, since thirteen diamonds take every diamond
  // trick, and it must not name the used Trex again.
  const int code = expert::ExpertChooseKingdom(m, scSouth, Budget, 1);
  EXPECT_NE(code, kgDiamonds);
  EXPECT_NE(code, kgTrex);
  // Marks every code from kgQueens to kgTrex used except the Diamonds, so this assumes those codes
  // are contiguous; the Diamonds is the only kingdom left, and the Expert has to take it.
  for (int used = kgQueens; used <= kgTrex; ++used) m.SetKingdomUsed(used, used != kgDiamonds);
  EXPECT_EQ(expert::ExpertChooseKingdom(m, scSouth, Budget, 1), kgDiamonds);
  m.SetKingdomUsed(kgDiamonds, true);
  // Once every kingdom is used, ExpertChooseKingdom returns 0.
  EXPECT_EQ(expert::ExpertChooseKingdom(m, scSouth, Budget, 1), 0);
}

// One bidding position: the variant, South's hand, North's earlier bid, and the bid and trump the
// Expert is expected to give.
struct TBidCase {
  const char* Name;
  bool Is63;
  char Suit;       // South's thirteen cards, or 0 for a hand of low cards
  int PartnerBid;  // North's bid so far
  int Bid;         // the Expert's
  int Trump;       // what it names in the 63 variant
};

class ExpertBid : public testing::TestWithParam<TBidCase> {};

TEST_P(ExpertBid, BidsWhatTheHandSurelyTakes) {
  const TBidCase& c = GetParam();
  TestHost host;
  TAcgManager m{host};
  TAcgTarneeb tarneeb;
  tarneeb.SetManager(&m);
  // In the 63 variant no trump is preset (0), and the bidder names one; in the 41 variant hearts
  // are trump from the start.
  m.IsMulti = c.Is63;
  m.Is63 = c.Is63;
  m.SetTypePlay(tpTarneeb);
  m.TrumpSuit = c.Is63 ? 0 : SuitHeart;
  m.FirstSeat = scEast;
  // Without a suit, South gets thirteen low cards in clubs, diamonds and spades and no hearts.
  DealHands(m, c.Suit != 0 ? SuitHand(c.Suit) : "S: C2 C3 C4 C5 D2 D3 D4 D5 S2 S3 S4 S5 D6");
  m.SetSeatBid(scNorth, c.PartnerBid);
  int trump = 0;
  EXPECT_EQ(expert::ExpertChooseBid(m, scSouth, Budget, 1, &trump), c.Bid);
  // A bid of -1 is a pass, so the trump is checked only when a 63 bid was made.
  if (c.Is63 && c.Bid > 0) {
    EXPECT_EQ(trump, c.Trump);
    EXPECT_EQ(expert::ExpertChooseTrump(m, scSouth, Budget, 1), c.Trump);
  }
}

// With nothing, the 41 variant still makes the lowest bid, 2, while the 63 variant passes; over
// North's 9, only the all-spade hand bids, with 13.
INSTANTIATE_TEST_SUITE_P(Hands, ExpertBid,
                         testing::Values(TBidCase{"AllTrumps41", false, 'H', 0, 13, 0},
                                         TBidCase{"NothingTheLowestBid41", false, 0, 0, 2, 0},
                                         TBidCase{"AllSpades63", true, 'S', 0, 13, SuitSpade},
                                         TBidCase{"Nothing63Passes", true, 0, 0, -1, 0},
                                         TBidCase{"OverItsPartnerOnlyForMore63", true, 'S', 9, 13,
                                                  SuitSpade},
                                         TBidCase{"NothingOverItsPartner63", true, 0, 9, -1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zelvar::test
