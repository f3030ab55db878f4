/*
 * Tests the Trex computer players. Each case lays out a position: the hands, the tricks already
 * collected, the cards in the centre and the layout. It then asks the dispatcher ChooseTrexCard
 * for the seat to play and checks the card, the rule label last written to the computer log, the
 * banner for the seat's place in the trick and the card's legality. Rules that depend on the level
 * are checked with PinDraws, which picks a generator state whose draws pass or fail as listed and
 * shows how many draws were made. The last tests check that a built TAcgTrickDecision answers
 * exactly as the standalone card queries do, both over simulated matches and on piles whose
 * entries are out of card order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "sim/uSimRunner.h"
#include "support/Hands.h"
#include "support/TestHost.h"
#include "trex/uAcgTricks.h"
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {
namespace {

using test::CardIndex;
using test::CardName;

// A table seen by the seat to play: the hands, the tricks collected this deal (each written in
// order of play) and the trick in the centre. East leads unless the centre says otherwise.
struct Position {
  // Shown by SCOPED_TRACE, so a failing case names itself.
  const char* Why;
  // Seat-tagged cards, for example "E: C2 H5 S: C4"; seats left out hold nothing.
  const char* Hands;
  // Each trick is recorded as collected, in the order written; the first seat named is the one
  // that led it.
  std::vector<const char*> Tricks = {};
  // Cards already in the centre; the seat after the last of them is the one to play.
  const char* Centre = "";
  // The Trex layout: the cards laid, and whether the first round is over.
  const char* Laid = "";
  bool LaterRound = false;
  // Sets FirstSeat, which the Heart King cases read as the seat that owns the deal.
  TAcgSeat Owner = scEast;
  bool Company = false;
  // Level 5 never draws from the generator; the level tests below pin it instead.
  int Level = 5;
  // Either a player's rule label, or Pc0001 / Not Found for the dispatcher's fallbacks, which
  // ExpectChoice looks for in a different log.
  const char* Label = "";
  const char* Card = "";
};

class TrexPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomState(0);
    tricks.SetManager(&m);
    m.SetTypePlay(tpTrex);
  }

  // Lays the position out and returns the seat to play.
  TAcgSeat Lay(TAcgStatePlay kingdom, const Position& p) {
    // The position is built in a fixed order: hands first, then collected tricks, then the centre,
    // and then the laid layout cards are switched to the tricks state.
    test::DealHands(m, p.Hands);
    for (const char* trick : p.Tricks) test::RecordTrick(m, trick);
    test::PlayToCentre(m, p.Centre);
    std::istringstream laid(p.Laid);
    for (std::string card; laid >> card;) m.Cards[CardIndex(card)].State = scTricks;
    // A played count of 1 is what marks the layout's first round as over.
    if (p.LaterRound) m.SetPlayedCount(1);
    const auto centre = test::ParseSeatCards(p.Centre);
    // For example, a centre of "E: C5 S: C7" makes West the seat to play; an empty centre leaves
    // the lead with East.
    const TAcgSeat seat = centre.empty() ? TAcgSeat{scEast} : NextPlayer(centre.back().first);
    m.SetStatePlay(kingdom);
    m.FirstSeat = p.Owner;
    m.IsMulti = p.Company;
    m.SetLevel(p.Level);
    m.LevelDraw = ldPlay;
    m.CurrentSeat = seat;
    // Both logs are emptied so that every label checked afterwards comes from this one choice.
    m.AllLog.clear();
    m.ComputerLog.clear();
    return seat;
  }

  // The dispatcher's card for the position, checked for the label that chose it, the banner of
  // the seat's place in the trick and the legality of the card.
  void ExpectChoice(TAcgStatePlay kingdom, const Position& p) {
    SCOPED_TRACE(p.Why);
    const TAcgSeat seat = Lay(kingdom, p);
    // Counted before the choice. One card in the centre means the seat plays second, so the banner
    // expected is PositionBanner(2).
    const int onTable = static_cast<int>(test::ParseSeatCards(p.Centre).size());
    const int card = ChooseTrexCard(m, seat);
    EXPECT_EQ(CardName(card), p.Card);
    // The dispatcher's fallbacks write to the full log only; the players' labels are important.
    const std::string_view label = p.Label;
    // These two labels must show up in the full log and never in the computer log; any other label
    // must be the last line of the computer log.
    if (label == "Pc0001" || label == "Not Found") {
      EXPECT_TRUE(InLog(m.AllLog, label));
      EXPECT_FALSE(InLog(m.ComputerLog, label));
    } else {
      ASSERT_FALSE(m.ComputerLog.empty());
      EXPECT_EQ(m.ComputerLog.back(), label);
    }
    // Layout choices are not checked against a trick-position banner.
    if (kingdom != spTrex) {
      EXPECT_EQ(m.ComputerLog[0], PositionBanner(onTable + 1));
    }
    // Card -1 counts as well: the empty-hand layout case expects it to be legal.
    EXPECT_TRUE(IsLegal(m, card, seat)) << CardName(card);
  }

  bool InLog(const TAcgLog& log, std::string_view line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  // Declared before m, which binds to it in its initialiser.
  test::TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
};

// The player asked with the strength tests drawing as given: the generator is pinned to a state
// whose next draws of range 5 pass (2) or fail in that order. Returns the state those draws
// leave, so that a test sees the player drew exactly that often.
std::uint32_t PinDraws(const std::vector<bool>& passes) {
  // Tries the states 1, 2, 3 and so on until one gives the listed pass/fail sequence for range-5
  // draws, with a pass being a draw of 2. With an empty list, state 1 is taken at once.
  for (std::uint32_t state = 1;; ++state) {
    SetRandomState(state);
    bool match = true;
    for (const bool pass : passes) match = match && (RandomStirred(5) == 2) == pass;
    if (!match) continue;
    // The state after the draws is read before the generator is rewound, so the player under test
    // makes the same draws and must end on this value.
    const std::uint32_t after = RandomState();
    SetRandomState(state);
    return after;
  }
}

// --- Heart King

TEST_F(TrexPlayers, HeartKingLeads) {
  // East to play each time. The cases fall into first-trick leads, partnership leads where the
  // partner owns the deal or has opened a suit, leads against an opponent's deal, and later leads
  // alone. Each Why names the rule that the expected label stands for.
  const Position cases[] = {
      {.Why = "first trick with the king: the bottom of the top run of the shortest side suit",
       .Hands = "E: C2 C3 D5 D6 D7 S9 S10 HK S: C4 D2 S2 H2 W: C5 D3 S3 H3 N: C6 D4 S4 H4",
       .Label = "Ki0001",
       .Card = "S9"},
      {.Why = "first trick, the ace and three hearts: the lowest heart",
       .Hands = "E: C2 H5 H9 HA S: C4 H2 W: C5 H3 N: C6 H4",
       .Label = "Ki0002",
       .Card = "H5"},
      {.Why = "first trick without an honour: the lowest heart",
       .Hands = "E: C2 H5 H9 S: C4 H2 W: C5 H3 N: C6 H4",
       .Label = "Ki0003",
       .Card = "H5"},
      {.Why = "first trick, a lone ace: the bottom of the top run of the shortest side suit",
       .Hands = "E: C7 C8 C10 D5 D6 HA S: C2 D2 H2 W: C3 D3 H3 N: C4 D4 H4",
       .Label = "Ki0004",
       .Card = "D5"},
      {.Why = "the partner owns the deal and opened hearts; with the ace, a low side card",
       .Hands = "E: C2 C3 D4 HA H9 S: C5 D5 H6 W: C6 D6 H7 N: C7 D7 H8",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5"},
       .Owner = scWest,
       .Company = true,
       .Label = "Ki0086",
       .Card = "D4"},
      {.Why = "the partner owns the deal and opened hearts; without the ace, the highest heart",
       .Hands = "E: C2 C3 D4 H9 HJ S: C5 D5 H6 W: C6 D6 H7 N: C7 D7 H8",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5"},
       .Owner = scWest,
       .Company = true,
       .Label = "Ki0087",
       .Card = "HJ"},
      {.Why = "the partner owns the deal, the short suit is only an ace: the unled suit",
       .Hands = "E: C2 C3 DA HA H9 S: C5 D5 H6 W: C6 D6 H7 N: C7 D7 H8",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5", "N: S9 E: S2 S: S3 W: S4"},
       .Owner = scWest,
       .Company = true,
       .Label = "Ki0088",
       .Card = "C2"},
      {.Why = "an opponent owns the deal and opened a side suit: a heart below the king",
       .Hands = "E: C2 H5 H9 S: C3 H2 W: C4 H3 N: C5 H4",
       .Tricks = {"S: D2 W: D3 N: D4 E: D5"},
       .Owner = scSouth,
       .Label = "Ki0089",
       .Card = "H9"},
      {.Why = "the same with the ace on top: the lowest heart instead",
       .Hands = "E: C2 H5 H9 HA S: C3 H2 W: C4 H3 N: C5 H4",
       .Tricks = {"S: D2 W: D3 N: D4 E: D5"},
       .Owner = scSouth,
       .Label = "Ki0090",
       .Card = "H5"},
      {.Why = "the king after the first trick: the bottom of the top run of the short suit",
       .Hands = "E: C2 C3 D5 HK H3 S: C4 D2 H2 W: C5 D3 H4 N: C6 D4 H5",
       .Tricks = {"E: S2 S: S3 W: S4 N: S5"},
       .Label = "Ki0006",
       .Card = "D5"},
      {.Why = "alone, without the king or ace: the highest heart, past the partnership leads",
       .Hands = "E: C2 C3 H5 H9 S: C4 H2 W: C5 H3 N: C6 H4",
       .Tricks = {"E: S2 S: S3 W: S4 N: S5"},
       .Label = "Ki0016",
       .Card = "H9"},
      {.Why = "alone with the ace: the highest heart up to the Queen",
       .Hands = "E: C2 H5 HQ HA S: C4 H2 W: C5 H3 N: C6 H4",
       .Tricks = {"E: S2 S: S3 W: S4 N: S5"},
       .Label = "Ki0017",
       .Card = "HQ"},
      {.Why = "alone with no heart: the highest of the preferred suit, empty suits allowed",
       .Hands = "E: C2 C3 D5 D9 S7 S8 S: C4 D2 S2 H2 W: C5 D3 S3 H3 N: C6 D4 S4 H4",
       .Tricks = {"E: C7 S: C8 W: C9 N: C10"},
       .Label = "Ki0092",
       .Card = "S8"},
      {.Why = "the king among nothing but hearts: the safe card's last resort, the lowest heart",
       .Hands = "E: H5 HK S: C4 D2 S2 H2 W: C5 D3 S3 H3 N: C6 D4 S4 H4",
       .Tricks = {"E: S5 S: S6 W: S7 N: S8"},
       .Label = "Ki0094",
       .Card = "H5"},
      {.Why = "both neighbours opened side suits: the highest heart below the king",
       .Hands = "E: H5 H9 S9 S: S2 H2 W: S3 H3 N: S4 H4",
       .Tricks = {"N: C5 E: C2 S: C3 W: C4", "S: D5 W: D2 N: D3 E: D4"},
       .Company = true,
       .Label = "Ki0098",
       .Card = "H9"},
      {.Why = "the same holding the ace and more than two hearts: the ace",
       .Hands = "E: H5 H9 HA S9 S: S2 H2 W: S3 H3 N: S4 H4",
       .Tricks = {"N: C5 E: C2 S: C3 W: C4", "S: D5 W: D2 N: D3 E: D4"},
       .Company = true,
       .Label = "Ki0099",
       .Card = "HA"},
      {.Why = "the partner opened hearts, no ace: the highest heart",
       .Hands = "E: C2 H9 HJ S: C3 H6 W: C4 H7 N: C5 H8",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5"},
       .Company = true,
       .Label = "Ki0007",
       .Card = "HJ"},
      {.Why = "the partner opened hearts, the ace among three: the highest up to the Queen",
       .Hands = "E: C2 H7 H9 HA S: C3 H6 W: C4 H10 N: C5 H8",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5"},
       .Company = true,
       .Label = "Ki0008",
       .Card = "H9"},
      {.Why = "the partner opened hearts, a short ace: the preferred suit, while unled",
       .Hands = "E: C2 C3 D7 HA S: C4 D2 H6 H7 W: C5 D3 H8 H9 N: C6 D4 H10 HJ",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5"},
       .Company = true,
       .Label = "Ki0009",
       .Card = "D7"},
      {.Why = "the partner opened hearts, an opponent void in the preferred suit: the suit the "
              "opponents have not led",
       .Hands = "E: C2 C3 D9 S9 HA S: C4 D2 HJ W: C5 D3 HQ N: C7 D4 S2 HK",
       .Tricks = {"W: H2 N: H3 E: H4 S: H5", "N: S4 E: S5 S: C6 W: S7", "S: H6 W: H7 N: H8 E: H10"},
       .Company = true,
       .Label = "Ki0107",
       .Card = "D9"},
      {.Why = "the partner opened a side suit: the neighbours' leads left spades behind",
       .Hands = "E: C9 D9 S9 S: C10 D10 S10 W: CJ DJ SJ N: CQ DQ SQ",
       .Tricks = {"W: D2 N: D3 E: D4 S: D5", "N: C2 E: C3 S: C4 W: C5", "S: S2 W: S3 N: S4 E: S5"},
       .Company = true,
       .Label = "Ki0012",
       .Card = "S9"},
      {.Why = "the partner opened a suit the seat has shown void in: the longest suit's highest",
       .Hands = "E: C5 C6 S9 S: C7 S2 W: C8 S3 N: C10 S4",
       .Tricks = {"W: D2 N: D3 E: C2 S: D5"},
       .Company = true,
       .Label = "Ki0085",
       .Card = "C6"},
      {.Why = "partnership, no lead of the partner's yet, from the third trick: the heuristic",
       .Hands = "E: C2 C3 C4 D2 D3 S: C5 D4 H2 W: C6 D5 H3 N: C7 D6 H4",
       .Tricks = {"S: S2 W: S3 N: S4 E: S5", "S: S6 W: S7 N: S8 E: S9"},
       .Company = true,
       .Label = "Ki0109",
       .Card = "C2"},
  };
  // Each case is laid on the same manager in turn; Lay sets the hands again, so one case's cards
  // do not carry over to the next.
  for (const Position& c : cases) ExpectChoice(spKing, c);
}

TEST_F(TrexPlayers, HeartKingSecondHand) {
  // One card in the centre, so South plays second hand after East's lead.
  const Position cases[] = {
      {.Why = "the ace of hearts led: the king goes under it",
       .Hands = "S: C3 H5 HK W: H2 N: H3",
       .Centre = "E: HA",
       .Label = "Ki0020",
       .Card = "HK"},
      {.Why = "hearts led: the highest heart up to the Queen",
       .Hands = "S: H5 HJ HK W: H2 N: H3",
       .Centre = "E: H9",
       .Label = "Ki0018",
       .Card = "HJ"},
      {.Why = "hearts led, holding only the king and ace: the lowest of them",
       .Hands = "S: HK HA W: H2 N: H3",
       .Centre = "E: H5",
       .Label = "Ki0021",
       .Card = "HK"},
      {.Why = "hearts led and none held: the highest card of a suit an opponent is void in",
       .Hands = "S: C9 D9 W: C5 D5 H2 N: C6 D6 H3",
       .Tricks = {"W: C2 N: C3 E: D2 S: C4"},
       .Centre = "E: H5",
       .Label = "Ki0023",
       .Card = "C9"},
      {.Why = "the next seat has led the suit before: the highest card below the lead",
       .Hands = "S: C2 C6 CK W: C3 N: C4",
       .Tricks = {"W: C7 N: C8 E: C9 S: C10"},
       .Centre = "E: C5",
       .Label = "Ki0105",
       .Card = "C2"},
      {.Why = "the next seat has not led the suit: the highest card",
       .Hands = "S: C2 C6 CK W: C3 N: C4",
       .Centre = "E: C5",
       .Label = "Ki0024",
       .Card = "CK"},
      {.Why = "an opponent is void in the suit: the under-card heuristic",
       .Hands = "S: C2 C3 C4 C5 CK W: D3 N: C6 E: C10",
       .Tricks = {"N: C7 E: C8 S: CJ W: D2"},
       .Centre = "E: C9",
       .Label = "Ki0097",
       .Card = "C5"},
      {.Why = "void with the king and ace, alone: the highest heart up to the King",
       .Hands = "S: D2 HK HA W: C6 N: C7",
       .Centre = "E: C5",
       .Label = "Ki0025",
       .Card = "HK"},
      {.Why = "the same in the partnership game: the highest heart",
       .Hands = "S: D2 HK HA W: C6 N: C7",
       .Centre = "E: C5",
       .Company = true,
       .Label = "Ki0027",
       .Card = "HA"},
      {.Why = "void without a heart honour: the safe card",
       .Hands = "S: D2 D9 H5 W: C6 D3 N: C7 D4",
       .Centre = "E: C5",
       .Label = "Ki0033",
       .Card = "D2"},
  };
  // The banner check expects the second-hand banner for every case here.
  for (const Position& c : cases) ExpectChoice(spKing, c);
}

TEST_F(TrexPlayers, HeartKingThirdHand) {
  // Two cards in the centre, so West plays third. In the partner cases East's card is the
  // partner's only when Company is set; alone, every other seat is an opponent.
  const Position cases[] = {
      {.Why = "hearts led, holding the king and ace: the ace",
       .Hands = "W: H2 HK HA N: H3",
       .Centre = "E: H5 S: H7",
       .Label = "Ki0041",
       .Card = "HA"},
      {.Why = "an opponent's ace on top: the king goes",
       .Hands = "W: H2 HK N: H3",
       .Centre = "E: H5 S: HA",
       .Label = "Ki0034",
       .Card = "HK"},
      {.Why = "the partner's ace on top, alone: every other seat is an opponent",
       .Hands = "W: H2 HK N: H3",
       .Centre = "E: HA S: H5",
       .Label = "Ki0034",
       .Card = "HK"},
      {.Why = "the partner's ace on top in Trex Company: the king is kept",
       .Hands = "W: H2 HK N: H3",
       .Centre = "E: HA S: H5",
       .Company = true,
       .Label = "Ki0036",
       .Card = "H2"},
      {.Why = "the partner's king on top in Trex Company: the highest heart",
       .Hands = "W: H2 H9 N: H3",
       .Centre = "E: HK S: H5",
       .Company = true,
       .Label = "Ki0044",
       .Card = "H9"},
      {.Why = "the king on top, alone: the lowest heart",
       .Hands = "W: H2 H9 N: H3",
       .Centre = "E: HK S: H5",
       .Label = "Ki0035",
       .Card = "H2"},
      {.Why = "the next seat has shown no hearts: the highest heart, the king included",
       .Hands = "W: H2 HK N: C3",
       .Tricks = {"W: H3 N: C2 E: H4 S: H6"},
       .Centre = "E: H5 S: H7",
       .Label = "Ki0040",
       .Card = "HK"},
      {.Why = "void, holding the king, an opponent winning: the king",
       .Hands = "W: D2 HK N: C9",
       .Centre = "E: C5 S: C7",
       .Label = "Ki0095",
       .Card = "HK"},
      {.Why = "the same once the next seat has shown a void anywhere: the later discard rule",
       .Hands = "W: D2 HK N: C9",
       .Tricks = {"E: D3 S: D4 W: D5 N: S2"},
       .Centre = "E: C5 S: C7",
       .Label = "Ki0050",
       .Card = "HK"},
      {.Why = "void with the ace, the partner winning: the ace",
       .Hands = "W: D2 HA N: C9",
       .Centre = "E: C7 S: C5",
       .Label = "Ki0102",
       .Card = "HA"},
      {.Why = "void without an honour: the safe card",
       .Hands = "W: D2 D9 H5 N: C9 D3",
       .Centre = "E: C5 S: C7",
       .Label = "Ki0049",
       .Card = "D2"},
  };
  for (const Position& c : cases) ExpectChoice(spKing, c);
}

TEST_F(TrexPlayers, HeartKingFourthHand) {
  // Three cards in the centre, so North plays last. Whether the king is already on the table
  // decides between the ace, the king and the lowest card.
  const Position cases[] = {
      {.Why = "hearts led, the ace while the king is not on the table",
       .Hands = "N: H2 HA",
       .Centre = "E: H5 S: H7 W: H9",
       .Label = "Ki0056",
       .Card = "HA"},
      {.Why = "an opponent's king on top: the lowest heart",
       .Hands = "N: H2 HA",
       .Centre = "E: HK S: H7 W: H9",
       .Label = "Ki0061",
       .Card = "H2"},
      {.Why = "an opponent's ace on top: the king",
       .Hands = "N: H2 HK",
       .Centre = "E: H5 S: H7 W: HA",
       .Label = "Ki0057",
       .Card = "HK"},
      {.Why = "hearts led: the highest heart up to the Queen",
       .Hands = "N: H2 HJ",
       .Centre = "E: H5 S: H7 W: H9",
       .Label = "Ki0062",
       .Card = "HJ"},
      {.Why = "void, holding the king, an opponent winning: the king",
       .Hands = "N: D2 HK",
       .Centre = "E: C5 S: C7 W: C9",
       .Label = "Ki0074",
       .Card = "HK"},
      {.Why = "the king of hearts already thrown: the lowest of the led suit",
       .Hands = "N: C2 C10",
       .Centre = "E: C5 S: HK W: C9",
       .Label = "Ki0066",
       .Card = "C2"},
      {.Why = "otherwise the highest of the led suit",
       .Hands = "N: C2 C10",
       .Centre = "E: C5 S: C7 W: C9",
       .Label = "Ki0072",
       .Card = "C10"},
  };
  for (const Position& c : cases) ExpectChoice(spKing, c);
}

// Third hand void in the led suit, holding the king, the partner winning with nothing of the
// suit below its card left in any hand: level 2 and up throw the king only while the second hand
// did not follow; level 1 throws it anyway.
TEST_F(TrexPlayers, HeartKingThrowsTheKingOnThePartnersSafeTrickByLevel) {
  // Each row gives the centre, the level, the draws to pin and the label expected. In every row
  // the chosen card is the heart king.
  struct Case {
    const char* why;
    const char* centre;
    int level;
    std::vector<bool> draws;
    const char* label;
  };
  const Case cases[] = {
      {"level 5, the second hand discarded", "E: CK S: D5", 5, {}, "Ki0108"},
      {"level 1 and the draw passes", "E: CK S: D5", 1, {true}, "Ki0108"},
      {"level 1 and the draw fails", "E: CK S: D5", 1, {false}, "Ki0084"},
      {"level 1, the second hand followed", "E: CK S: C5", 1, {false}, "Ki0084"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // West, void in clubs, holds D2 and the king, and North's ace stays unplayed. East's CK is the
    // partner's winning card.
    Lay(spKing, {.Why = c.why, .Hands = "W: D2 HK N: CA D3", .Centre = c.centre, .Level = c.level});
    // At level 1 the generator is pinned to the listed draws; at other levels the current state is
    // kept as the expected end state, so any draw at all fails the check below.
    const std::uint32_t after = c.level == 1 ? PinDraws(c.draws) : RandomState();
    EXPECT_EQ(CardName(ChooseTrexCard(m, scWest)), "HK");
    EXPECT_EQ(m.ComputerLog.back(), c.label);
    EXPECT_EQ(RandomState(), after) << "draws exactly when the level is tested";
  }
  // Level 5 with the second hand following: neither king rule, the safe card instead.
  Lay(spKing, {.Why = "", .Hands = "W: D2 HK N: CA D3", .Centre = "E: CK S: C5"});
  EXPECT_EQ(CardName(ChooseTrexCard(m, scWest)), "D2");
  EXPECT_EQ(m.ComputerLog.back(), "Ki0049");
}

TEST_F(TrexPlayers, HeartKingConsultsTheLeadHeuristicEarlierAtLevelOne) {
  // The same position as the partnership heuristic lead in HeartKingLeads, here without Company.
  const Position position{
      .Why = "",
      .Hands = "E: C2 C3 C4 D2 D3 S: C5 D4 H2 W: C6 D5 H3 N: C7 D6 H4",
      .Tricks = {"S: S2 W: S3 N: S4 E: S5", "S: S6 W: S7 N: S8 E: S9"},
  };
  Position level1 = position;
  level1.Why = "level 1";
  level1.Level = 1;
  level1.Label = "Ki0096";
  level1.Card = "C2";
  // At level 1 the lead heuristic is consulted earlier, and its own label Ma0026 reaches the
  // computer log before Ki0096.
  ExpectChoice(spKing, level1);
  EXPECT_TRUE(InLog(m.ComputerLog, "Ma0026")) << "the heuristic's own label comes first";
  Position level5 = position;
  level5.Why = "level 5, alone: straight to the last leads";
  level5.Label = "Ki0092";
  level5.Card = "D3";
  // Without Company at level 5 the rule goes straight to the last leads and picks D3 instead of
  // C2.
  ExpectChoice(spKing, level5);
}

TEST_F(TrexPlayers, HeartKingNotesThePartnersFirstLead) {
  Lay(spKing, {.Why = "",
               .Hands = "E: C2 H9 HJ S: C3 H6 W: C4 H7 N: C5 H8",
               .Tricks = {"W: H2 N: H3 E: H4 S: H5"},
               .Company = true});
  // West opened hearts, and East, holding no ace, answers with its highest heart.
  ChooseTrexCard(m, scEast);
  // The computer log holds exactly these four lines in this order: the first-hand banner, the two
  // notes about the partner's first lead, then the rule label.
  EXPECT_EQ(m.ComputerLog,
            (std::vector<std::string>{PositionBanner(1), "-----4", "----- kcHearts", "Ki0007"}));
}

// --- Queens

TEST_F(TrexPlayers, QueensLeads) {
  // East leads Queens. The cases move from reading the partner's voids and first leads, through
  // the neighbours' leads and the preferred suit, to keeping the queen until it is the only card
  // left.
  const Position cases[] = {
      {.Why = "the partner is void in a suit the seat holds no honour of: its lowest",
       .Hands = "E: C2 D5 D9 S: C3 D6 W: C4 H2 N: C5 D7",
       .Tricks = {"N: D2 E: D3 S: D4 W: C9"},
       .Label = "Qu0006",
       .Card = "D5"},
      {.Why = "the partner's first void suit holds the queen: its next void suit",
       .Hands = "E: D5 DQ S7 S: D6 S5 W: C4 H2 N: D7 S6",
       .Tricks = {"N: D2 E: D3 S: D4 W: C9", "N: S2 E: S3 S: S4 W: C10"},
       .Label = "Qu0005",
       .Card = "S7"},
      {.Why = "the partner's first lead, clear of honours: its highest",
       .Hands = "E: C9 C10 D2 S: C6 D3 W: C7 D4 N: C8 D5",
       .Tricks = {"W: C2 N: C3 E: C4 S: C5"},
       .Label = "Qu0007",
       .Card = "C10"},
      {.Why = "the partner's first lead holds the king: the partner's next suit",
       .Hands = "E: C9 CK S9 S10 S: C6 S6 W: C7 S7 N: C8 S8",
       .Tricks = {"W: C2 N: C3 E: C4 S: C5", "W: S2 N: S3 E: S4 S: S5"},
       .Label = "Qu0008",
       .Card = "S10"},
      {.Why = "a neighbour has led the preferred suit: the next short suit, clear",
       .Hands = "E: C2 D5 D6 S9 S10 SJ S: C7 D2 S2 W: C8 D3 S3 N: C9 D4 S4",
       .Tricks = {"N: C3 E: C4 S: C5 W: C6"},
       .Label = "Qu0051",
       .Card = "D6"},
      {.Why = "the preferred suit, clear: its highest",
       .Hands = "E: C2 C3 D9 S: C4 D2 W: C5 D3 N: C6 D4",
       .Label = "Qu0001",
       .Card = "D9"},
      {.Why = "the preferred suit holds the queen: the last suit without one, below the Queen",
       .Hands = "E: C2 C3 C4 DQ H5 H9 S: C5 D2 H2 W: C6 D3 H3 N: C7 D4 H4",
       .Label = "Qu0003",
       .Card = "H9"},
      {.Why = "nothing but the queen: the safe card keeps it only as the last choice",
       .Hands = "E: SQ S: S2 C2 W: S3 C3 N: S4 C4",
       .Label = "Qu0039",
       .Card = "SQ"},
  };
  for (const Position& c : cases) ExpectChoice(spQueen, c);
}

TEST_F(TrexPlayers, QueensSecondHand) {
  // South plays second to East's single club. The under-card heuristic's pick is used only while
  // it lies below the Queen; when it names the king, the rule falls back to the highest card below
  // the lead or a card above it.
  const Position cases[] = {
      {.Why = "a King led: the queen of the suit goes",
       .Hands = "S: C5 CQ W: C2 N: C3",
       .Centre = "E: CK",
       .Label = "Qu0009",
       .Card = "CQ"},
      {.Why = "a King led, no queen: the highest below it",
       .Hands = "S: C5 C9 CA W: C2 N: C3",
       .Centre = "E: CK",
       .Label = "Qu0010",
       .Card = "C9"},
      {.Why = "the Queen led, only higher cards: the lowest",
       .Hands = "S: CK CA W: C2 N: C3",
       .Centre = "E: CQ",
       .Label = "Qu0011",
       .Card = "CK"},
      {.Why = "the under-card heuristic names a card below the Queen",
       .Hands = "S: C2 C3 C4 C5 CK W: D3 N: C6 E: C10",
       .Tricks = {"N: C7 E: C8 S: CJ W: D2"},
       .Centre = "E: C9",
       .Label = "Qu0059",
       .Card = "C5"},
      {.Why = "the heuristic names the king: the highest below the lead instead",
       .Hands = "S: C2 C5 CK N: C3 C4 E: C10 W: D2",
       .Centre = "E: C9",
       .Label = "Qu0058",
       .Card = "C5"},
      {.Why = "the heuristic names the king and nothing is below the Queen: above it",
       .Hands = "S: CQ CK N: C2 W: C3",
       .Centre = "E: C9",
       .Label = "Qu0063",
       .Card = "CK"},
      {.Why = "no card from the heuristic and the lowest is the queen: the highest",
       .Hands = "S: CQ CK W: D2 N: D3",
       .Centre = "E: C9",
       .Label = "Qu0013",
       .Card = "CK"},
      {.Why = "void: the queen of the shortest suit holding one",
       .Hands = "S: D2 DQ S5 S6 SQ W: C2 N: C3",
       .Centre = "E: C9",
       .Label = "Qu0016",
       .Card = "DQ"},
      {.Why = "void without a queen: the highest of the shortest suit with a King or Ace",
       .Hands = "S: D2 DK S5 S6 SA W: C2 N: C3",
       .Centre = "E: C9",
       .Label = "Qu0017",
       .Card = "DK"},
  };
  for (const Position& c : cases) ExpectChoice(spQueen, c);
}

TEST_F(TrexPlayers, QueensThirdHand) {
  // West plays third. Who holds the winning card, the partner or an opponent, decides between
  // keeping the queen and letting it go.
  const Position cases[] = {
      {.Why = "a queen taken by an opponent: the highest card under it",
       .Hands = "W: C2 C9 CK N: C3",
       .Centre = "E: C5 S: CQ",
       .Label = "Qu0084",
       .Card = "C9"},
      {.Why = "an opponent's king on top: the queen goes",
       .Hands = "W: C2 CQ N: C3",
       .Centre = "E: C5 S: CK",
       .Label = "Qu0019",
       .Card = "CQ"},
      {.Why = "the partner's king on top in Trex Company: the highest card",
       .Hands = "W: C2 C10 CA N: C3",
       .Centre = "E: CK S: C5",
       .Company = true,
       .Label = "Qu0045",
       .Card = "CA"},
      {.Why = "the same alone: the highest card below the king",
       .Hands = "W: C2 C10 CA N: C3",
       .Centre = "E: CK S: C5",
       .Label = "Qu0020",
       .Card = "C10"},
      {.Why = "no honour on top: the highest card below it",
       .Hands = "W: C2 C7 N: C3",
       .Centre = "E: C9 S: C5",
       .Label = "Qu0023",
       .Card = "C7"},
      {.Why = "void, an opponent winning: the queen",
       .Hands = "W: D2 DQ N: C3 D3 S: D4",
       .Centre = "E: C5 S: C9",
       .Label = "Qu0025",
       .Card = "DQ"},
      {.Why = "void, the partner winning: the queen stays, the safe card",
       .Hands = "W: D2 DQ N: C3 D3 S: D4",
       .Centre = "E: C9 S: C5",
       .Label = "Qu0027",
       .Card = "D2"},
  };
  for (const Position& c : cases) ExpectChoice(spQueen, c);
}

TEST_F(TrexPlayers, QueensFourthHand) {
  // North plays last. With a queen already on the table, the partner winning calls for the highest
  // card, and an opponent winning calls for the highest card under the winner.
  const Position cases[] = {
      {.Why = "a queen on the table, the partner winning: the highest card",
       .Hands = "N: C2 CA",
       .Centre = "E: C5 S: CK W: CQ",
       .Label = "Qu0082",
       .Card = "CA"},
      {.Why = "a queen on the table, an opponent winning: the highest card under the winner",
       .Hands = "N: C2 C10 CA",
       .Centre = "E: CK S: C5 W: CQ",
       .Label = "Qu0081",
       .Card = "C10"},
      {.Why = "an opponent's king on top: the queen goes",
       .Hands = "N: C2 CQ",
       .Centre = "E: CK S: C5 W: C7",
       .Label = "Qu0028",
       .Card = "CQ"},
      {.Why = "the partner's king on top in Trex Company: the ace goes under it",
       .Hands = "N: C2 CA",
       .Centre = "E: C5 S: CK W: C7",
       .Company = true,
       .Label = "Qu0064",
       .Card = "CA"},
      {.Why = "the same alone: the highest card below the Queen",
       .Hands = "N: C2 CA",
       .Centre = "E: C5 S: CK W: C7",
       .Label = "Qu0065",
       .Card = "C2"},
      {.Why = "void, an opponent winning: the queen",
       .Hands = "N: D2 DQ",
       .Centre = "E: C9 S: C5 W: C2",
       .Label = "Qu0033",
       .Card = "DQ"},
  };
  for (const Position& c : cases) ExpectChoice(spQueen, c);
}

// Leading the longest suit's highest card below the Queen: at level 2 and up, or on a lucky
// draw at level 1, the strong rule names it; otherwise the plain rule after it does.
TEST_F(TrexPlayers, QueensStrongLeadByLevel) {
  struct Case {
    int level;
    std::vector<bool> draws;
    const char* label;
  };
  // In every row East leads C9, the highest club below the Queen. Level 5 and a passing level-1
  // draw credit the strong rule Qu0088; a failed draw leaves the plain rule Qu0048.
  const Case cases[] = {{5, {}, "Qu0088"}, {1, {true}, "Qu0088"}, {1, {false}, "Qu0048"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Lay(spQueen,
        {.Why = "", .Hands = "E: C2 C5 C9 CK S: C3 D2 W: C4 D3 N: C6 D4", .Level = c.level});
    // As in the king test, level 1 pins its one draw, and level 5 must leave the generator
    // untouched.
    const std::uint32_t after = c.level == 1 ? PinDraws(c.draws) : RandomState();
    EXPECT_EQ(CardName(ChooseTrexCard(m, scEast)), "C9");
    EXPECT_EQ(m.ComputerLog.back(), c.label);
    EXPECT_EQ(RandomState(), after);
  }
}

// --- Diamonds

TEST_F(TrexPlayers, DiamondsLeads) {
  // East leads Diamonds. The second case shows that an entry sitting before the led card in the
  // pile does not count as a discard when the tricks are read.
  const Position cases[] = {
      {.Why = "the owner leads the suit its partner threw, while few diamonds lie below",
       .Hands = "E: S2 S8 D9 S: S3 D2 W: S4 D3 N: S5 D4",
       .Tricks = {"N: C5 E: C6 S: C7 W: S9"},
       .Label = "Di0036",
       .Card = "S2"},
      // The partner's discard sorts before the led card in the pile, so it is not read as one:
      // the void it showed leads instead.
      {.Why = "a discard lying before the led card in the pile is not seen",
       .Hands = "E: S2 S8 D9 S: S3 D2 W: S4 D3 N: S5 D4",
       .Tricks = {"N: S6 E: S7 S: S10 W: C9"},
       .Label = "Di0001",
       .Card = "S8"},
      {.Why = "the partner owns the deal: a diamond of six or lower",
       .Hands = "E: D4 C9 S: D2 C2 W: D3 C3 N: D5 C4",
       .Owner = scWest,
       .Company = true,
       .Label = "Di0033",
       .Card = "D4"},
      {.Why = "the partner owns the deal: a higher diamond with one lower one out",
       .Hands = "E: D9 C9 S: D2 C2 W: C3 N: C4",
       .Owner = scWest,
       .Company = true,
       .Label = "Di0034",
       .Card = "D9"},
      {.Why = "the previous seat opened diamonds: the highest of the suit neither opened",
       .Hands = "E: C5 C9 S3 S: C2 S2 W: C3 S4 N: C4 S5",
       .Tricks = {"N: D2 E: D3 S: D4 W: D5"},
       .Label = "Di0025",
       .Card = "C9"},
  };
  for (const Position& c : cases) ExpectChoice(spDiamonds, c);
}

TEST_F(TrexPlayers, DiamondsLeadsThePreferredSuitNotingSmartMinInTheFullLogOnly) {
  // East leads S3 from its preferred suit, since no neighbour has led that suit yet.
  ExpectChoice(spDiamonds, {.Why = "no neighbour has led the preferred suit",
                            .Hands = "E: C5 C9 S3 S: C2 S2 W: C3 S4 N: C4 S5",
                            .Label = "Di0003",
                            .Card = "S3"});
  // SmartMin is written as an unimportant line: the full log keeps it and the computer log does
  // not.
  EXPECT_TRUE(InLog(m.AllLog, "SmartMin"));
  EXPECT_FALSE(InLog(m.ComputerLog, "SmartMin"));
}

TEST_F(TrexPlayers, DiamondsFollows) {
  // Second, third and fourth hand in turn. A diamond led is ducked under when possible. A side
  // suit led draws its highest card. A void seat sheds its highest diamond unless the rule calls
  // for the safe card.
  const Position cases[] = {
      {.Why = "second hand, a diamond led: the highest diamond below it",
       .Hands = "S: D5 DJ W: D2 N: D3",
       .Centre = "E: D9",
       .Label = "Di0006",
       .Card = "D5"},
      {.Why = "second hand, nothing below the led diamond: the lowest above",
       .Hands = "S: D5 DJ W: D2 N: D3",
       .Centre = "E: D4",
       .Label = "Di0008",
       .Card = "D5"},
      {.Why = "second hand: the under-card heuristic",
       .Hands = "S: C2 C3 C4 C5 CK W: D3 N: C6 E: C10",
       .Tricks = {"N: C7 E: C8 S: CJ W: D2"},
       .Centre = "E: C9",
       .Label = "Di0035",
       .Card = "C5"},
      {.Why = "second hand void while lower cards of the suit are out: the highest diamond",
       .Hands = "S: D2 DK S5 W: C2 N: C3",
       .Centre = "E: C9",
       .Label = "Di0011",
       .Card = "DK"},
      {.Why = "second hand void and nothing lower out: the safe card",
       .Hands = "S: D2 DK S5 W: C10 N: CJ S6",
       .Centre = "E: C9",
       .Label = "Di0012",
       .Card = "S5"},
      {.Why = "third hand, an opponent's diamond on top: the highest diamond below it",
       .Hands = "W: D2 D7 DJ N: D3",
       .Centre = "E: D5 S: D9",
       .Label = "Di0013",
       .Card = "D7"},
      {.Why = "third hand, the partner's diamond on top: the lowest diamond above it",
       .Hands = "W: D2 D7 DJ N: D3",
       .Centre = "E: D9 S: D5",
       .Label = "Di0014",
       .Card = "DJ"},
      {.Why = "third hand in a side suit: its highest, whatever diamond is on the table",
       .Hands = "W: C2 C9 N: C3",
       .Centre = "E: C5 S: DA",
       .Label = "Di0015",
       .Card = "C9"},
      {.Why = "third hand void, an opponent winning: the highest diamond",
       .Hands = "W: D2 DK N: C3",
       .Centre = "E: C5 S: C9",
       .Label = "Di0017",
       .Card = "DK"},
      {.Why = "third hand void, the partner's trick safe: the highest diamond onto it",
       .Hands = "W: D2 DK N: C10 D3",
       .Centre = "E: C9 S: C5",
       .Company = true,
       .Label = "Di0028",
       .Card = "DK"},
      {.Why = "fourth hand, an opponent's diamond on top: the highest diamond below it",
       .Hands = "N: D3 D7 DQ",
       .Centre = "E: D9 S: D5 W: D2",
       .Label = "Di0019",
       .Card = "D7"},
      {.Why = "fourth hand, nothing below the winning diamond: the highest diamond",
       .Hands = "N: DQ DK",
       .Centre = "E: D9 S: D5 W: D2",
       .Label = "Di0020",
       .Card = "DK"},
      {.Why = "fourth hand in a side suit: its highest",
       .Hands = "N: C2 C10",
       .Centre = "E: C5 S: D2 W: C9",
       .Label = "Di0021",
       .Card = "C10"},
      {.Why = "fourth hand void, an opponent winning: the highest diamond",
       .Hands = "N: D2 DK S5",
       .Centre = "E: C9 S: C5 W: C2",
       .Label = "Di0023",
       .Card = "DK"},
  };
  for (const Position& c : cases) ExpectChoice(spDiamonds, c);
}

// The same lead heuristic card, named by the strong rule or, failing its draw at level 1, by
// the plain one; and a lone diamond led while a higher one is out, or else the safe card. The
// strong lead's level test comes before its trick count, so it draws even on the first trick.
TEST_F(TrexPlayers, DiamondsStrongLeadsByLevel) {
  struct Case {
    const char* why;
    Position position;
    std::vector<bool> draws;
  };
  // Two tricks already collected, so this is the third trick, where the lead heuristic applies;
  // the lone-diamond position is a first trick.
  const Position heuristic{
      .Why = "",
      .Hands = "E: C2 C3 C4 D2 D3 S: C5 D4 H2 W: C6 D5 H3 N: C7 D6 H4",
      .Tricks = {"S: S2 W: S3 N: S4 E: S5", "S: S6 W: S7 N: S8 E: S9"},
  };
  const Position loneDiamond{.Why = "", .Hands = "E: D5 S: D9 C2 W: C3 N: C4"};
  // Takes the position by value and returns a copy with the level, label and card filled in, so
  // both bases stay unchanged.
  const auto at = [](Position p, int level, const char* label, const char* card) {
    p.Level = level;
    p.Label = label;
    p.Card = card;
    return p;
  };
  const Case cases[] = {
      {"heuristic lead, level 5", at(heuristic, 5, "Di0037", "C2"), {}},
      {"heuristic lead, level 1, the draw passes", at(heuristic, 1, "Di0037", "C2"), {true}},
      {"heuristic lead, level 1, the draw fails", at(heuristic, 1, "Di0032", "C2"), {false}},
      {"lone diamond, level 5", at(loneDiamond, 5, "Di0039", "D5"), {}},
      {"lone diamond, level 1, both draws pass", at(loneDiamond, 1, "Di0039", "D5"), {true, true}},
      {"lone diamond, level 1, the second fails",
       at(loneDiamond, 1, "Di0005", "D5"),
       {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Lay(spDiamonds, c.position);
    // Either the pinned draws or no draws at all must leave the generator exactly at the state
    // after.
    const std::uint32_t after = c.position.Level == 1 ? PinDraws(c.draws) : RandomState();
    EXPECT_EQ(CardName(ChooseTrexCard(m, scEast)), c.position.Card);
    EXPECT_EQ(m.ComputerLog.back(), c.position.Label);
    EXPECT_EQ(RandomState(), after);
  }
}

// --- Collection

TEST_F(TrexPlayers, CollectionLeads) {
  // East leads Collection. Length ties go first to the earlier suit, then to the suit with fewer
  // cards from the ten up: with CJ in clubs, diamonds wins the tie and D9 is led.
  const Position cases[] = {
      {.Why = "from the third trick: the lead heuristic",
       .Hands = "E: C2 C3 C4 D2 D3 S: C5 D4 H2 W: C6 D5 H3 N: C7 D6 H4",
       .Tricks = {"S: S2 W: S3 N: S4 E: S5", "S: S6 W: S7 N: S8 E: S9"},
       .Label = "Co0030",
       .Card = "C2"},
      {.Why = "the partner is void in a suit: its lowest",
       .Hands = "E: S5 S9 D2 S: S6 D3 W: D4 N: S7 D5",
       .Tricks = {"N: S2 E: S3 S: S4 W: C5"},
       .Label = "Co0001",
       .Card = "S5"},
      {.Why = "the partner's first lead: its lowest",
       .Hands = "E: D9 DJ C2 S: D6 C3 W: D7 C4 N: D8 C5",
       .Tricks = {"W: D2 N: D3 E: D4 S: D5"},
       .Label = "Co0002",
       .Card = "D9"},
      {.Why = "the shortest suit, on equal length the first: its highest",
       .Hands = "E: C2 C3 D5 D9 S5 S6 S7 H2 H3 H4 S: C4 D2 S2 H5 W: C5 D3 S3 H6 N: C6 D4 S4 H7",
       .Label = "Co0026",
       .Card = "C3"},
      {.Why = "on equal length the suit with fewer cards from the ten up",
       .Hands = "E: C2 CJ D5 D9 S5 S6 S7 H2 H3 H4 S: C4 D2 S2 H5 W: C5 D3 S3 H6 N: C6 D4 S4 H7",
       .Label = "Co0026",
       .Card = "D9"},
      {.Why = "the shortest suit is one the seat lacks: the lowest of its own shortest",
       .Hands = "E: C2 C3 D5 S: C4 D2 S2 H2 W: C5 D3 S3 H3 N: C6 D4 S4 H4",
       .Label = "Co0028",
       .Card = "D5"},
  };
  for (const Position& c : cases) ExpectChoice(spCollection, c);
}

TEST_F(TrexPlayers, CollectionFollows) {
  // The follows run from second hand through fourth. In fourth hand, Company decides between
  // taking the trick with C10 and staying under with C2.
  const Position cases[] = {
      {.Why = "second hand with spare low cards: the highest below the lead",
       .Hands = "S: C2 C4 C7 C9 W: C3 N: C6",
       .Centre = "E: C5",
       .Label = "Co0025",
       .Card = "C4"},
      {.Why = "second hand without spare low cards: the under-card heuristic",
       .Hands = "S: C5 CK CA W: C2 N: C3",
       .Centre = "E: C9",
       .Label = "Co0032",
       .Card = "CA"},
      {.Why = "second hand void: the highest of the preferred suit",
       .Hands = "S: D2 D9 S5 S6 W: C2 N: D3 S7",
       .Centre = "E: C9",
       .Label = "Co0012",
       .Card = "D9"},
      {.Why = "third hand, an opponent winning: the highest card below the winner",
       .Hands = "W: C2 C7 CJ N: C3",
       .Centre = "E: C5 S: C9",
       .Label = "Co0013",
       .Card = "C7"},
      {.Why = "third hand, the partner winning: the highest card",
       .Hands = "W: C2 C7 CJ N: C3",
       .Centre = "E: C9 S: C5",
       .Label = "Co0014",
       .Card = "CJ"},
      {.Why = "fourth hand alone: the highest card, taking the trick",
       .Hands = "N: C2 C10",
       .Centre = "E: C9 S: C5 W: C7",
       .Label = "Co0021",
       .Card = "C10"},
      {.Why = "fourth hand in Trex Company, an opponent winning: stay under",
       .Hands = "N: C2 C10",
       .Centre = "E: C9 S: C5 W: C7",
       .Company = true,
       .Label = "Co0019",
       .Card = "C2"},
      {.Why = "fourth hand void: the highest diamond first",
       .Hands = "N: D5 DK S2",
       .Centre = "E: C9 S: C5 W: C7",
       .Label = "Co0020",
       .Card = "DK"},
  };
  for (const Position& c : cases) ExpectChoice(spCollection, c);
}

// --- The Trex layout

TEST_F(TrexPlayers, LayoutFirstRound) {
  // First round of the layout, so only the seat's own twos count. With no two, the Jack of the
  // suit holding most cards from 2 to 5 is chosen, and when that Jack is missing the dispatcher's
  // fallback opens another one.
  const Position cases[] = {
      {.Why = "no two: the Jack of the suit with most cards from 2 to 5",
       .Hands = "E: C3 C4 CJ D5 DJ S: C2",
       .Label = "Tr0001",
       .Card = "CJ"},
      {.Why = "no two and no Jack of that suit: the dispatcher's first Jack",
       .Hands = "E: C3 C4 D5 DJ S: C2",
       .Label = "Pc0001",
       .Card = "DJ"},
      {.Why = "the twos' suits in order: no club Jack, so the diamond Jack",
       .Hands = "E: C2 D2 DJ S: C3",
       .Label = "Tr0003",
       .Card = "DJ"},
      {.Why = "the two's suit, one below the laid Jack, before any other Jack",
       .Hands = "E: S2 S10 HJ S: C3",
       .Laid = "SJ",
       .Label = "Tr0002",
       .Card = "S10"},
      {.Why = "the first round looks at the seat's own twos only, not its partner's",
       .Hands = "E: C3 C4 CJ H10 W: H2",
       .Laid = "HJ",
       .Label = "Tr0001",
       .Card = "CJ"},
  };
  for (const Position& c : cases) ExpectChoice(spTrex, c);
}

TEST_F(TrexPlayers, LayoutLaterRounds) {
  // Later rounds compare the seat's twos with its partner's. More twos than the partner sends the
  // seat to the partner's suits, an equal count keeps it in its own suits, and when no rule
  // matches the dispatcher builds downward before upward.
  const Position cases[] = {
      {.Why = "no two, the partner's only two: down in its suit",
       .Hands = "E: C3 C4 CJ H10 W: H2",
       .Laid = "HJ",
       .LaterRound = true,
       .Label = "Tr0012",
       .Card = "H10"},
      {.Why = "no two on either side: down in the low-card suit",
       .Hands = "E: C3 C4 C10 D9 W: S3",
       .Laid = "CJ DJ",
       .LaterRound = true,
       .Label = "Tr0005",
       .Card = "C10"},
      {.Why = "as many twos with the partner: down in the seat's own twos' suits",
       .Hands = "E: D2 D10 C9 W: S2",
       .Laid = "CJ DJ",
       .LaterRound = true,
       .Label = "Tr0006",
       .Card = "D10"},
      {.Why = "more twos than the partner: the partner's twos' suits",
       .Hands = "E: C2 D2 S10 W: S2",
       .Laid = "SJ",
       .LaterRound = true,
       .Label = "Tr0009",
       .Card = "S10"},
      {.Why = "a two and a partner without one: the dispatcher builds on, downward first",
       .Hands = "E: C2 C10 CQ W: S3",
       .Laid = "CJ",
       .LaterRound = true,
       .Label = "Pc0001",
       .Card = "C10"},
      {.Why = "only an upward card: the dispatcher's",
       .Hands = "E: C3 CQ W: S3",
       .Laid = "CJ",
       .LaterRound = true,
       .Label = "Pc0001",
       .Card = "CQ"},
  };
  for (const Position& c : cases) ExpectChoice(spTrex, c);
}

TEST_F(TrexPlayers, LayoutReadsAPileOutOfCardOrderToo) {
  // The spade and heart Jacks are laid; East holds S2, S10 and H10, and West holds C2.
  Lay(spTrex, {.Why = "", .Hands = "E: S2 S10 H10 W: C2", .Laid = "SJ HJ", .LaterRound = true});
  // The card records are swapped, so the S10 record now sits at C5's index; the choice is then
  // reported by that index.
  std::swap(m.Cards[CardIndex("S10")], m.Cards[CardIndex("C5")]);  // S10 now lies at C5's place
  std::swap(m.Cards[CardIndex("S2")], m.Cards[CardIndex("D7")]);
  // The players find cards by their records and not by their place in the pile.
  EXPECT_EQ(PlayTrex(m, scEast), CardIndex("C5"));
  EXPECT_EQ(m.ComputerLog.back(), "Tr0006");
  // Once the moved ten is laid, the fallback builds down on the laid heart Jack with H10.
  m.Cards[CardIndex("C5")].State = scTricks;  // the ten laid, the heart ten is next below
  EXPECT_EQ(LayoutFallback(m, scEast), CardIndex("H10"));
}

TEST_F(TrexPlayers, AnEmptyHandInTheLayoutPasses) {
  // East holds nothing, so the dispatcher returns -1, logs its fallback label, and a pass of -1
  // counts as legal.
  Lay(spTrex, {.Why = "", .Hands = "S: C2 W: C3", .LaterRound = true});
  EXPECT_EQ(ChooseTrexCard(m, scEast), -1);
  EXPECT_TRUE(InLog(m.AllLog, "Pc0001"));
  EXPECT_TRUE(IsLegal(m, -1, scEast));
}

// --- The dispatcher's fallbacks

TEST_F(TrexPlayers, TrickFallbackFollowsWithTheHighestOfTheLedSuit) {
  // South holds CK and D3 and HA against East's C2; following suit, the fallback takes the highest
  // club.
  Lay(spQueen, {.Why = "", .Hands = "E: C2 S: C4 CK D3 HA W: C3 N: C5", .Centre = "E: C2"});
  EXPECT_EQ(TrickFallback(m, scSouth, SuitClub), CardIndex("CK"));
  // A fallback that finds a card writes no Not Found line.
  EXPECT_FALSE(InLog(m.AllLog, "Not Found"));
}

TEST_F(TrexPlayers, ALeadNoRuleCoversIsTheLastCardInCardOrder) {
  // Nobody else holds clubs, diamonds or hearts, and East holds no spade: Collection has no lead.
  ExpectChoice(spCollection,
               {.Why = "", .Hands = "E: C2 D9 H3 H10 S: S4", .Label = "Not Found", .Card = "H10"});
}

TEST_F(TrexPlayers, ASeatWithNoCardFindsNothing) {
  // East holds no card, so even a lead search returns -1.
  Lay(spDiamonds, {.Why = "", .Hands = "S: C4"});
  EXPECT_EQ(ChooseTrexCard(m, scEast), -1);
}

TEST_F(TrexPlayers, LayoutFallbackBuildsDownBeforeUpThenOpensAJack) {
  struct Case {
    const char* hands;
    const char* laid;
    const char* expected;
  };
  // Downward before upward: S10 under the laid Jack comes before SQ above it. With neither, a
  // fresh Jack is opened. With nothing playable the name is none.
  const Case cases[] = {
      {"E: S10 SQ HJ", "SJ", "S10"},  // below the laid jack before the queen above it
      {"E: SQ HJ", "SJ", "SQ"},
      {"E: C2 HJ", "SJ", "HJ"},
      {"E: C2 D5", "SJ", "none"},
  };
  for (const auto& c : cases) {
    Lay(spTrex, {.Why = "", .Hands = c.hands, .Laid = c.laid});
    EXPECT_EQ(CardName(LayoutFallback(m, scEast)), c.expected) << c.hands;
  }
}

// --- The decision context

// Everything the players read from the decision is what the card queries answer for the same
// table, checked at every trick-kingdom decision of whole matches of both variants.
void ExpectSameAsQueries(TAcgManager& m, TAcgSeat seat) {
  // The decision and the profile are both built from the same table, so every answer below can be
  // compared one to one.
  const TAcgTrickDecision d = BuildDecision(m, seat);
  const TAcgHandProfile p = AnalyseHand(m, seat);
  ASSERT_EQ(d.Profile.Seat, p.Seat);
  ASSERT_EQ(d.Profile.Suits, p.Suits);
  const auto trick = m.GetTrickCards();
  ASSERT_EQ(d.OnTable, trick.Count);
  // Order[1] to Order[3] are the first three cards in the centre, with 0 where no card has been
  // played yet.
  ASSERT_EQ(d.Lead, trick.Order[1]);
  ASSERT_EQ(d.Second, trick.Order[2]);
  ASSERT_EQ(d.Third, trick.Order[3]);
  // Table positions tell the partner's card to the seat whose turn it is.
  for (const int card : {d.Lead, d.Second, d.Third}) {
    // Positions in the trick only name the partner from the point of view of the seat to play, so
    // empty places and other seats are skipped.
    if (card == 0 || seat != m.CurrentSeat) continue;
    ASSERT_EQ(d.PlayedByPartner(card), FromCenterState(m.Cards[card].State) == PartnerSeat(seat));
  }
  // Every suit value from 0 to 5 is checked, so the two must agree on values around the four suits
  // as well.
  for (int suit = 0; suit <= 5; ++suit) {
    SCOPED_TRACE("suit " + std::to_string(suit));
    ASSERT_EQ(d.CountInHands(suit), CountSuitInHands(m, suit));
    ASSERT_EQ(d.CountInOtherHands(suit), CountSuitInOtherHands(m, seat, suit));
    ASSERT_EQ(d.Lowest(suit), LowestCard(m, seat, suit, false));
    ASSERT_EQ(d.LowestNotAce(suit), LowestCard(m, seat, suit, true));
    ASSERT_EQ(d.RunBottom(suit), HighestAtMost(m, seat, suit, RankAce, true));
    ASSERT_EQ(d.HighestInTrick(suit), HighestInTrick(m, suit));
    ASSERT_EQ(d.NeighbourMayHold(suit), NeighbourMayHoldSuit(m, p, suit, seat));
    ASSERT_EQ(d.NeighbourLed(suit), NeighbourLedSuit(m, seat, suit));
    // The ranks run from -1 to one past RankAce, so both ends must agree too.
    for (int rank = -1; rank <= RankAce + 1; ++rank) {
      SCOPED_TRACE("rank " + std::to_string(rank));
      ASSERT_EQ(d.CardOf(suit, rank), FindCard(m, seat, suit, rank));
      ASSERT_EQ(d.Highest(suit, rank), HighestAtMost(m, seat, suit, rank, false));
      ASSERT_EQ(d.HighestBelow(suit, rank), HighestBelow(m, seat, suit, rank));
      ASSERT_EQ(d.LowestAbove(suit, rank), LowestAbove(m, seat, suit, rank));
      ASSERT_EQ(d.CountHigherInHands(suit, rank), CountHigherInHands(m, suit, rank));
      ASSERT_EQ(d.CountLowerInHands(suit, rank), CountLowerInHands(m, suit, rank));
      ASSERT_EQ(d.HasSpareCards(suit, rank), HasSpareCards(m, p, rank, suit, seat));
    }
    for (TAcgSeat other = scEast; other <= scNorth; ++other) {
      ASSERT_EQ(d.FirstLedBy(other, suit), FirstLedSuitExcept(m, other, suit));
      ASSERT_EQ(d.HasLed(other, suit), HasLedSuit(m, other, suit));
    }
    // The shortest suit is checked both with and without empty suits allowed.
    for (const bool allowVoid : {false, true}) {
      ASSERT_EQ(d.ShortestSuit(allowVoid, suit), ShortestSuit(m, p, allowVoid, suit));
    }
  }
  ASSERT_EQ(d.UnledSuit(), UnledSuit(m, seat));
  ASSERT_EQ(d.SuitNotLedByOpponents(), SuitNotLedByOpponents(m, seat));
  ASSERT_EQ(d.PreferredSuit(false), PreferredSuit(m, p, false));
  ASSERT_EQ(d.PreferredSuit(true), PreferredSuit(m, p, true));
  ASSERT_EQ(d.LongestSuit(), LongestSuit(m, p));
}

TEST(TrickDecision, ReadsTheTableAsTheCardQueriesDo) {
  // One match loop for each variant: Trex alone and Trex Company.
  for (const sim::TSimGame game : {sim::TSimGame::Trex, sim::TSimGame::TrexCompany}) {
    std::ostringstream trace;
    sim::TSimOptions options;
    options.Game = game;
    // Fixed ids and a fixed clock for the runner, so the traced matches come out the same on every
    // run.
    options.NilGuids = true;
    options.Clock = TAcgDateTime{2026, 3, 15, 10, 20, 7};
    sim::TSimRunner runner(options, trace);
    TAcgManager& m = runner.Manager();
    int decisions = 0;
    // The banner is logged once the decision is built, while the seat to play is deciding.
    m.LogListener = [&](std::string_view text, bool important) {
      // Only the important banner for the number of cards now in the centre marks a decision being
      // made, so other log lines are skipped.
      if (!important || text != PositionBanner(m.GetTrickCards().Count + 1)) return;
      // After the first failed assertion no further checks run, so a mismatch is reported once
      // rather than at every decision that follows.
      if (::testing::Test::HasFatalFailure()) return;
      ++decisions;
      ExpectSameAsQueries(m, m.CurrentSeat);
    };
    // Two whole matches are played per variant, and play stops early if a check has already
    // failed.
    for (int match = 0; match < 2 && !::testing::Test::HasFatalFailure(); ++match) {
      runner.PlayMatch();
    }
    // Guards against the listener never firing, in which case the checks would pass without
    // running.
    EXPECT_GT(decisions, 0) << "the banners were heard";
  }
}

TEST(TrickDecision, ReadsAPileOutOfCardOrderToo) {
  test::TestHost host;
  TAcgManager m{host};
  m.SetTypePlay(tpTrex);
  m.SetStatePlay(spKing);
  test::DealHands(m, "E: C2 C9 DK H5 HK S: C3 D2 S2 H2 W: C4 D3 S3 HA N: C5 D4 S4 H3");
  test::RecordTrick(m, "N: D5 E: D6 S: D7 W: C6");
  test::PlayToCentre(m, "E: C9 S: C3");
  // The swaps move card records away from their card-order places, as in the layout test above.
  std::swap(m.Cards[CardIndex("C2")], m.Cards[CardIndex("HK")]);
  std::swap(m.Cards[CardIndex("C9")], m.Cards[CardIndex("SA")]);
  // West is to play after East's C9 and South's C3; every seat is checked, but partner cards in
  // the centre are only compared for West.
  m.CurrentSeat = scWest;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) ExpectSameAsQueries(m, seat);
}

}  // namespace
}  // namespace zelvar
