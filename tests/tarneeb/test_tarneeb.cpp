/*
 * Tests the Tarneeb rules through a fixture that joins a TAcgManager, a TAcgTarneeb and a
 * TestHost. Computer seats bid from a per-seat script, and the host answers for South. The host
 * also holds each next deal in a queue instead of starting it, so a test can inspect the queued
 * deal or run it. The cases cover the cut card, bid validity and rebidding in both variants, bid
 * values, deal scoring, the end of the match and trick resolution.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "support/Hands.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"

namespace zelvar {
namespace {

class TarneebTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeding the generator with zero makes every deal and every draw repeat; table tests call
    // SetUp again, so each case starts from this same state.
    SetRandomState(0);
    tarneeb.SetManager(&m);
    m.SetTypePlay(tpTarneeb);
    // Every case bids on the same fixed hands, the holders listed in test::DealtHolders.
    test::DealByHolders(m.Cards, test::DealtHolders);
    // With this set, a thrown-in or finished deal queues its next deal in host.Held (seen here as
    // nextDeals) instead of playing it.
    host.HoldNextDeals = true;
    // Computer seats bid from a script: each seat's bids in turn.
    tarneeb.ComputerBidder = [this](TAcgManager&, TAcgTarneeb&, TAcgSeat seat) {
      // The order in which seats are asked is recorded so the tests can check who bids and when.
      asked.push_back(seat);
      auto& bids = script[seat];
      // When a seat's script runs out it still answers: -1, which the 63 tests use for a pass, or
      // a bid of 3 in the 41 variant.
      if (bids.empty()) return m.Is63 ? -1 : 3;  // past the script: a plain bid
      const int bid = bids.front();
      // Each bid is used once, so a seat asked again gets its next bid; a script of {7, 9} answers
      // 7 in the first round and 9 on the rebid.
      bids.erase(bids.begin());
      return bid;
    };
  }

  // Sets the company flag, the 63 variant and the rules mode. SetUp leaves these alone, so every
  // table case sets them again.
  void Variant(bool company, bool is63, int rules = 0) {
    m.IsMulti = company;
    m.Is63 = is63;
    m.RulesMode = rules;
  }

  // Bids a fresh deal dealt by the dealer; South answers from the host's script.
  void Bid(TAcgSeat dealer) {
    // The dealer is both the first and the current seat before the new-play event; the whole
    // auction then runs inside DoNewPlayEvent on scripted and host answers.
    m.FirstSeat = m.CurrentSeat = dealer;
    m.LevelDraw = ldSelect;
    m.DoNewPlayEvent(dealer);
  }

  // Moves every card still in a hand to the recycle state so that EndDeal sees the deal as played
  // out, and sets the level to play.
  void EmptyHands() {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (IsHandState(m.Cards[i].State)) m.Cards[i].State = scRecycle;
    }
    m.LevelDraw = ldPlay;
  }

  // Declared before m because m binds to it in its initialiser, and members are built in
  // declaration order.
  test::TestHost host;
  TAcgManager m{host};
  TAcgTarneeb tarneeb;
  // Bids still to give, per seat, in order; the bidder lambda takes them from the front.
  std::map<int, std::vector<int>> script;
  std::vector<int> asked;
  // An alias for the host's held steps, so clearing nextDeals clears the host's queue.
  std::vector<std::function<void()>>& nextDeals = host.Held;
};

// The trump is the other suit of the cut card's colour: a heart names diamonds and a spade names
// clubs. The play state takes the same value as the suit.
TEST_F(TarneebTable, CutCardNamesTheOtherSuitOfItsColour) {
  const std::pair<const char*, int> cases[] = {
      {"H7", SuitDiamond}, {"SA", SuitClub}, {"D2", SuitHeart}, {"CK", SuitSpade}};
  for (const auto& [card, trump] : cases) {
    tarneeb.CutChosen(test::CardIndex(card));
    EXPECT_EQ(m.TrumpSuit, trump) << card;
    EXPECT_EQ(m.StatePlay(), trump);
  }
  // In the 63 variant the cut leaves trump at 0, since the declarer names it after bidding.
  Variant(true, true);
  tarneeb.CutChosen(test::CardIndex("H7"));
  EXPECT_EQ(m.TrumpSuit, 0) << "the declarer names trump in the 63 variant";
}

// In the 41 variant the four bids are summed: 2+3+2+3=10 is thrown in as too low, while 3+3+3+3=12
// and 4+3+2+2=11 stand. Rules mode 1 also throws in 12 made of threes as having no strong bid, but
// accepts 5+2+2+2=11.
TEST_F(TarneebTable, BiddingOf41IsValidByItsSumAndInProfessionalByAFive) {
  struct Case {
    int rules;
    int east, west, north, south;
    bool valid;
    TAcgThrowIn why;  // said when the deal is thrown in
  };
  const Case cases[] = {
      {0, 2, 3, 2, 3, false, TAcgThrowIn::BidsTooLow},
      {0, 3, 3, 3, 3, true, {}},
      {1, 3, 3, 3, 3, false, TAcgThrowIn::NoStrongBid},
      {1, 5, 2, 2, 2, true, {}},
      {0, 4, 3, 2, 2, true, {}},
  };
  for (const auto& c : cases) {
    // SetUp runs again for a fresh table, but it does not empty the host's queue, so the held
    // deals of the earlier case are cleared here.
    SetUp();
    nextDeals.clear();
    Variant(false, false, c.rules);
    script = {{scEast, {c.east}}, {scWest, {c.west}}, {scNorth, {c.north}}};
    host.BidAnswers = {c.south};
    Bid(scSouth);
    // A valid auction moves on to play; a thrown-in deal leaves the level at ldNone and queues one
    // next deal.
    EXPECT_EQ(m.LevelDraw, c.valid ? ldPlay : ldNone) << c.east << c.west << c.north << c.south;
    EXPECT_EQ(nextDeals.size(), c.valid ? 0u : 1u);
    if (c.valid) {
      EXPECT_TRUE(host.ThrownIn.empty());
    } else {
      ASSERT_EQ(host.ThrownIn.size(), 1u);
      EXPECT_EQ(host.ThrownIn[0].first, c.why);
      // The host hears the reason and the bid total: for 2, 3, 2, 3 that is BidsTooLow with 10.
      EXPECT_EQ(host.ThrownIn[0].second, c.east + c.west + c.north + c.south);
    }
    host.ThrownIn.clear();
    // The dealer bids last and leads the first trick.
    EXPECT_EQ(asked, (std::vector<int>{scWest, scNorth, scEast}));
    if (c.valid) {
      // With South as dealer, a valid auction hands the lead to South.
      EXPECT_EQ(m.CurrentSeat, scSouth);
    }
    // The asked list survives SetUp, so it is emptied for the next case.
    asked.clear();
  }
}

// West deals and the bids 2+3+2+3 total 10, so the deal is thrown in. Running the held deal passes
// the deal to North, draws from the generator to shuffle and writes no history entry.
TEST_F(TarneebTable, AThrownInDealIsShuffledAndDealtByTheNextDealer) {
  Variant(false, false);
  script = {{scEast, {2}}, {scWest, {3}}, {scNorth, {2}}};
  host.BidAnswers = {3};
  Bid(scWest);
  ASSERT_EQ(nextDeals.size(), 1u);
  const auto before = RandomState();
  nextDeals[0]();
  EXPECT_EQ(m.FirstSeat, scNorth);
  EXPECT_NE(RandomState(), before);
  EXPECT_EQ(m.HistoryCount, 0);
}

// North deals and the first round goes East 7, West 8, North pass, South pass. Only East and West,
// who were below the best, are asked again: East raises to 9 and West passes. Only the declarer's
// bid is kept, and East leads.
TEST_F(TarneebTable, SixtyThreeRebidsOnceFromEastAndTheHighestDeclares) {
  Variant(true, true);
  script = {{scEast, {7, 9}}, {scWest, {8, -1}}, {scNorth, {-1}}};
  host.BidAnswers = {-1};
  host.TrumpAnswers = {0, 0, SuitSpade};
  Bid(scNorth);
  EXPECT_EQ(asked, (std::vector<int>{scEast, scWest, scNorth, scEast, scWest}));
  EXPECT_EQ(m.Bids, (TAcgPerSeat<std::int32_t>{0, 9, 0, 0, 0}));
  EXPECT_EQ(m.FirstSeat, scEast);
  EXPECT_EQ(m.LevelDraw, ldPlay);
  // East is a computer declarer: its trump comes from its hand, not from the person.
  EXPECT_EQ(host.TrumpChoosers, 0);
  EXPECT_NE(m.TrumpSuit, 0);
}

// All three computer seats bid 8 and nobody is below the best, so there is no second round. The
// tie goes to the seat reached first counting from East, which is East itself.
TEST_F(TarneebTable, SixtyThreeTieGoesToTheEarlierSeatFromEast) {
  Variant(true, true);
  script = {{scEast, {8}}, {scWest, {8}}, {scNorth, {8}}};
  host.BidAnswers = {-1};
  Bid(scEast);  // North, East and West bid 8 after South
  EXPECT_EQ(asked, (std::vector<int>{scWest, scNorth, scEast}));  // nobody is below the best
  EXPECT_EQ(m.FirstSeat, scEast);
  EXPECT_EQ(m.Bids, (TAcgPerSeat<std::int32_t>{0, 8, 0, 0, 0}));
}

// Every seat passes in the 63 variant, so nobody declares and the deal is thrown in with one next
// deal queued.
TEST_F(TarneebTable, SixtyThreeWithoutASevenIsThrownIn) {
  Variant(true, true);
  script = {{scEast, {-1}}, {scWest, {-1}}, {scNorth, {-1}}};
  host.BidAnswers = {-1};
  Bid(scNorth);
  EXPECT_EQ(m.LevelDraw, ldNone);
  EXPECT_EQ(nextDeals.size(), 1u);
}

// South, the person, declares with 8. The host is asked for a trump until it gives a suit: it
// answers 0 twice, then spades, so the chooser opens three times. The play state becomes spSpades.
TEST_F(TarneebTable, ThePersonDeclaresAndChoosesTrumpUntilASuitComesBack) {
  Variant(true, true);
  script = {{scEast, {-1}}, {scWest, {-1}}, {scNorth, {-1}}};
  host.BidAnswers = {8};
  host.TrumpAnswers = {0, 0, SuitSpade};
  Bid(scEast);
  EXPECT_EQ(m.FirstSeat, scSouth);
  EXPECT_EQ(host.TrumpChoosers, 3);
  EXPECT_EQ(m.TrumpSuit, SuitSpade);
  EXPECT_EQ(m.StatePlay(), spSpades);
  EXPECT_EQ(host.BidReferences, std::vector<int>{0});
}

// Traced values: in the 41 variant with a score of 29, a bid of 5 is worth 10, but at a score of
// 30 it is worth 5. Bids of 9 and 13 are worth three times, 27 and 39, and 14 also gives 39. Bids
// of 1 and -1 give 0. In the 63 variant, 13 gives 26 from zero, and 9 gives 9 at 50.
TEST_F(TarneebTable, BidPointsDependOnTheScoreBeforeTheDeal) {
  struct Case {
    bool is63;
    int score, bid, points;
  };
  const Case cases[] = {{false, 29, 5, 10}, {false, 30, 5, 5}, {false, 12, 13, 39},
                        {false, 0, 2, 2},   {false, 0, 9, 27}, {true, 0, 13, 26},
                        {true, 50, 9, 9},   {false, 0, 1, 0},  {false, 0, 14, 39},
                        {false, 0, -1, 0}};
  for (const auto& c : cases) {
    m.Is63 = c.is63;
    m.Scores[scEast] = c.score;
    m.Bids[scEast] = c.bid;
    EXPECT_EQ(m.GetBidValue(scEast), c.points) << c.score << " " << c.bid;
  }
}

TEST_F(TarneebTable, DealsScoreByTheVariant) {
  struct Case {
    const char* name;
    bool company, is63;
    TAcgPerSeat<std::int32_t> bids, taken, scores, changes;
  };
  // 41 case: 5 bid and 5 taken at a score of 29 gives +10, missed bids of 3 give -3, and 2 bid
  // with 4 taken gives +2. 63 cases: the first and third entries take 5+3=8, short of 9, so the
  // declarer loses 9 and the others score their tricks; 6+3=9 makes +9, and 7+6=13 on a 13 bid
  // makes +26.
  const Case cases[] = {
      {"41 made and lost",
       false,
       false,
       {0, 5, 3, 2, 3},
       {0, 5, 2, 4, 2},
       {0, 29, 0, 30, 12},
       {0, 10, -3, 2, -3}},
      {"63 declarer short", true, true, {0, 9, 0, 0, 0}, {0, 5, 2, 3, 3}, {}, {0, -9, 2, 0, 3}},
      {"63 declarer made", true, true, {0, 9, 0, 0, 0}, {0, 6, 1, 3, 3}, {}, {0, 9, 0, 0, 0}},
      {"63 all thirteen", true, true, {0, 13, 0, 0, 0}, {0, 7, 0, 6, 0}, {}, {0, 26, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SetUp();
    Variant(c.company, c.is63);
    m.HistoryCount = 0;
    m.FirstSeat = scEast;
    m.Bids = c.bids;
    m.Taken = c.taken;
    m.Scores = c.scores;
    EmptyHands();
    EXPECT_TRUE(tarneeb.EndDeal()) << c.name;
    // A second EndDeal still reports true but adds no second history entry.
    EXPECT_TRUE(tarneeb.EndDeal()) << "scored once: " << c.name;
    ASSERT_EQ(m.HistoryCount, 1) << c.name;
    EXPECT_EQ(m.History[1].Points, c.changes) << c.name;
  }
}

// The 63 partnership wins at 40+21=61 and not at 60. In 41 company, one partner below zero blocks
// the win while a partner at zero does not. An equal top score between rivals also blocks it.
TEST_F(TarneebTable, MatchEndsWhenTheTargetIsReachedWithoutATie) {
  struct Case {
    const char* name;
    bool company, is63;
    TAcgPerSeat<std::int32_t> scores;
    const char* winner;  // "" while play goes on
  };
  const Case cases[] = {
      {"63 partnership at 61", true, true, {0, 40, 0, 21, 0}, "Karim"},
      {"63 partnership at 60", true, true, {0, 40, 0, 20, 0}, ""},
      {"41 company, partner below zero", true, false, {0, 45, 0, -3, 0}, ""},
      {"41 company, partner at zero", true, false, {0, 45, 0, 0, 0}, "Karim"},
      {"41 tie between rivals", false, false, {0, 44, 0, 0, 44}, ""},
      {"41 best score", false, false, {0, 46, 0, 0, 44}, "Karim"},
      {"41 company partners both over", true, false, {0, 41, 0, 50, 0}, "Karim"},
  };
  for (const auto& c : cases) {
    SetUp();
    host.Winners.clear();
    nextDeals.clear();
    Variant(c.company, c.is63);
    m.Scores = c.scores;
    m.Bids.fill(0);
    m.Taken.fill(0);
    EmptyHands();
    tarneeb.EndDeal();
    // An empty winner string means play goes on, so instead of a winner the next deal must be
    // queued.
    if (*c.winner) {
      EXPECT_EQ(host.Winners, std::vector<std::string>{c.winner}) << c.name;
      // A won match returns the manager to tpStandard, so the type of play is set back to Tarneeb
      // before the next case.
      EXPECT_EQ(m.TypePlay(), tpStandard);
    } else {
      EXPECT_TRUE(host.Winners.empty()) << c.name;
      EXPECT_EQ(nextDeals.size(), 1u) << c.name;
    }
    m.SetTypePlay(tpTarneeb);
  }
}

// Clubs are led and West's D3 is the only diamond, so with diamonds trump West wins the trick,
// takes one trick and leads next. With hearts trump nobody ruffs, and North's club ace wins.
TEST_F(TarneebTable, TrumpWinsTheTrickOtherwiseTheLedSuit) {
  m.TrumpSuit = SuitDiamond;
  m.LevelDraw = ldPlay;
  test::DealHands(m, "E: C2 S: C9 W: D3 N: CA");
  test::PlayToCentre(m, "E: C2 S: C9 W: D3 N: CA");
  EXPECT_EQ(tarneeb.ResolveTrick(), TAcgTrickEnd::Resolved);
  EXPECT_EQ(m.CurrentSeat, scWest);
  EXPECT_EQ(m.Taken[scWest], 1);
  m.TrumpSuit = SuitHeart;
  test::DealHands(m, "E: C2 S: C9 W: D3 N: CA");
  test::PlayToCentre(m, "E: C2 S: C9 W: D3 N: CA");
  EXPECT_EQ(tarneeb.ResolveTrick(), TAcgTrickEnd::Resolved);
  EXPECT_EQ(m.CurrentSeat, scNorth);
}

}  // namespace
}  // namespace zelvar
