#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/uAcgQueries.h"
#include "support/Hands.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "tarneeb/uAcgTarneebSurmise.h"

namespace zelvar {
namespace {

using Labels = std::vector<std::string>;

// Hands used by several tables; the comment gives the estimate with Spades as trump.
// Six trumps headed by Ace, King, Queen and nothing outside: 5.
const char* const SixToTheAce = "E: SA SK SQ S2 S3 S4 C2 C3 C4 D2 D3 D4 H2";
// No trumps and one side Ace: 1.
const char* const OneSideAce = "E: C2 C3 C4 C5 C6 D2 D3 D4 D5 H2 H3 H4 HA";
// Ace, King, Queen with six trumps and the same three on the side: 8.
const char* const EightTricks = "E: SA SK SQ S2 S3 S4 CA CK CQ D2 D3 D4 H2";
// Ten to Ace of trumps and a side Ace: 6.
const char* const TopFive = "E: SA SK SQ SJ S10 CA C2 C3 D2 D3 D4 H2 H3";
// Seven trumps to the Ace, King, Queen and a side Ace: 7.
const char* const SevenToTheAce = "E: SA SK SQ S2 S3 S4 S5 CA C2 C3 D2 D3 H2";
// King, Queen and three small trumps, 4-3-1 outside: 4 with the switch left set.
const char* const KingQueenFive = "E: SK SQ S2 S3 S4 C2 C3 C4 C5 D2 D3 D4 H2";
// King, Queen, Jack, ten and two small: nothing as a long suit, 3 by honours.
const char* const BrokenSix = "E: SK SQ SJ S10 S2 S3 C2 C3 C4 D2 D3 D4 H2";
// Four trumps to the Ace, King and the side Ace, King: 4 by honours.
const char* const TwoTopPairs = "E: SA SK S2 S3 CA CK C2 C3 D2 D3 D4 H2 H3";

class Bidder : public ::testing::Test {
 protected:
  void SetUp() override {
    m.FirstSeat = scNorth;  // East bids first
    m.TrumpSuit = SuitSpade;
  }

  void Variant41(bool company, int rules = 0) {
    m.IsMulti = company;
    m.Is63 = false;
    m.RulesMode = rules;
  }

  void Variant63() {
    m.IsMulti = true;
    m.Is63 = true;
    m.TrumpSuit = 0;
  }

  int BidEast(const std::string& hand) {
    test::DealHands(m, hand);
    m.ComputerLog.clear();
    return ComputerBid(m, tarneeb, scEast);
  }

  // The rule labels of the last bid, in the order they fired.
  Labels Fired() const {
    Labels labels;
    for (const auto& line : m.ComputerLog) {
      if (line.starts_with("Pro")) labels.emplace_back(line);
    }
    return labels;
  }

  // The value the last bid's log gave after the prefix, or -99 when it gave none.
  int Logged(const std::string& prefix) const {
    for (const auto& line : m.ComputerLog) {
      if (line.starts_with(prefix)) return std::stoi(std::string(line.substr(prefix.size())));
    }
    return -99;
  }

