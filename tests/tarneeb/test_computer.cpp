#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/uAcgTarneebQueries.h"
#include "support/Hands.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "tarneeb/uAcgTarneebComputer.h"

namespace zelvar {
namespace {

using test::CardIndex;
using test::CardName;

const std::string Banner1 = "Play1---------------------------";

// Per seat East, South, West, North; index 0 unused.
using Seats = std::array<int, 5>;

// Sets the shared generator so that its next draw of range 2 gives the value; answers the state
// that one draw leaves.
std::uint32_t PinNextDraw(int value) {
  for (std::uint32_t state = 0;; ++state) {
    SetRandomState(state);
    if (Random(2) != value) continue;
    const std::uint32_t after = RandomState();
    SetRandomState(state);
    return after;
  }
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('|', start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Spades are trumps throughout; East is the seat that decides.
class TarneebPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    tarneeb.SetManager(&m);
    m.SetTypePlay(tpTarneeb);
  }

  // Hands as in Hands.h; tricks are earlier tricks of the deal, "|" between them.
  void Start(const std::string& hands, const std::string& tricks = "", bool multi = false) {
    m.IsMulti = multi;
    test::DealHands(m, hands);
    for (const std::string& trick : Split(tricks)) test::RecordTrick(m, trick);
    m.TrumpSuit = SuitSpade;
    m.LevelDraw = ldPlay;
    m.CurrentSeat = scEast;
    m.AllLog.clear();
    m.ComputerLog.clear();
  }

  TAcgTarneebDecision Decide() { return BuildTarneebDecision(m, scEast); }

  test::TestHost host;
  TAcgManager m{host};
  TAcgTarneeb tarneeb;
};

// --- The lead

struct LeadCase {
  std::string rule;
  std::string card;
  std::string hands;
  std::string tricks = "";
  bool multi = false;
  Seats bids{0, 3, 3, 3, 3};
  Seats taken{};
  Seats scores{};
  int draw = -1;  // the draw of range 2 the lead makes, -1 for none
  // The computer log between the banner and the label.
  std::vector<std::string> notes = {};
};

TEST_F(TarneebPlayer, LeadRulesPickTheirCards) {
  const std::string bigBid = "ضمان اكثر من خمسة";
  const std::string noTrumpLead = "لا يوجد لعب طرنيب";
  const std::string fewest = "لعب اقل عدد";
  const std::string ownBigBid = "اللعب انا ضمن خمسة";
  const std::string partnerLed = "اول لعبة لعبها الشريك";
  const std::string others = " S: S2 C3 D5 H2 W: S3 C4 D6 H3 N: S4 C6 D7 H4";
  const std::string clubsLedByWest = "W: C2 N: C3 E: C4 S: C5";
  const std::string westVoidInDiamonds = "N: D2 E: D3 S: D5 W: C2";
  const std::string westVoidInHearts = "N: H2 E: H3 S: H4 W: C3";
  const std::string followed = "N: C2 E: C3 S: C4 W: C5";
  const std::string westHands = " S: S2 C6 D6 H4 W: S3 C7 H5 N: S4 C8 D7 H6";
  const std::string mid = " S: S2 C7 D5 H2 W: S3 C8 D6 H4 N: S6 C10 D8 H5";
  const Seats eastFive{0, 5, 3, 3, 3};
  const Seats westFive{0, 3, 3, 5, 3};
  const Seats eastOne{0, 1, 0, 0, 0};
  const LeadCase cases[] = {
      // The opening lead of the deal.
      {.rule = "Cr0001",
       .card = "SQ",
       .hands = "E: SA SK SQ S7 S5 C2 C9 D4 H3 S: S2 C3 D5 H4 W: S3 C4 D6 H5 N: S4 C5 D7 H6",
       .bids = eastFive,
       .notes = {"Play 1", bigBid}},
      {.rule = "Cr0001",  // the partner is one bid from the match: no reasoning about it
       .card = "SK",
       .hands = "E: SA SK S9 C2 C9 D4 H8" + others,
       .multi = true,
       .bids = eastFive,
       .scores = {0, 0, 0, 38, 0},
       .notes = {"Play 1", "Big 5 > "}},
      {.rule = "Cr0003",
       .card = "SA",
       .hands = "E: SA SQ S9 S8 S6 S5 C2 D4 H3 S: S2 C3 W: S3 D5 N: S4 H4",
       .bids = {0, 6, 3, 3, 3},
       .notes = {"Play 1", bigBid}},
      {.rule = "Cr0004",
       .card = "S9",
       .hands = "E: SK SQ SJ S9 S8 S6 C2 D4 H3 S: S2 C3 W: S3 D5 N: S4 H4",
       .bids = eastFive,
       .notes = {"Play 1", bigBid}},
      {.rule = "Cr0005",
       .card = "DA",
       .hands = "E: S5 S6 S7 C2 C5 C8 C10 DA D4 H6 H7 H9" + others,
       .bids = eastFive,
       .notes = {"Play 1", bigBid, noTrumpLead}},
      {.rule = "Cr0006",
       .card = "D4",
       .hands = "E: S5 S6 S7 C2 C5 C8 C10 D9 D4 H6 H7 H9" + others,
       .bids = eastFive,
       .notes = {"Play 1", bigBid, noTrumpLead}},
      {.rule = "Cr0008",  // the partner chases a bid of six: the long suit from its top run
       .card = "CQ",
       .hands = "E: S5 S6 C2 C5 CQ CK CA D4 H6" + others,
       .multi = true,
       .bids = {0, 3, 3, 6, 3},
       .notes = {"Play 1", "Copartner: 6", "Copartner: 6"}},
      {.rule = "Cr0011",  // void in hearts: the highest of the shortest suit held
       .card = "DJ",
       .hands = "E: S5 S6 C2 C5 C8 C10 D4 D9 DJ" + others,
       .notes = {"Play 1", fewest}},
      {.rule = "Cr0010",
       .card = "D9",
       .hands = "E: S5 S6 C2 C5 C8 C10 DA D4 D9 H5 H7 H8 H10" + others,
       .notes = {"Play 1", fewest}},
      {.rule = "Cr0012",  // a singleton King has nothing below its run
       .card = "DK",
       .hands = "E: S5 S6 C2 C5 C8 C10 DK H5 H7 H8" + others,
       .notes = {"Play 1", fewest}},

      // Later leads: helping a partner who needs tricks.
      {.rule = "Cr0077",
       .card = "D4",
       .hands = "E: S7 S8 C5 C9 D4 D9 H3 H8" + westHands,
       .tricks = westVoidInDiamonds,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 2", "k1: 2"}},
      {.rule = "Cr0078",
       .card = "H7",
       .hands = "E: S7 S8 C5 C9 H7 H8 S: S2 C6 D6 H5 W: S3 C7 N: S4 C8 D7 H6",
       .tricks = westVoidInDiamonds + "|" + westVoidInHearts,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 2", "k1: 2", "k2: 4"}},
      {.rule = "Cr0079",
       .card = "CQ",
       .hands = "E: S7 S8 C9 CJ CQ D4 H3" + westHands,
       .tricks = clubsLedByWest,
       .multi = true,
       .bids = westFive,
       .draw = 1,
       .notes = {"Copartner: 5", "k0: 0", "k3: 1"}},
      {.rule = "Cr0079",
       .card = "C9",
       .hands = "E: S7 S8 C9 CJ CQ D4 H3" + westHands,
       .tricks = clubsLedByWest,
       .multi = true,
       .bids = westFive,
       .draw = 0,
       .notes = {"Copartner: 5", "k0: 0", "k3: 1"}},
      {.rule = "Cr0080",
       .card = "CQ",
       .hands = "E: S7 S8 CQ CK D4 H3" + westHands,
       .tricks = clubsLedByWest,
       .multi = true,
       .bids = westFive,
       .draw = 0,
       .notes = {"Copartner: 5", "k0: 0", "k3: 1"}},
      {.rule = "Cr0122",
       .card = "D9",
       .hands = "E: S7 S8 C6 C9 CJ CQ D4 D9 DJ H3 H6 H8 H10" + mid,
       .tricks = followed,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 0"}},
      {.rule = "Cr0130",
       .card = "DJ",
       .hands = "E: S7 S8 C6 C9 CJ CQ DJ DQ H3 H6 H8 H10" + mid,
       .tricks = followed,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 0"}},
      {.rule = "Cr0088",
       .card = "SK",
       .hands = "E: SK S9 S8" + mid,
       .tricks = followed,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 0"}},
      {.rule = "Cr0089",
       .card = "S9",
       .hands = "E: SA S9 S8" + mid,
       .tricks = followed,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 0"}},
      {.rule = "Cr0090",
       .card = "SK",
       .hands = "E: SA SK" + mid,
       .tricks = followed,
       .multi = true,
       .bids = westFive,
       .notes = {"Copartner: 5", "k0: 0"}},

      // Later leads for the seat's own bid of five or more.
      // South ruffed East's club lead, and the ruff follows the led card in the pile: draw
      // trumps with the top trump.
      {.rule = "Cr0137",
       .card = "SA",
       .hands = "E: SA S9 C5 D4 H8 S: S3 C6 D5 H5 W: S4 C7 D6 H6 N: S5 C8 D7 H7",
       .tricks = "E: C2 S: S2 W: C3 N: C4",
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid, "Copartner: 3"}},
      {.rule = "Cr0138",  // the Ace is still out
       .card = "S9",
       .hands = "E: SK S9 S8 C5 D4 H8 S: S3 C6 D5 H5 W: S4 C7 D6 H6 N: SA C8 D7 H7",
       .tricks = "E: C2 S: S2 W: C3 N: C4",
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid, "Copartner: 3"}},
      {.rule = "Cr0081",
       .card = "SA",
       .hands = "E: SA SK SQ S4 C5 D4 H8 S: C6 D5 W: S5 S7 C7 D6 H6 N: S8 C8 D7 H7",
       .tricks = "W: S2 N: S3 E: S6 S: H2",
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid}},
      {.rule = "Cr0082",
       .card = "SA",
       .hands = "E: SA SK S4 C5 D4 H8 S: C6 D5 W: S5 S7 C7 D6 H6 N: C8 D7 H7",
       .tricks = "W: S2 N: H2 E: S6 S: H3",
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid}},
      {.rule = "Cr0083",
       .card = "HA",
       .hands = "E: S4 S5 C6 D4 HA HK HQ S: S2 C7 D5 H2 W: S3 C8 D6 H3 N: S6 C9 D7 H4",
       .tricks = followed,
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid}},
      {.rule = "Cr0118",
       .card = "D7",
       .hands = "E: S4 S5 C6 C9 D7 H7 H9 H10" + mid,
       .tricks = followed,
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid}},
      {.rule = "Cr0084",  // the shortest side suit is a void, so the shortest one held
       .card = "C9",
       .hands = "E: S4 S5 C6 C9 H7 H9 H10" + mid,
       .tricks = followed,
       .multi = true,
       .bids = eastFive,
       .taken = eastOne,
       .notes = {"Copartner: 3", ownBigBid}},

      // Later partnership leads.
      {.rule = "Cr0093",
       .card = "D4",
       .hands = "E: S7 S8 C5 C9 D4 D9 H3 H8" + westHands,
       .tricks = westVoidInDiamonds,
       .multi = true,
       .notes = {"Copartner: 3", "k0: 2"}},
      {.rule = "Cr0094",
       .card = "H7",
       .hands = "E: S7 S8 C5 C9 H7 H8 S: S2 C6 D6 H5 W: S3 C7 N: S4 C8 D7 H6",
       .tricks = westVoidInDiamonds + "|" + westVoidInHearts,
       .multi = true,
       .notes = {"Copartner: 3", "k0: 2", "k2: 4"}},
      {.rule = "Cr0095",
       .card = "CQ",
       .hands = "E: S7 S8 C9 CJ CQ D4 H3" + westHands,
       .tricks = clubsLedByWest,
       .multi = true,
       .draw = 1,
       .notes = {"Copartner: 3", "k0: 0", partnerLed, "k3: 1"}},
      {.rule = "Cr0095",
       .card = "C9",
       .hands = "E: S7 S8 C9 CJ CQ D4 H3" + westHands,
       .tricks = clubsLedByWest,
       .multi = true,
       .draw = 0,
       .notes = {"Copartner: 3", "k0: 0", partnerLed, "k3: 1"}},
      {.rule = "Cr0096",
       .card = "CQ",
       .hands = "E: S7 S8 CQ CK D4 H3" + westHands,
       .tricks = clubsLedByWest,
       .multi = true,
       .draw = 0,
       .notes = {"Copartner: 3", "k0: 0", partnerLed, "k3: 1"}},
      {.rule = "Cr0085",  // both opponents are out of hearts
       .card = "HA",
       .hands = "E: S7 S8 C9 D4 HA HK HQ S: S2 C6 D6 W: S3 C7 D5 H5 N: S4 C8 D7",
       .tricks = "W: H2 N: C2 E: H3 S: D2",
       .multi = true,
       .notes = {"Copartner: 3", "k0: 0"}},
      {.rule = "Cr0086",
       .card = "C9",
       .hands = "E: S4 S5 C6 C9 CJ D7 D9 DJ DQ H5 H7 H9 H10 S: S2 C7 D6 H2 W: S3 C8 D8 H3 "
                "N: S6 C10 D10 H4",
       .tricks = "E: D2 S: D3 W: D4 N: D5",
       .multi = true,
       .notes = {"Copartner: 3", "k0: 0"}},
      {.rule = "Cr0133",  // South is out of clubs, so the next shortest suit
       .card = "D9",
       .hands = "E: S4 S5 S6 S7 C6 CJ D7 D9 DJ H5 H7 H9 H10 S: S2 D6 H3 W: S3 C7 D8 H4 "
                "N: S8 C8 D10 H6",
       .tricks = "W: C2 N: C3 E: C4 S: H2",
       .multi = true,
       .notes = {"Copartner: 3", "k0: 0"}},
      {.rule = "Cr0139",  // the next shortest suit is the trump: a suit no opponent led
       .card = "H7",
       .hands = "E: S4 C6 CJ D7 D9 DJ H5 H7 H9 H10 S: S2 D6 H3 W: S3 C7 D8 H4 N: S8 C8 D10 H6",
       .tricks = "W: C2 N: C3 E: C4 S: H2",
       .multi = true,
       .notes = {"Copartner: 3", "k0: 0"}},
      {.rule = "Cr0136",  // South has led the shortest suit
       .card = "CJ",
       .hands = "E: S4 S5 S6 C9 CJ D7 D9 DJ H5 H7 H9 H10 S: S2 C6 D6 H2 W: S3 C7 D8 H3 "
                "N: S7 C8 D10 H4",
       .tricks = "S: C2 W: C3 N: C4 E: C5",
       .multi = true,
       .notes = {"Copartner: 3", "k0: 0"}},
      {.rule = "Cr0087",
       .card = "D7",
       .hands = "E: S4 S5 S6 D7 D9 DJ H5 H7 H9 H10 S: S2 C6 D6 H2 W: S3 C7 D8 H3 "
                "N: S7 C8 D10 H4",
       .tricks = "S: D2 W: D3 N: D4 E: D5",
       .multi = true,
       .notes = {"Copartner: 3", "k0: 0"}},
  };
  for (const LeadCase& c : cases) {
    SCOPED_TRACE(c.rule + " " + c.hands);
    Start(c.hands, c.tricks, c.multi);
    m.Bids = c.bids;
    m.Taken = c.taken;
    m.Scores = c.scores;
    const std::uint32_t before = c.draw < 0 ? RandomState() : 0;
    const std::uint32_t after = c.draw < 0 ? before : PinNextDraw(c.draw);
    TAcgTarneebDecision d = Decide();
    const int card = PlayFirst(d);
    EXPECT_EQ(CardName(card), c.card);
    ASSERT_GT(card, 0);
    EXPECT_EQ(m.Cards[card].State, scEast);
    std::vector<std::string> log = {Banner1};
    log.insert(log.end(), c.notes.begin(), c.notes.end());
    log.push_back(c.rule);
    EXPECT_EQ(m.ComputerLog, log);
    EXPECT_EQ(RandomState(), after) << "one draw of range 2 where the rule draws, else none";
  }
}

// --- Second, third and fourth hand. East decides; North led for the second hand, West (the
// partner) for the third, South for the fourth. Spades are trumps.

struct FollowCase {
  std::string rule;
  std::string card;
  std::string hands;
  std::string centre;  // in order of play
  std::string tricks = "";
  bool multi = false;
  Seats bids{0, 3, 3, 3, 3};
  Seats taken{};
  bool is63 = false;
  std::vector<std::string> notes = {};  // lines the log must hold before the label
};

TEST_F(TarneebPlayer, FollowingRulesPickTheirCards) {
  const std::string rest = " S: C7 C10 W: C8 CJ N: C9 CQ";
  const FollowCase cases[] = {
      // Second hand, the led suit unplayed this deal, East's bid of five still open.
      {.rule = "Cr0126",
       .card = "HQ",
       .hands = "E: HA HQ C2 S5 N: H10 H2" + rest,
       .centre = "N: H10",
       .bids = {0, 5, 3, 3, 3},
       .notes = {"Not Play Card Never", "Bif > 5", "S : 13"}},
      {.rule = "Cr0014",
       .card = "HA",
       .hands = "E: HA HQ C2 S5 N: HK H2" + rest,
       .centre = "N: HK",
       .bids = {0, 5, 3, 3, 3}},
      // Without a big bid: the run's bottom card when it beats the lead, else the lowest.
      {.rule = "Cr0013",
       .card = "HQ",
       .hands = "E: HK HQ H4 S5 N: HJ H2" + rest,
       .centre = "N: HJ",
       .notes = {"Not Play Card Never"}},
      {.rule = "Cr0114",
       .card = "H4",
       .hands = "E: HK HQ H4 S5 N: HA H2" + rest,
       .centre = "N: HA"},
      // Trumps were played before: a trump lead is followed low, or the fallback card.
      {.rule = "Cr0065",
       .card = "S4",
       .hands = "E: S4 S9 C2 H5 N: S10 H2" + rest,
       .centre = "N: S10",
       .tricks = "N: S2 E: S3 S: S6 W: S7",
       .notes = {"Play 2", "Play Now"}},
      {.rule = "Cr0066",
       .card = "H5",
       .hands = "E: C2 H5 H9 N: S10 H2" + rest,
       .centre = "N: S10",
       .tricks = "N: S2 E: S3 S: S6 W: S7"},
      // The 63 declarer's side: the seat's own contract is open, so it tries to win the trick.
      {.rule = "Cr0067",
       .card = "DA",
       .hands = "E: DA D3 C2 S5 N: DK H2" + rest,
       .centre = "N: DK",
       .tricks = "N: D2 E: D4 S: D5 W: D6",
       .multi = true,
       .bids = {0, 8, 0, 0, 0},
       .is63 = true},
      // Third hand: the partner's trump leads the trick; the seat follows low.
      {.rule = "Cr0027",
       .card = "S4",
       .hands = "E: S4 S9 C2 H5 W: S8 N: S2" + rest,
       .centre = "W: S8 N: S2",
       .multi = true},
      // The partner's side-suit card wins; the seat cannot follow.
      {.rule = "Cr0123",
       .card = "D3",
       .hands = "E: S4 S9 D3 W: HK N: H2 S: HA" + rest,
       .centre = "W: HK N: H2",
       .multi = true},
      {.rule = "Cr0125",
       .card = "S4",
       .hands = "E: S4 S9 D3 W: HQ N: H2 S: HA HK" + rest,
       .centre = "W: HQ N: H2",
       .multi = true},
      {.rule = "Cr0124",
       .card = "S9",
       .hands = "E: S4 S9 D3 W: HQ N: H2 S: HA HK" + rest,
       .centre = "W: HQ N: H2",
       .multi = true,
       .bids = {0, 3, 3, 5, 3}},
      // Fourth hand in a partnership: the partner wins a side suit the seat cannot follow.
      {.rule = "Cr0055",
       .card = "S4",
       .hands = "E: S4 S9 H5 S: C2 W: CA N: C3" + rest,
       .centre = "S: C2 W: CA N: C3",
       .multi = true,
       .notes = {"Play Only", "Play for 2"}},
      {.rule = "Cr0121",
       .card = "H5",
       .hands = "E: S4 S9 H5 S: C2 W: CA N: C3" + rest,
       .centre = "S: C2 W: CA N: C3",
       .multi = true,
       .bids = {0, 3, 3, 5, 3},
       .notes = {"Play to Paly"}},
      // An opponent has trumped a side suit: by rank number, the lowest card above the trump.
      {.rule = "Cr0060",
       .card = "D9",
       .hands = "E: D3 D9 H5 S: D5 W: D6 N: S7" + rest,
       .centre = "S: D5 W: D6 N: S7"},
      {.rule = "Cr0047",
       .card = "D3",
       .hands = "E: D3 D4 H5 S: D5 W: D6 N: S7" + rest,
       .centre = "S: D5 W: D6 N: S7"},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.rule + " " + c.hands);
    Start(c.hands, c.tricks, c.multi);
    m.Is63 = c.is63;
    m.Bids = c.bids;
    m.Taken = c.taken;
    test::PlayToCentre(m, c.centre);
    const std::uint32_t before = RandomState();
    TAcgTarneebDecision d = Decide();
    const int card = d.OnTable == 1 ? PlaySecond(d) : d.OnTable == 2 ? PlayThird(d) : PlayFourth(d);
    EXPECT_EQ(CardName(card), c.card);
    ASSERT_FALSE(m.ComputerLog.empty());
    EXPECT_EQ(m.ComputerLog.back(), c.rule);
    for (const std::string& note : c.notes) {
      EXPECT_NE(std::find(m.ComputerLog.begin(), m.ComputerLog.end(), note), m.ComputerLog.end())
          << note;
    }
    EXPECT_EQ(RandomState(), before) << "the following positions draw nothing";
  }
}

TEST_F(TarneebPlayer, LeadsTheChosenCardAndTheDriverPausesAfterTheRefresh) {
  Start("E: S5 S6 C2 C5 C8 C10 DK H5 H7 H8 S: S2 C3 D5 H2 W: S3 C4 D6 H3 N: S4 C6 D7 H4");
  host.HoldSteps = true;
  m.Turns().PlayOn();
  EXPECT_EQ(m.Cards[CardIndex("DK")].State, scCenterEast);
  EXPECT_EQ(m.CurrentSeat, scSouth);
  EXPECT_EQ(m.ComputerLog.back(), "Cr0012");
  EXPECT_EQ(m.AllLog.back(), "Ma0015");  // the table is redrawn, then the game pauses
  EXPECT_EQ(host.PauseCount, 1);
  EXPECT_EQ(host.PausedMilliseconds, 8 * m.TimerAnimations());
}

// --- The fallback of the card choice

TEST_F(TarneebPlayer, WithoutARuleTheSeatPlaysItsLastCardOfTheLedSuitOrOfItsHand) {
  struct Case {
    const char* hands;
    const char* tricks;
    const char* centre;
    const char* played;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // Tarneeb 41 has no rule for a later lead: the highest Heart, else the highest Spade.
      {"E: C2 D5 S9 H3 HJ S: S2", "N: C3 E: C4 S: C5 W: C6", "", "HJ", {Banner1, "Not Found"}},
      {"E: C2 D5 S9 S: S2", "N: C3 E: C4 S: C5 W: C6", "", "S9", {Banner1, "Not Found"}},
      // Nothing but trumps has no opening rule either.
      {"E: S2 S5 S: S3", "", "", "S5", {Banner1, "Play 1", "لعب اقل عدد", "Not Found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hands) + " / " + c.centre);
    Start(c.hands, c.tricks);
    test::PlayToCentre(m, c.centre);
    EXPECT_EQ(ChooseTarneebCard(m, scEast), CardIndex(c.played));
    EXPECT_EQ(m.ComputerLog, c.log);
  }
}

TEST_F(TarneebPlayer, AnEmptyHandFindsNothing) {
  Start("S: C2 W: C3");
  EXPECT_EQ(ChooseTarneebCard(m, scEast), -1);
  EXPECT_EQ(m.ComputerLog.back(), "-1");
}

// --- Helpers

TEST_F(TarneebPlayer, FallbackCardDiscardsFromASideSuit) {
  struct Case {
    const char* hands;
    const char* card;
    bool firstSideCard;  // logged "Cr0140"
  };
  const Case cases[] = {
      // Trumps still out: the shortest side suit another hand holds.
      {"E: S2 C5 C9 D7 H4 H8 S: S3 C2 D2 H2", "D7", false},
      // No trump in hand: the longest side suit.
      {"E: C5 C9 D7 H4 H8 H9 S: S3 C2 D2 H2", "H4", false},
      // Trumps and a suit no other hand holds.
      {"E: S2 H5 S: S3", "H5", true},
      {"E: S2 S9 S: S3 C2", "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hands);
    Start(c.hands);
    TAcgTarneebDecision d = Decide();
    EXPECT_EQ(CardName(FallbackCard(d)), c.card);
    EXPECT_EQ(m.ComputerLog,
              c.firstSideCard ? std::vector<std::string>{"Cr0140"} : std::vector<std::string>{});
  }
}

TEST_F(TarneebPlayer, ShortSideSuitSkipsTrumpsAndSuitsBothOpponentsLack) {
  struct Case {
    const char* hands;
    const char* tricks;
    bool emptyAllowed;
    int suit;
  };
  const Case cases[] = {
      {"E: S2 C5 C9 D7 D8 H4 H8", "", false, SuitClub},  // a tie goes to the lower suit
      {"E: S2 C5 C9 H4 H8", "", true, SuitDiamond},
      {"E: S2 C5 C9 H4 H8", "", false, SuitClub},
      {"E: S5 C5 D7 D8 H4 H8 H9", "W: C2 N: H2 E: C3 S: H3", false, SuitDiamond},
      {"E: S5 C5 D7 D8 H4 H8 H9", "W: C2 N: H2 E: C3 S: C4", false, SuitClub},
      {"E: S2 S5", "", true, SuitClub},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hands) + " / " + c.tricks);
    Start(c.hands, c.tricks);
    EXPECT_EQ(ShortSideSuit(Decide(), c.emptyAllowed), c.suit);
  }
}

TEST_F(TarneebPlayer, OpponentsVoidCountLeavesThePartnerOut) {
  Start("E: S9", "W: S2 N: H2 E: S6 S: H3|N: D2 E: D3 S: D4 W: C2|W: C3 N: C4 E: C5 S: H4");
  const TAcgTarneebDecision d = Decide();
  EXPECT_EQ(OpponentsVoidCount(d, SuitSpade), 2);
  EXPECT_EQ(OpponentsVoidCount(d, SuitDiamond), 0);
  EXPECT_EQ(OpponentsVoidCount(d, SuitClub), 1);
  EXPECT_EQ(OpponentsVoidCount(d, 0), 0);
}

TEST_F(TarneebPlayer, HighestTrumpInTrickIsTheBestTrumpInTheCentre) {
  Start("E: S9 C2");
  test::PlayToCentre(m, "S: HA W: S4 N: SQ");
  EXPECT_EQ(CardName(HighestTrumpInTrick(Decide())), "SQ");
  Start("E: S9 C2");
  test::PlayToCentre(m, "S: HA W: H4");
  EXPECT_EQ(HighestTrumpInTrick(Decide()), 0);
}

// --- The Tarneeb queries

TEST_F(TarneebPlayer, CountTopCardsIsTheRunFromTheAceDown) {
  struct Case {
    const char* hands;
    const char* tricks;
    int suit;
    int count;
  };
  const Case cases[] = {
      {"E: SA SK SJ", "", SuitSpade, 2},
      {"E: SK SQ SJ", "", SuitSpade, 0},
      {"E: SK C2", "S: SA W: C3 N: C4 E: C5", SuitSpade, 0},  // a played Ace still counts
      {"E: HA HK HQ HJ H10 H2", "", SuitHeart, 5},
      {"E: HA", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hands);
    Start(c.hands, c.tricks);
    EXPECT_EQ(CountTopCards(m, scEast, c.suit), c.count);
  }
}

TEST_F(TarneebPlayer, CountHigherInOtherHandsIgnoresOwnCentreAndPlayedCards) {
  Start("E: HK S: HA H9 W: H10 N: H2", "S: H3 W: H4 N: H5 E: H6");
  test::PlayToCentre(m, "N: HQ");
  EXPECT_EQ(CountHigherInOtherHands(m, scEast, SuitHeart, RankOfNumber(CardIndex("H9"))), 2);
  EXPECT_EQ(CountHigherInOtherHands(m, scSouth, SuitHeart, RankOfNumber(CardIndex("H9"))), 2);
  EXPECT_EQ(CountHigherInOtherHands(m, scEast, SuitHeart, RankAce), 0);
  EXPECT_EQ(CountHigherInOtherHands(m, 0, SuitHeart, RankTwo), 0);
}

TEST_F(TarneebPlayer, BestTopCardsSuitTakesTheLongestSideSuitRun) {
  const std::pair<const char*, int> cases[] = {
      {"E: CA CK DA DK SA SK SQ", SuitClub},  // a tie goes to the lower suit
      {"E: CA DA DK DQ H2", SuitDiamond},
      {"E: SA SK SQ CA", SuitClub},  // trumps never count
      {"E: CK SA HQ", 0},
  };
  for (const auto& [hands, suit] : cases) {
    Start(hands);
    EXPECT_EQ(BestTopCardsSuit(m, scEast), suit) << hands;
  }
}

TEST_F(TarneebPlayer, PartnerNeedsTricksInPartnershipsOnly) {
  struct Case {
    bool multi;
    Seats bids;
    int westTaken;
    int westScore;
    bool needs;
    bool reasons;  // logs the partner's bid and tricks
  };
  const Case cases[] = {
      {false, {0, 3, 3, 6, 3}, 0, 0, false, false},
      {true, {0, 3, 3, 5, 3}, 2, 0, true, true},
      {true, {0, 3, 3, 5, 3}, 5, 0, false, true},  // the partner has made it
      {true, {0, 3, 3, 4, 3}, 0, 0, false, true},
      {true, {0, 5, 3, 6, 3}, 0, 0, false, true},   // the seat's own big bid comes first
      {true, {0, 5, 3, 3, 3}, 0, 38, true, false},  // three more points win the partner the match
      {true, {0, 3, 3, -1, 3}, 0, 41, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "West bid " << c.bids[scWest] << " score " << c.westScore);
    Start("E: C2", "", c.multi);
    m.Bids = c.bids;
    m.Taken[scWest] = c.westTaken;
    m.Scores[scWest] = c.westScore;
    EXPECT_EQ(PartnerNeedsTricks(m, scEast), c.needs);
    const std::vector<std::string> reasons = {"Copartner: " + std::to_string(c.bids[scWest]),
                                              "Now: " + std::to_string(c.westTaken)};
    const std::vector<std::string> none;
    EXPECT_EQ(m.ComputerLog, c.reasons ? std::vector<std::string>{reasons[0]} : none);
    EXPECT_EQ(m.AllLog, c.reasons ? reasons : none);
  }
}

// The three entries that follow each side-suit lead of the seat in the played pile, in pile order,
// whichever trick they belong to.
TEST_F(TarneebPlayer, WasLeadTrumpedReadsTheThreeEntriesAfterEachSideSuitLead) {
  struct Case {
    const char* tricks;
    bool multi;
    bool trumped;
  };
  const Case cases[] = {
      {"E: C2 S: C3 W: S2 N: C4", false, true},
      {"E: C2 S: C3 W: S2 N: C4", true, false},  // the partner needs tricks
      // The ruff lies before the led card in pile order.
      {"E: H2 S: S2 W: H3 N: H4", false, false},
      // The led Ace lies last of its trick, the next trick's trumps right after it.
      {"E: HA S: H2 W: H3 N: H4|S: S2 W: S3 N: S4 E: S5", false, true},
      {"E: S5 S: S2 W: S3 N: S4", false, false},  // a trump lead
      {"S: H2 W: H3 N: H4 E: S2", false, false},  // another seat's lead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tricks);
    Start("E: D2", c.tricks, c.multi);
    m.Bids = {0, 3, 3, 5, 3};
    EXPECT_EQ(WasLeadTrumped(m, scEast), c.trumped);
  }
}

}  // namespace
}  // namespace zelvar
