/*
 * Exercises the hand and played-pile queries that computer players use: counts of cards in hands,
 * picks among a seat's own cards, hand profiles with void and lead marks, questions about led
 * suits, suit choices that depend on the game in play, and the lead and under-card choosers
 * together with the labels they write to ComputerLog. Deals are built from text hands, and tricks
 * are recorded through the test helpers, so each test lays out the whole table it relies on. A
 * last test checks that seats and suits out of range answer zero or false and log nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uAcgQueries.h"
#include "support/Hands.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

using test::CardName;

// E S W N are seats 1 to 4 in that order, as the "ESWN" lookup in the void test assumes; C D Sp H
// are the four suits.
constexpr int E = scEast, S = scSouth, W = scWest, N = scNorth;
constexpr int C = SuitClub, D = SuitDiamond, Sp = SuitSpade, H = SuitHeart;

// Turns a named card into its rank through its deck index, so cases can write RankOf("C9") rather
// than a bare rank.
int RankOf(const std::string& card) { return RankOfNumber(test::CardIndex(card)); }

// Every seat in every suit: East's clubs 5 6 7 10 break their run, North's spades do not.
const char* const FreshDeal =
    "E: C5 C6 C7 C10 D9 D10 SA H2 H3 H4 H5 H6 H7 "
    "S: C2 C3 CJ CQ D2 D3 D4 S2 S3 S4 HJ HQ HK "
    "W: C4 C8 C9 CK D5 D6 D7 D8 S5 S6 H8 H9 H10 "
    "N: CA DJ DQ DK DA S7 S8 S9 S10 SJ SQ SK HA";

// Four tricks into a deal: South has shown a diamond void, West a heart void, and only East
// still holds clubs.
const char* const LateHands =
    "E: C6 C7 C10 CJ D2 D5 D6 D7 D8 "
    "S: S2 S3 S4 S6 S7 H3 H4 H5 H6 "
    "W: D9 D10 DJ S8 S9 S10 SJ SQ SK "
    "N: DQ DK SA H7 H8 H9 H10 HQ HK";
// Tricks are written in play order, but the played pile stores each trick sorted into hand-pile
// order, as the trailing notes show. For example, trick 2 is played N D4, E D3, S C5, W DA, yet it
// lies as C5 D3 D4 DA at entries 5 to 8.
const std::vector<std::string> LateTricks = {
    "E: C9 S: C2 W: C4 N: CK",  // played pile 1..4: C2 C4 C9 CK
    "N: D4 E: D3 S: C5 W: DA",  // 5..8: C5 D3 D4 DA
    "W: C8 N: CQ E: CA S: C3",  // 9..12: C3 C8 CQ CA
    "E: H2 S: HJ W: S5 N: HA",  // 13..16: S5 H2 HJ HA
};

// The got field is filled when the case array is built, so every query in a table runs after Deal
// and before the loop compares the results.
struct IntCase {
  const char* what;
  int got;
  int want;
};

// Here got is a card index and want is its name, with an index of 0 shown as none.
struct CardCase {
  const char* what;
  int got;
  std::string want;
};

class Queries : public ::testing::Test {
 protected:
  void Deal(const std::string& hands, const std::vector<std::string>& tricks = {}) {
    test::DealHands(m, hands);
    for (const auto& trick : tricks) test::RecordTrick(m, trick);
  }

  // TrumpSuit is written as given even for Trex, so a case can check that a trump left over from
  // Tarneeb changes nothing.
  void SetGame(TAcgTypePlay type, TAcgStatePlay state, int trump) {
    m.SetTypePlay(type);
    m.SetStatePlay(state);
    m.TrumpSuit = static_cast<std::uint8_t>(trump);
  }

  // A position of 0 means no entry was found; any other position names the played-pile card by its
  // suit and rank.
  std::string PlayedName(int position) {
    if (position == 0) return "none";
    const TAcgCard& card = m.PlayedCards[position];
    return CardName(CardNumber(card.Suit, card.Rank));
  }

  // A profile of East with the given suit lengths and counts from the ten up.
  static TAcgHandProfile Profile(std::array<int, 4> counts, std::array<int, 4> tens = {}) {
    // The profile is built by hand, not read from the table, and only Count and TenCount are set,
    // so the suit-length tests control exactly what is counted.
    TAcgHandProfile p;
    p.Seat = scEast;
    for (int s = C; s <= H; ++s) {
      p.Suits[s].Count = counts[s - 1];
      p.Suits[s].TenCount = tens[s - 1];
    }
    return p;
  }

  test::TestHost host;
  TAcgManager m{host};
};

TEST_F(Queries, CountCardsInTheHands) {
  Deal(FreshDeal);
  // East holds H2 to H7, six hearts, which leaves seven hearts elsewhere. The clubs above the ten
  // are J Q K A, four of them, and the clubs below the five are 2 3 4, three of them.
  const IntCase cases[] = {
      {"East's hearts", CountSuitInHand(m, E, H), 6},
      {"hearts beside East's", CountSuitInOtherHands(m, E, H), 7},
      {"clubs in all hands", CountSuitInHands(m, C), 13},
      {"clubs above the ten", CountHigherInHands(m, C, RankOf("C10")), 4},
      {"clubs below the five", CountLowerInHands(m, C, RankOf("C5")), 3},
      // Thirteen clubs in hands: the low cards are the four lowest, C2 C3 C4 C5.
      {"South's low clubs", CountOwnLowCards(m, S, C), 2},
      {"East's low clubs", CountOwnLowCards(m, E, C), 1},
      {"North's low clubs", CountOwnLowCards(m, N, C), 0},
      {"others' low clubs for East", CountOthersLowCards(m, E, C), 9},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Queries, PickTheSeatsOwnCards) {
  Deal(FreshDeal);
  // A run answer is the lowest card of the unbroken top sequence within the cap. East's clubs 5 6
  // 7 10 give C10 alone, and capped at the nine they give 5 6 7, so the run answer is C5 while the
  // plain answer is C7. Likewise diamonds 9 10 give D9. With the Ace flag set, LowestCard skips
  // Aces, so East's lone SA leaves none.
  const CardCase cases[] = {
      {"East's highest club", HighestAtMost(m, E, C, RankAce, false), "C10"},
      {"East's top run of 5 6 7 10", HighestAtMost(m, E, C, RankAce, true), "C10"},
      {"East's top run up to the nine", HighestAtMost(m, E, C, RankOf("C9"), true), "C5"},
      {"East's highest club up to the nine", HighestAtMost(m, E, C, RankOf("C9"), false), "C7"},
      {"East's top run of 9 10", HighestAtMost(m, E, D, RankAce, true), "D9"},
      {"East's top run of a lone Ace", HighestAtMost(m, E, Sp, RankAce, true), "SA"},
      {"East's spades up to the King", HighestAtMost(m, E, Sp, RankKing, false), "none"},
      {"below East's top club run", HighestBelowTopRun(m, E, C), "C7"},
      {"below West's top club run", HighestBelowTopRun(m, W, C), "C9"},
      {"below East's diamonds 9 10", HighestBelowTopRun(m, E, D), "none"},
      {"below North's unbroken spades", HighestBelowTopRun(m, N, Sp), "none"},
      {"East's lowest spade", LowestCard(m, E, Sp), "SA"},
      {"East's lowest spade, no Ace", LowestCard(m, E, Sp, true), "none"},
      {"East's lowest club, no Ace", LowestCard(m, E, C, true), "C5"},
      {"West's club above the eight", LowestAbove(m, W, C, RankOf("C8")), "C9"},
      {"West's club above the King", LowestAbove(m, W, C, RankKing), "none"},
      {"West's club below the King", HighestBelow(m, W, C, RankKing), "C9"},
      {"West's club below the four", HighestBelow(m, W, C, RankOf("C4")), "none"},
      {"West's King of clubs", FindCard(m, W, C, RankKing), "CK"},
      {"East's King of clubs", FindCard(m, E, C, RankKing), "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(CardName(c.got), c.want) << c.what;
}

TEST_F(Queries, HasSpareCardsCountsCardsUpToTwoAboveTheRank) {
  Deal(FreshDeal);
  const TAcgHandProfile east = AnalyseHand(m, E);  // clubs 5 6 7 10
  // The count runs from the rank up to two above it in East's clubs. Above the five that is 5 6 7,
  // three cards, true. Above the four it is 5 6, true. Above the three only 5 remains, false, and
  // above the two there are none. So at least two cards are needed.
  const IntCase cases[] = {
      {"three clubs up to the seven", HasSpareCards(m, east, RankOf("C5"), C, E), true},
      {"two clubs up to the six", HasSpareCards(m, east, RankOf("C4"), C, E), true},
      {"one club up to the five", HasSpareCards(m, east, RankOf("C3"), C, E), false},
      {"no club up to the four", HasSpareCards(m, east, RankOf("C2"), C, E), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Queries, HighestInTrickLooksOnlyAtTheCentre) {
  Deal("S: DA H3");
  // The centre now holds D5, DJ and H2, and only these are looked at, so DJ beats D5 and no club
  // means none.
  test::PlayToCentre(m, "E: D5 S: DJ W: H2");
  EXPECT_EQ(CardName(HighestInTrick(m, D)), "DJ");  // South's Ace is still in its hand
  EXPECT_EQ(CardName(HighestInTrick(m, H)), "H2");
  EXPECT_EQ(CardName(HighestInTrick(m, C)), "none");
  // Cards in the centre no longer count as in hands, which leaves South's DA as the only diamond.
  EXPECT_EQ(CountSuitInHands(m, D), 1);
}

TEST_F(Queries, AnalyseHandCountsTensAndHonours) {
  Deal(FreshDeal);
  const TAcgHandProfile p = AnalyseHand(m, N);
  EXPECT_EQ(p.Seat, N);
  // North holds diamonds J Q K A. TenCount counts ten and up, four, and QueenCount counts queen
  // and up, three. North's spades 7 to K give four from the ten and two from the queen.
  EXPECT_EQ(p.Suits[D], (TAcgSuitProfile{.Count = 4,
                                         .TenCount = 4,
                                         .QueenCount = 3,
                                         .HasAce = true,
                                         .HasKing = true,
                                         .HasQueen = true,
                                         .HasJack = true}));
  EXPECT_EQ(p.Suits[Sp], (TAcgSuitProfile{.Count = 7,
                                          .TenCount = 4,
                                          .QueenCount = 2,
                                          .HasKing = true,
                                          .HasQueen = true,
                                          .HasJack = true,
                                          .HasTen = true}));
  EXPECT_EQ(p.Suits[H],
            (TAcgSuitProfile{.Count = 1, .TenCount = 1, .QueenCount = 1, .HasAce = true}));
}

TEST_F(Queries, AnalyseHandReadsVoidsAndLeadsFromThePlayedPile) {
  Deal(LateHands, LateTricks);
  const TAcgHandProfile p = AnalyseHand(m, N);
  struct Case {
    int suit;
    int played;
    int led;
    std::string voids;  // seats marked void, in seat order
  };
  // After four tricks, nine clubs are played (C2 C4 C9 CK C5 C3 C8 CQ CA), and clubs were led
  // twice. Diamonds D3 D4 DA were led once, and South's C5 on them marks South void. Hearts H2 HJ
  // HA were led once, and West's S5 marks West void. Spades saw only S5 and were never led.
  for (const Case& c :
       {Case{C, 9, 2, ""}, Case{D, 3, 1, "S"}, Case{Sp, 1, 0, ""}, Case{H, 3, 1, "W"}}) {
    const TAcgSuitProfile& suit = p.Suits[c.suit];
    std::string voids;
    for (int seat = E; seat <= N; ++seat) {
      if (suit.Void[seat]) voids += "ESWN"[seat - 1];
    }
    EXPECT_EQ(suit.PlayedOfSuit, c.played) << "suit " << c.suit;
    EXPECT_EQ(suit.LedCount, c.led) << "suit " << c.suit;
    EXPECT_EQ(voids, c.voids) << "suit " << c.suit;
  }
  // North still holds DQ DK, and its hearts H7 to HK give three from the ten up: H10 HQ HK.
  EXPECT_EQ(p.Suits[D].Count, 2);
  EXPECT_EQ(p.Suits[H].TenCount, 3);
}

TEST_F(Queries, LedSuitsOfTheDeal) {
  Deal(LateHands, LateTricks);
  // East led clubs and then hearts, North led diamonds, West led clubs, and South led nothing.
  // SuitNotLedByOpponents gives the highest suit neither opponent led. For South, East and West
  // led clubs and hearts, leaving diamonds and spades, so it answers spades. For East, only
  // North's diamonds were led, so it answers hearts.
  const IntCase cases[] = {
      {"East's first lead", FirstLedSuitExcept(m, E, 0), C},
      {"East's first lead but clubs", FirstLedSuitExcept(m, E, C), H},
      {"South has led nothing", FirstLedSuitExcept(m, S, 0), 0},
      {"West led clubs", HasLedSuit(m, W, C), true},
      {"West led no diamonds", HasLedSuit(m, W, D), false},
      {"North beside East led diamonds", NeighbourLedSuit(m, E, D), true},
      {"no neighbour of South led diamonds", NeighbourLedSuit(m, S, D), false},
      {"South's opponents led clubs and hearts", SuitNotLedByOpponents(m, S), Sp},
      {"East's opponents led diamonds", SuitNotLedByOpponents(m, E), H},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Queries, NeighbourLedSuitsGiveTheNextSeatsFirstOtherSuit) {
  Deal(LateHands, LateTricks);
  struct Case {
    int seat;
    int prev;
    int next;
  };
  // North: West led clubs; East's own first lead, clubs, is passed over for its hearts.
  for (const Case& c : {Case{N, C, H}, Case{E, D, 0}, Case{W, 0, D}, Case{S, C, 0}}) {
    // Next skips the suit already given as Prev. South's Prev is East's first lead, clubs, and
    // West led only clubs, so Next is 0. East's Prev is North's diamonds, and South led nothing.
    const TAcgLedSuits led = NeighbourLedSuits(m, c.seat);
    EXPECT_EQ(led.Prev, c.prev) << "seat " << c.seat;
    EXPECT_EQ(led.Next, c.next) << "seat " << c.seat;
  }
  EXPECT_EQ(UnledSuit(m, N), D);
  Deal(FreshDeal);
  EXPECT_EQ(UnledSuit(m, N), 0);  // nobody has led yet
}

// The three entries after a led card are read in pile order, and the pile keeps each trick in
// hand-pile order, so they may belong to the next trick: South's real discard C5 lies before
// North's D4 lead (entry 7), and the entries after it are West's DA, then South's C3 and West's
// C8 lead from trick 3.
TEST_F(Queries, FirstDiscardByReadsTheThreeEntriesAfterTheLedCard) {
  Deal(LateHands, LateTricks);
  EXPECT_EQ(FirstDiscardBy(m, S), 9);
  EXPECT_EQ(PlayedName(FirstDiscardBy(m, S)), "C3");
  EXPECT_EQ(PlayedName(FirstDiscardBy(m, W)), "C8");  // its own lead of the next trick
  EXPECT_EQ(FirstDiscardBy(m, E), 0);
  EXPECT_EQ(FirstDiscardBy(m, N), 0);
  // A discard lying before the led card is not seen.
  Deal("E: C9", {"N: D2 E: D3 S: D4 W: C5"});  // pile C5 D2 D3 D4, the lead at entry 2
  EXPECT_EQ(FirstDiscardBy(m, W), 0);
  // Nor is one past the played count.
  Deal("E: C9", {"W: C2 N: C3 E: C4 S: D2"});  // pile C2 C3 C4 D2, the lead at entry 1
  EXPECT_EQ(PlayedName(FirstDiscardBy(m, S)), "D2");
  // Lowering the played count to 3 ends the pile before South's D2 at entry 4, so no discard is
  // found.
  m.SetPlayedCount(3);
  EXPECT_EQ(FirstDiscardBy(m, S), 0);
}

TEST_F(Queries, VoidMarksDecideWhoMayHoldASuit) {
  Deal(LateHands, LateTricks);
  const TAcgHandProfile p = AnalyseHand(m, E);
  // East holds clubs and diamonds only. SuitOpponentsHold answers clubs even though only East
  // holds clubs; with clubs excluded it passes over diamonds, where South is marked void, and
  // answers spades. For South, East is a neighbour holding clubs; for East, neither neighbour
  // holds any.
  const IntCase cases[] = {
      {"South showed no diamonds", MayHoldSuit(p, D, S), false},
      {"East may hold diamonds", MayHoldSuit(p, D, E), true},
      {"North's partner South", TeamMayHoldSuit(p, D, N), false},
      {"East and West", TeamMayHoldSuit(p, D, E), true},
      {"East's opponent South", OpponentsMayHoldSuit(p, D, E), false},
      {"South's opponents", OpponentsMayHoldSuit(p, D, S), true},
      {"first suit East's opponents hold", SuitOpponentsHold(p, 0, E), C},
      {"same, clubs excluded", SuitOpponentsHold(p, C, E), Sp},
      {"East's opponent void", SuitOpponentVoid(m, p, 0, E), D},
      {"same, diamonds excluded", SuitOpponentVoid(m, p, D, E), 0},
      {"North's partner void", SuitPartnerVoid(m, p, 0, N), D},
      {"East's partner void, hearts excluded", SuitPartnerVoid(m, p, H, E), 0},
      {"South showed a void", SeatShowedVoid(p, S), true},
      {"East showed none", SeatShowedVoid(p, E), false},
      {"East beside South holds clubs", NeighbourMayHoldSuit(m, p, C, S), true},
      {"only East holds clubs", NeighbourMayHoldSuit(m, p, C, E), false},
      // East: clubs 4 (nobody else holds any), diamonds 5, no spades, no hearts.
      {"East's shortest", ShortestSuit(m, p, false, 0), D},
      {"East's shortest, voids allowed", ShortestSuit(m, p, true, 0), H},
      {"same, hearts excluded", ShortestSuit(m, p, true, H), Sp},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // Marking both of North's neighbours void in diamonds turns the answer false, although East's
  // hand still holds five diamonds.
  TAcgHandProfile bothVoid = p;
  bothVoid.Suits[D].Void[E] = true;
  bothVoid.Suits[D].Void[W] = true;
  EXPECT_FALSE(NeighbourMayHoldSuit(m, bothVoid, D, N));  // East and West both shown void
  EXPECT_TRUE(NeighbourMayHoldSuit(m, p, D, N));
}

TEST_F(Queries, GameDecidesWhichSuitsAreLeftOut) {
  Deal(LateHands, LateTricks);
  const TAcgHandProfile east = AnalyseHand(m, E);
  struct Case {
    const char* game;
    TAcgTypePlay type;
    TAcgStatePlay state;
    int trump;
    int preferredAllowVoid, preferred, opponentVoidOfS, partnerVoidOfE, notLedOfE, unledOfE,
        longestOfE;
  };
  // Each row fixes the game and then reads seven answers. In Tarneeb with hearts trump, the answer
  // with voids allowed moves from hearts to spades, and so does the suit not led. A trump left
  // over in Trex changes nothing, matching the Queens row. The Heart King avoids hearts, and the
  // Diamonds kingdom leaves no preferred suit where Queens gave diamonds.
  const Case cases[] = {
      {"Trex Queens", tpTrex, spQueen, 0, H, D, H, H, H, C, D},
      {"Trex Heart King", tpTrex, spKing, 0, Sp, D, 0, H, H, C, D},
      {"Trex Diamonds", tpTrex, spDiamonds, 0, H, 0, H, H, H, C, D},
      {"Trex, trump left from Tarneeb", tpTrex, spQueen, H, H, D, H, H, H, C, D},
      {"Tarneeb, hearts trump", tpTarneeb, spHearts, H, Sp, D, 0, 0, Sp, C, D},
      {"Tarneeb, East holds every trump", tpTarneeb, spClub, C, D, D, H, H, H, Sp, D},
      {"Tarneeb, diamonds trump", tpTarneeb, spDiam, D, H, 0, H, H, H, C, C},
      {"start page", tpStandard, spNone, 0, 0, 0, H, H, H, C, D},
  };
  for (const auto& c : cases) {
    SetGame(c.type, c.state, c.trump);
    EXPECT_EQ(PreferredSuit(m, east, true), c.preferredAllowVoid) << c.game;
    EXPECT_EQ(PreferredSuit(m, east, false), c.preferred) << c.game;
    EXPECT_EQ(SuitOpponentVoid(m, east, 0, S), c.opponentVoidOfS) << c.game;
    EXPECT_EQ(SuitPartnerVoid(m, east, 0, E), c.partnerVoidOfE) << c.game;
    EXPECT_EQ(SuitNotLedByOpponents(m, E), c.notLedOfE) << c.game;
    EXPECT_EQ(UnledSuit(m, E), c.unledOfE) << c.game;
    EXPECT_EQ(LongestSuit(m, east), c.longestOfE) << c.game;
  }
}

TEST_F(Queries, LongestAndShortestSuitTieRules) {
  Deal(FreshDeal);  // other hands hold every suit
  struct Longest {
    std::array<int, 4> counts;
    int trump;  // Tarneeb when set
    int want;
  };
  // Ties for the longest suit go to the lower suit: 4 4 in clubs and diamonds gives clubs, and 4 4
  // in diamonds and spades gives diamonds. In Tarneeb the trump is skipped, so five clubs as trump
  // give diamonds, and an empty hand gives 0.
  for (const Longest& c : {Longest{{4, 4, 2, 3}, 0, C}, Longest{{2, 4, 4, 3}, 0, D},
                           Longest{{0, 0, 0, 0}, 0, 0}, Longest{{5, 4, 4, 0}, C, D}}) {
    SetGame(c.trump ? tpTarneeb : tpTrex, spNone, c.trump);
    EXPECT_EQ(LongestSuit(m, Profile(c.counts)), c.want) << "trump " << c.trump;
    EXPECT_EQ(LongestSuit(m, Profile(c.counts), true), c.want);
  }
  struct Shortest {
    const char* what;
    std::array<int, 4> counts;
    std::array<int, 4> tens;
    bool allowVoid;
    int excluded;
    TAcgStatePlay kingdom;
    int want;
  };
  // Ties for the shortest suit go to the higher suit, so 3 in clubs, spades and hearts gives
  // hearts. An empty suit counts only when voids are allowed. In Collection the tie goes to the
  // first suit unless tens differ: one club ten drops clubs and leaves spades.
  const Shortest cases[] = {
      {"ties go to the higher suit", {3, 4, 3, 3}, {}, false, 0, spQueen, H},
      {"excluded suit", {3, 4, 3, 3}, {}, false, H, spQueen, Sp},
      {"an empty suit needs the flag", {2, 0, 3, 3}, {}, false, 0, spQueen, C},
      {"an empty suit with the flag", {2, 0, 3, 3}, {}, true, 0, spQueen, D},
      {"Collection: fewer tens win a tie", {3, 4, 3, 3}, {1, 0, 0, 0}, false, 0, spCollection, Sp},
      {"Collection: equal tens keep the first", {3, 4, 3, 3}, {}, false, 0, spCollection, C},
      {"nothing held", {0, 0, 0, 0}, {}, false, 0, spQueen, 0},
  };
  for (const auto& c : cases) {
    SetGame(tpTrex, c.kingdom, 0);
    EXPECT_EQ(ShortestSuit(m, Profile(c.counts, c.tens), c.allowVoid, c.excluded), c.want)
        << c.what;
  }
}

TEST_F(Queries, ChooseLeadBranchesAndTheirLabels) {
  // South holds the three lowest clubs and hearts; others hold the rest of the low cards.
  const std::string base = "S: C2 C3 C4 H2 H3 H4 E: C5 H5 H7 D2 W: C6 H6 D3 N: C7 D4 ";
  struct Case {
    const char* what;
    std::string hands;
    std::string trick;
    std::string want;
    std::vector<std::string> log;
  };
  // In the void row, North, South's partner, throws D9 on hearts. This changes only the label, not
  // the card H2. When the second suit S8 S9 S10 is one unbroken run, nothing lies below it, so the
  // answer is none and nothing is logged.
  const Case cases[] = {
      {"first candidate", base, "", "C2", {"Ma0026"}},
      {"partner's first led suit", base, "N: H9 E: H10 S: HJ W: HQ", "H2", {"Ma0026"}},
      {"partner showed a void", base, "E: H9 S: H10 W: HJ N: D9", "H2", {"Ma0025"}},
      {"one danger suit: its highest", base + "S: D5 D9", "", "D9", {"Ma0027"}},
      {"two danger suits: below the second's top run",
       base + "S: D5 D9 S5 S8 S9 S10 E: S2",
       "",
       "S5",
       {"Ma0028"}},
      {"two danger suits, the second one run", base + "S: D5 D9 S8 S9 S10 E: S2", "", "none", {}},
      {"no candidate", "S: CA E: C2", "", "none", {}},
  };
  for (const auto& c : cases) {
    Deal(c.hands, c.trick.empty() ? std::vector<std::string>{} : std::vector{c.trick});
    m.ComputerLog.clear();
    // Clearing the log first means the expected labels are only those this one choice writes.
    EXPECT_EQ(CardName(ChooseLead(m, AnalyseHand(m, S), S)), c.want) << c.what;
    EXPECT_EQ(m.ComputerLog, c.log) << c.what;
  }
}

TEST_F(Queries, ChooseUnderCardBranchesAndTheirLabels) {
  struct Case {
    const char* what;
    std::string hands;
    std::string under;
    std::string want;
    std::vector<std::string> log;
  };
  // Only South and East hold clubs, so the others' counts are East's alone. A found answer is
  // South's highest club below the rank, as C4 under C8 and under C5, except when the others hold
  // more, where South's highest club, C9, is given over C8.
  const Case cases[] = {
      {"others hold fewer than my low cards", "S: C2 C3 C4 C9 E: C5", "C8", "C4", {"Ma0031"}},
      {"same, nothing below", "S: C2 C3 C4 C9 E: C5", "C2", "none", {}},
      {"equal, more of mine below", "S: C3 C4 C5 C6 C7 E: C2", "C5", "C4", {"Ma0032"}},
      {"equal, more of theirs below", "S: C3 C4 C5 C6 C7 E: C2", "C3", "none", {}},
      {"others hold more: my highest", "S: C3 C9 E: C2 C4", "C8", "C9", {"Ma0033"}},
  };
  for (const auto& c : cases) {
    Deal(c.hands);
    m.ComputerLog.clear();
    EXPECT_EQ(CardName(ChooseUnderCard(m, S, C, RankOf(c.under))), c.want) << c.what;
    EXPECT_EQ(m.ComputerLog, c.log) << c.what;
  }
}

TEST_F(Queries, SeatsAndSuitsOutOfRangeAnswerNone) {
  // The undealt cards lie in no hand, state 0, where a seat of 0 must not find them.
  Deal("E: C2 C9 S: C3 W: C4 N: D5", {"E: HA S: H2 W: S3 N: H3"});
  const TAcgHandProfile p = AnalyseHand(m, E);
  // Every call with a seat or suit out of range must answer zero or false, and the empty log
  // checked below shows that none of them, the lead and under-card choosers included, wrote a
  // label.
  const IntCase cases[] = {
      {"hand of seat 0", CountSuitInHand(m, 0, C), 0},
      {"hand of seat 5", CountSuitInHand(m, 5, C), 0},
      {"suit 0", CountSuitInHand(m, E, 0), 0},
      {"suit 5", CountSuitInHands(m, 5), 0},
      {"other hands than seat 0", CountSuitInOtherHands(m, 0, C), 0},
      {"low cards of seat 0", CountOwnLowCards(m, 0, C), 0},
      {"card of seat 0", FindCard(m, 0, C, RankTwo), 0},
      {"rank 0", FindCard(m, E, C, 0), 0},
      {"run of seat 9", HighestAtMost(m, 9, C, RankAce, true), 0},
      {"lowest of suit 9", LowestCard(m, E, 9), 0},
      {"trick suit 5", HighestInTrick(m, 5), 0},
      {"first lead of seat 0", FirstLedSuitExcept(m, 0, 0), 0},
      {"discard of seat 0", FirstDiscardBy(m, 0), 0},
      {"unled for seat 7", UnledSuit(m, 7), 0},
      {"not led against seat 0", SuitNotLedByOpponents(m, 0), 0},
      {"profile of seat 0", AnalyseHand(m, 0).Suits[C].Count, 0},
      {"may hold suit 0", MayHoldSuit(p, 0, E), false},
      {"seat 0 may hold", MayHoldSuit(p, C, 0), false},
      {"opponents of seat 0", OpponentsMayHoldSuit(p, C, 0), false},
      {"spare cards of seat 0", HasSpareCards(m, p, RankTwo, C, 0), false},
      {"partner void of seat 0", SuitPartnerVoid(m, p, 0, 0), 0},
      {"lead for seat 0", ChooseLead(m, p, 0), 0},
      {"under for seat 0", ChooseUnderCard(m, 0, C, RankAce), 0},
      {"under in suit 0", ChooseUnderCard(m, E, 0, RankAce), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(NeighbourLedSuits(m, 0).Prev + NeighbourLedSuits(m, 0).Next, 0);
  EXPECT_TRUE(m.ComputerLog.empty());
}

}  // namespace
}  // namespace zelvar