  test::TestHost host;
  TAcgManager m{host};
  TAcgTarneeb tarneeb;
};

TEST_F(Bidder, Tarneeb41BidsTheEstimateOfItsHand) {
  struct Case {
    const char* hand;
    int trump;
    int bid;
    Labels labels;
  };
  const Case cases[] = {
      // Without a trump the one side Ace is worth a trick; a computer never bids below 2.
      {OneSideAce, SuitSpade, 2, {"Pro031"}},
      // Short side suits add nothing once the trumps alone make five.
      {SixToTheAce, SuitSpade, 5, {"Pro001"}},
      {"E: SA SK SQ SJ S10 S9 S8 S7 S6 S5 S4 S3 S2", SuitSpade, 13, {"Pro001"}},
      // 3 from the trumps, 2 more for the void in hearts.
      {"E: SK SQ S2 S3 S4 C2 C3 C4 C5 D2 D3 D4 D5",
       SuitSpade,
       5,
       {"Pro002", "Pro006", "Pro007", "Pro008", "Pro021"}},
      // 4 and the alternation still set: the half trick counts.
      {KingQueenFive, SuitSpade, 5, {"Pro002", "Pro006", "Pro007", "Pro009", "Pro023", "Pro012"}},
      {EightTricks, SuitSpade, 9, {"Pro001", "Pro012"}},
      {"E: SA SJ S2 S3 S4 CA CK C2 D2 D3 D4 H2 H3", SuitSpade, 5, {"Pro003"}},
      {"E: SA S2 S3 S4 S5 CA CK C2 D2 D3 D4 H2 H3", SuitSpade, 5, {"Pro004"}},
      // Five small trumps and nothing else: only their length counts.
      {"E: S2 S3 S4 S5 S6 C2 C3 C4 D2 D3 D4 H2 H3",
       SuitSpade,
       2,
       {"Pro005", "Pro031", "Pro011", "Pro025"}},
      // Three King-Queens and no trump: the side suits are held to 2.
      {"E: CK CQ C2 C3 C4 C5 DK DQ D2 D3 D4 HK HQ", SuitSpade, 2, {"Pro031", "Pro011", "Pro026"}},
      // The singleton comes after the void has lifted the estimate to 5: half a trick.
      {"E: CK CQ C2 C3 C4 S2 H2 H3 H4 H5 H6 H7 H8",
       SuitClub,
       5,
       {"Pro002", "Pro006", "Pro007", "Pro008", "Pro021", "Pro009", "Pro024"}},
      // A second void counts one once the estimate reaches 5, and the total stops at 5.
      {"E: CA CK CQ C2 C3 H2 H3 H4 H5 H6 H7 H8 H9",
       SuitClub,
       5,
       {"Pro001", "Pro007", "Pro008", "Pro021", "Pro008", "Pro022"}},
      // Eight small trumps: a void counts two whatever the estimate.
      {"E: S2 S3 S4 S5 S6 S7 S8 S9 CA C2 C3 D2 D3",
       SuitSpade,
       4,
       {"Pro005", "Pro006", "Pro007", "Pro010", "Pro008", "Pro021"}},
      // Six trumps lift the King-Jack's 2 to 3.
      {BrokenSix, SuitSpade, 3, {"Pro001", "Pro031"}},
      {TwoTopPairs, SuitSpade, 4, {"Pro031"}},
      // Queen-King-Ace in four and Ace-King in three.
      {"E: S2 CA CK CQ C2 DA DK D2 HK H2 H3 H4 H5", SuitSpade, 4, {"Pro031"}},
      // Two Kings in four cards make one trick between them.
      {"E: S2 S3 CA CK C2 DK D2 D3 D4 HK H2 H3 H4", SuitSpade, 3, {"Pro031"}},
  };
  Variant41(false);
  for (const Case& c : cases) {
    m.TrumpSuit = static_cast<std::uint8_t>(c.trump);
    EXPECT_EQ(BidEast(c.hand), c.bid) << c.hand;
    EXPECT_EQ(Fired(), c.labels) << c.hand;
  }
  EXPECT_EQ(tarneeb.PreferredTrump[scEast], 0) << "the 41 trump comes from the cut";
}

TEST_F(Bidder, FallbackCountsTheTrumpHonoursFirst) {
  struct Case {
    const char* trumps;
    int centre;
  };
  const Case cases[] = {
      {"SA SK SQ", 4}, {"SA SK S2", 2}, {"SA SQ", 2},    {"SK SJ S2", 2}, {"SK SJ", 0},
      {"SA S2", 1},    {"SK SQ S2", 2}, {"SQ S2 S3", 1}, {"SK SQ", 1},    {"S2 S3 S4", 0},
  };
  Variant41(false);
  for (const Case& c : cases) {
    BidEast(std::string("E: ") + c.trumps + " C2 C3 C4 D2 D3 D4 H2 H3 H4");
    EXPECT_EQ(Logged("Center: "), c.centre) << c.trumps;
  }
}

TEST_F(Bidder, LogOpensWithTheSeatAndIsAllImportant) {
  Variant41(false);
  const int first = BidEast(KingQueenFive);
  const auto log = m.ComputerLog;
  EXPECT_EQ(BidEast(KingQueenFive), first) << "the alternation starts afresh at every bid";
  EXPECT_EQ(m.ComputerLog, log);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "SurmiseResult");
  EXPECT_EQ(log[1], "Karim---------------------------------");
  EXPECT_EQ(Logged("Before: "), 3);
  EXPECT_EQ(Logged("After: "), 4);
}

TEST_F(Bidder, Company41LeavesTheBigBidToThePartner) {
  struct Case {
    const char* hand;
    int partner;
    int bid;
    Labels labels;
  };
  const Case cases[] = {
      {SixToTheAce, 6, 3, {"Pro001", "Pro028"}},
      {SevenToTheAce, 6, 7, {"Pro001"}},
      {SevenToTheAce, 5, 5, {"Pro001", "Pro029"}},
      {TwoTopPairs, 5, 3, {"Pro031", "Pro030"}},
      {SixToTheAce, 4, 5, {"Pro001"}},
      {TwoTopPairs, 0, 4, {"Pro031"}},
      {SixToTheAce, -1, 5, {"Pro001"}},
  };
  Variant41(true);
  for (const Case& c : cases) {
    m.Bids = {};
    m.Bids[scWest] = c.partner;
    EXPECT_EQ(BidEast(c.hand), c.bid) << c.hand << " partner " << c.partner;
    EXPECT_EQ(Fired(), c.labels) << c.hand << " partner " << c.partner;
  }
  m.IsMulti = false;
  m.Bids[scWest] = 6;
  EXPECT_EQ(BidEast(SixToTheAce), 5) << "Tarneeb 41 alone has no partner";
}

// Near the target a seat never bids below what its score allows. In Professional, where a deal
// needs a bid of five, a strong hand still bids its worth, so four seats past 30 can go on.
TEST_F(Bidder, ScoreSetsTheLowestBid) {
  struct Case {
    int rules;
    int score;
    const char* hand;
    int bid;
  };
  const Case cases[] = {
      {0, 29, SixToTheAce, 5}, {0, -7, SixToTheAce, 5}, {0, 35, SixToTheAce, 3},
      {0, 30, OneSideAce, 3},  {0, 40, EightTricks, 4}, {0, 39, OneSideAce, 3},
      {1, 29, OneSideAce, 2},  {1, 35, SixToTheAce, 5}, {1, 35, OneSideAce, 3},
      {1, 45, OneSideAce, 4},  {1, 45, EightTricks, 9},
  };
  for (const Case& c : cases) {
    Variant41(false, c.rules);
    m.Scores[scEast] = c.score;
    EXPECT_EQ(BidEast(c.hand), c.bid)
        << "rules " << c.rules << " score " << c.score << " " << c.hand;
  }
}

TEST_F(Bidder, Tarneeb63Auction) {
  struct Case {
    const char* what;
    const char* hand;
    TAcgSeat dealer;
    TAcgPerSeat<std::int32_t> bids;  // East's own entry is its bid in a re-bid
    int bid;
    Labels labels;
  };
  const Case cases[] = {
      {"first to bid with 5", SixToTheAce, scNorth, {}, 7, {"Pro001"}},
      {"six trumps open at 7", BrokenSix, scNorth, {}, 7, {"Pro001", "Pro031"}},
      {"five trumps and 4 pass",
       KingQueenFive,
       scNorth,
       {},
       -1,
       {"Pro002", "Pro006", "Pro007", "Pro009", "Pro023"}},
      {"the partner's 7 is raised to 8", EightTricks, scSouth, {0, 0, 0, 7, -1}, 8, {"Pro001"}},
      {"the dealer leaves the partner's 7", SixToTheAce, scEast, {0, 0, -1, 7, -1}, -1, {"Pro001"}},
      {"partner 7, opponent 9, 8 is not enough",
       TopFive,
       scSouth,
       {0, 0, 0, 7, 9},
       -1,
       {"Pro001", "Pro035"}},
      {"partner 7, opponent 9, 10 competes",
       EightTricks,
       scSouth,
       {0, 0, 0, 7, 9},
       10,
       {"Pro001", "Pro036"}},
      {"the opponent's 8 is overbid by one", TopFive, scSouth, {0, 0, 0, -1, 8}, 9, {"Pro001"}},
      {"with the partner in, just above the opponent",
       EightTricks,
       scSouth,
       {0, 0, 0, 7, 8},
       9,
       {"Pro001"}},
      {"the dealer after three passes opens at 7",
       EightTricks,
       scEast,
       {0, 0, -1, -1, -1},
       7,
       {"Pro001"}},
      {"re-bid: 9 does not beat 9", SevenToTheAce, scNorth, {0, 7, 9, -1, -1}, -1, {"Pro001"}},
      {"re-bid over the partner's 8", SevenToTheAce, scNorth, {0, 7, -1, 8, -1}, 9, {"Pro001"}},
      {"thirteen tricks at most",
       "E: HA HK HQ HJ H10 H9 H8 H7 H6 H5 H4 H3 H2",
       scNorth,
       {},
       13,
       {"Pro001"}},
  };
  Variant63();
  for (const Case& c : cases) {
    m.FirstSeat = c.dealer;
    m.Bids = c.bids;
    EXPECT_EQ(BidEast(c.hand), c.bid) << c.what;
    EXPECT_EQ(Fired(), c.labels) << c.what;
  }
  m.Bids = {};
  tarneeb.PreferredTrump = {};
  EXPECT_EQ(BidEast(KingQueenFive), -1);
  EXPECT_EQ(tarneeb.PreferredTrump[scEast], SuitSpade) << "stored even on a pass";
}

TEST_F(Bidder, PreferredTrumpIsTheLongestSuitThenTheStrongest) {
  struct Case {
    const char* hand;
    int suit;
  };
  const Case cases[] = {
      {"E: C2 C3 C4 D2 D3 D4 D5 SA SK HA", SuitDiamond},
      // Equal length: more cards from the ten up.
      {"E: C2 C3 C4 C5 DJ D10 D2 D3 S2 H2", SuitDiamond},
      // Equal length and strength: keep the Ace on the side.
      {"E: CA C2 C3 C4 SK S2 S3 S4 D2 H2", SuitSpade},
      {"E: CK C2 C3 C4 SA S2 S3 S4 D2 H2", SuitClub},
      {"E: C2 C3 D2 D3 S2 S3 H2 H3", SuitClub},
  };
  for (const Case& c : cases) {
    test::DealHands(m, c.hand);
    tarneeb.PreferredTrump = {};
    EXPECT_EQ(ChoosePreferredTrump(m, tarneeb, AnalyseHand(m, scEast)), c.suit) << c.hand;
    EXPECT_EQ(tarneeb.PreferredTrump[scEast], c.suit) << c.hand;
  }
}

TEST(SideSuitValue, ValuesEachHoldingOutsideTheTrump) {
  struct Case {
    const char* hand;
    int value;
  };
  const Case cases[] = {
      {"E: CA CK CQ CJ C10", 5},   {"E: CA CK CQ CJ C10 C2 C3", 7},
      {"E: CA CK CQ", 3},          {"E: CA CK CQ C2 C3", 3},
      {"E: CA CK CQ C2 C3 C4", 5}, {"E: CA CK", 2},
      {"E: CA CQ C2", 2},          {"E: CA CQ", 1},
      {"E: CK CQ C2", 1},          {"E: CA C2", 1},
      {"E: CK CJ C10", 0},         {"E: CA DA HA", 3},
      {"E: SA SK SQ CA", 1},  // the trump suit is not a side suit
  };
  test::TestHost host;
  TAcgManager m{host};
  for (const Case& c : cases) {
    test::DealHands(m, c.hand);
    EXPECT_EQ(SideSuitValue(AnalyseHand(m, scEast), SuitSpade), c.value) << c.hand;
  }
}

TEST_F(Bidder, PositionCountsFromTheSeatAfterTheDealer) {
  m.FirstSeat = scSouth;
  EXPECT_EQ(BidPosition(m, scWest), 1);
  EXPECT_EQ(BidPosition(m, scNorth), 2);
  EXPECT_EQ(BidPosition(m, scEast), 3);
  EXPECT_EQ(BidPosition(m, scSouth), 4);
  m.Bids = {0, 8, -1, 0, 0};
  m.IsMulti = true;
  EXPECT_EQ(PartnerBid(m, scWest), 8);
  EXPECT_EQ(PartnerBid(m, scNorth), -1);
  m.IsMulti = false;
  EXPECT_EQ(PartnerBid(m, scWest), 0);
}

// Any hand and any state of the auction: a bid the table can take.
TEST_F(Bidder, EveryBidIsOneTheTableAccepts) {
  std::mt19937 random(7);
  std::string holders = test::DealtHolders;
  const int auctionBids[] = {0, -1, 7, 8, 9, 10, 11, 12, 13};
  for (int deal = 0; deal < 300; ++deal) {
    std::shuffle(holders.begin(), holders.end(), random);
    test::DealByHolders(m.Cards, holders);
    m.SetPlayedCount(0);
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      m.Is63 = false;
      m.IsMulti = deal % 2 == 0;
      m.RulesMode = deal % 3 == 0;
      m.TrumpSuit = static_cast<std::uint8_t>(1 + random() % 4);
      m.Scores[seat] = static_cast<int>(random() % 60) - 10;
      for (TAcgSeat other = scEast; other <= scNorth; ++other) m.Bids[other] = random() % 8;
      const int bid41 = ComputerBid(m, tarneeb, seat);
      const int lowest = m.Scores[seat] >= 40 ? 4 : m.Scores[seat] >= 30 ? 3 : 2;
      EXPECT_GE(bid41, lowest) << holders << " seat " << int(seat);
      EXPECT_LE(bid41, 13) << holders << " seat " << int(seat);

      m.Is63 = true;
      m.IsMulti = true;
      m.FirstSeat = static_cast<TAcgSeat>(1 + random() % 4);
      for (TAcgSeat other = scEast; other <= scNorth; ++other) {
        m.Bids[other] = auctionBids[random() % std::size(auctionBids)];
      }
      const int bid63 = ComputerBid(m, tarneeb, seat);
      if (bid63 != -1) {
        EXPECT_GE(bid63, 7) << holders << " seat " << int(seat);
        EXPECT_LE(bid63, 13) << holders << " seat " << int(seat);
        EXPECT_GT(bid63, m.GetMaxBid()) << holders << " seat " << int(seat);
      }
      EXPECT_NE(tarneeb.PreferredTrump[seat], 0);
    }
  }
}

}  // namespace
}  // namespace zelvar
