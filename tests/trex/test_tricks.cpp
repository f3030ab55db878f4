/*
 * Exercises Trex trick play, deal scoring and match flow through the TrexTable fixture's members
 * m, host and tricks. Most tests deal a kingdom with StartPlay, then set card states, Taken or
 * CurrentSeat directly before driving play with m.Turns().PlayOn() or scoring with
 * tricks.EndDeal(). Results are read from m.History[1], the first recorded deal, and from m.Scores
 * and the host's held callbacks. The TrexMatch tests instead play whole simulated matches through
 * TSimRunner, with the random state, clock and GUIDs fixed so the runs repeat.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "sim/uSimRunner.h"
#include "trex/TrexFixture.h"

namespace zelvar {
namespace {

using test::TrexTable;
namespace idx = test::idx;

// Each case presets how many penalty cards each seat has already taken, so that the single trick
// laid next carries the last of them and must end the kingdom on the spot. Seats index as East 1,
// South 2, West 3, North 4. Queens: East already has 3 queens for -75, and South wins the fourth
// for -25. Diamonds: East has 9 for -90, and West's king takes the last four for -40.
TEST_F(TrexTable, PenaltyKingdomsEndOnceTheirLastPenaltyCardIsTaken) {
  struct Case {
    const char* name;
    TAcgStatePlay kingdom;
    TAcgPerSeat<std::int32_t> takenBefore;
    std::initializer_list<int> trick;
    TAcgPerSeat<std::int32_t> points;
  };
  const Case cases[] = {
      // The fourth queen goes to South's ace of hearts.
      {"queens",
       spQueen,
       {0, 3, 0, 0, 0},
       {idx::H7, idx::HA, idx::HQ, idx::H8},
       {0, -75, -25, 0, 0}},
      // Thirteen diamonds: West's king takes the last four.
      {"diamonds",
       spDiamonds,
       {0, 9, 0, 0, 0},
       {idx::D2, idx::DJ, idx::DK, idx::D9},
       {0, -90, 0, -40, 0}},
  };
  for (const auto& c : cases) {
    // SetUp is called again so that each case starts from a newly set-up fixture rather than from
    // what the previous case left behind.
    SetUp();
    StartPlay(c.kingdom);
    // Taken is overwritten after StartPlay because StartPlay resets it. The scoring reads these
    // counts together with the trick just collected.
    m.Taken = c.takenBefore;
    LayTrick(c.trick);
    m.Turns().PlayOn();
    ASSERT_EQ(m.HistoryCount, 1) << c.name;
    EXPECT_EQ(m.History[1].Points, c.points) << c.name;
    EXPECT_EQ(m.History[1].Contract, c.kingdom);
    // Besides the four cards of the trick, every card still in a hand counts as played once the
    // kingdom ends early.
    EXPECT_EQ(m.PlayedCount(), 52) << "the rest of the hands are swept for the next deal";
    EXPECT_EQ(host.Held.size(), 1u) << "the next deal";
  }
}

TEST_F(TrexTable, TheKingOfHeartsCountsForTheTricksWinner) {
  StartPlay(spKing);
  // Moving North's four clubs out of the hand leaves North void in clubs, which is what lets the
  // king of hearts be discarded onto a club lead.
  for (const int club : {4, 5, 8, 10}) m.Cards[club].State = scRecycle;  // North has no clubs
  LayTrick({idx::C2, idx::CK, idx::C3, idx::HK});                        // North discards the king
  m.Turns().PlayOn();
  // South's club king wins the trick, so the -75 lands at index 2 (South), not on North who
  // discarded the king.
  EXPECT_EQ(m.History[1].Points, (TAcgPerSeat<std::int32_t>{0, 0, -75, 0, 0}));
}

TEST_F(TrexTable, CollectionCountsEveryTrickAndPlaysOn) {
  StartPlay(spCollection);
  // With the computer playing South as well, PlayOn does not stop to wait for a person at South's
  // seat.
  m.ComputerPlaysSouth = true;
  // Card 4 is one of North's clubs, so South's king of clubs wins this trick too.
  LayTrick({idx::C2, idx::CK, idx::C3, 4});
  m.Turns().PlayOn();  // stops in the pause after the trick is collected
  EXPECT_EQ(m.Taken[scSouth], 1);
  EXPECT_EQ(m.CurrentSeat, scSouth);
  EXPECT_EQ(m.PlayedCount(), 4);
  // Collection only ends when the hands are empty, so one trick records no deal.
  EXPECT_EQ(m.HistoryCount, 0);
}

TEST_F(TrexTable, EveryKingdomScoresItsOwnWay) {
  struct Case {
    TAcgStatePlay kingdom;
    TAcgPerSeat<std::int32_t> taken;
    TAcgPerSeat<std::int32_t> points;
  };
  // The points follow fixed rates per card or trick taken: king -75, each queen -25, each diamond
  // -10, each Collection trick -15. For example, Collection with West taking 5 tricks gives 5 ×
  // -15 = -75.
  const Case cases[] = {
      {spKing, {0, 0, 1, 0, 0}, {0, 0, -75, 0, 0}},
      {spQueen, {0, 2, 1, 0, 1}, {0, -50, -25, 0, -25}},
      {spDiamonds, {0, 4, 3, 5, 1}, {0, -40, -30, -50, -10}},
      {spCollection, {0, 4, 3, 5, 1}, {0, -60, -45, -75, -15}},
  };
  for (const auto& c : cases) {
    SetUp();
    StartPlay(c.kingdom);
    m.Taken = c.taken;
    // EndDeal only scores once every hand is empty, so the hands are emptied first.
    EmptyHands();
    EXPECT_TRUE(tricks.EndDeal());
    EXPECT_FALSE(tricks.EndDeal()) << "a deal is scored once";
    EXPECT_EQ(m.History[1].Points, c.points) << int(c.kingdom);
    // Scores equal the deal's points because the fixture starts every seat at zero.
    EXPECT_EQ(m.Scores, c.points);
  }
}

TEST_F(TrexTable, TrexPaysByFinishingOrder) {
  StartPlay(spTrex);
  // Each listed seat's whole hand is moved to the tricks and CheckFinishers runs after each one,
  // so FinishOrder records West, South and North in that order.
  for (const TAcgSeat seat : {scWest, scSouth, scNorth}) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (m.Cards[i].State == seat) m.Cards[i].State = scTricks;
    }
    tricks.CheckFinishers();
  }
  EmptyHands();  // East is the last to empty his hand
  EXPECT_TRUE(tricks.EndDeal());
  EXPECT_EQ(tricks.FinishOrder,
            (std::array<TAcgSeat, SeatCount>{scWest, scSouth, scNorth, scEast}));
  // The finishing places pay 200, 150, 100 and 50. West finished first (index 3, 200), South
  // second (index 2, 150), North third (index 4, 100) and East last (index 1, 50).
  EXPECT_EQ(m.History[1].Points, (TAcgPerSeat<std::int32_t>{0, 50, 150, 200, 100}));
}

TEST_F(TrexTable, ALoadedLayoutForgetsTheOrderOfTheDealPlayedBefore) {
  StartPlay(spTrex);
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (m.Cards[i].State == scEast) m.Cards[i].State = scTricks;
  }
  tricks.CheckFinishers();
  ASSERT_EQ(tricks.FinishOrder[0], scEast);
  // A game is loaded in which South emptied first and East still holds a card.
  m.AbandonMatch();
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (m.Cards[i].State == scSouth) m.Cards[i].State = scTricks;
  }
  // Handing card 1 back to East keeps East out of the finishers, even though East finished first
  // before the load.
  m.Cards[1].State = scEast;
  tricks.CheckFinishers();
  // Only South has an empty hand, so South takes the first place and the other places stay 0.
  EXPECT_EQ(tricks.FinishOrder, (std::array<TAcgSeat, SeatCount>{scSouth, 0, 0, 0}));
}

TEST_F(TrexTable, LayoutRefusesWhatDoesNotFitAndPassesOnlyWhenNothingFits) {
  StartPlay(spTrex);
  // Card -1 asks to pass. The pass is refused because East still has a card that can be played.
  EXPECT_FALSE(m.PlayCard(-1, scEast));  // East holds the jack of spades
  EXPECT_FALSE(m.PlayCard(9, scEast));   // the ten of clubs touches nothing
  EXPECT_TRUE(host.Messages.empty()) << "a refusal shows nothing by itself";
  // ShowRefusal is the step that reports a refusal. Each call adds one host message and one log
  // line, which the next two checks count.
  m.ShowRefusal(CheckPlay(m, -1, scEast));
  m.ShowRefusal(CheckPlay(m, 9, scEast));
  EXPECT_EQ(host.Messages, (std::vector<std::string>{"That card cannot be played now",
                                                     "Please be sure of playing cards"}));
  // Both refusals write the same Arabic log line, so it appears exactly twice.
  EXPECT_EQ(std::count(m.AllLog.begin(), m.AllLog.end(), "لا يوجد ورق لعب"), 2);
  EXPECT_EQ(m.CurrentSeat, scEast);
  EXPECT_FALSE(m.PlayCard(idx::S10, scEast));  // South's card, not his turn
  EXPECT_TRUE(m.PlayCard(idx::SJ, scEast));
  EXPECT_EQ(m.Cards[idx::SJ].State, scTricks);
  EXPECT_EQ(m.CurrentSeat, scSouth);
  // The jack of spades is now laid, so South's queen of spades fits above it.
  EXPECT_TRUE(m.PlayCard(idx::SQ, scSouth));  // a queen above the laid jack
  // The hand is emptied in two passes: first the cards other than jacks and the ten of spades,
  // then those cards too. After both loops West holds no card at all.
  for (int i = 1; i <= 52; ++i) {
    if (m.Cards[i].State == scWest && m.Cards[i].Rank != RankJack && i != idx::S10) {
      m.Cards[i].State = scRecycle;  // West keeps nothing that fits
    }
  }
  for (int i = 1; i <= 52; ++i) {
    if (m.Cards[i].State == scWest && (m.Cards[i].Rank == RankJack || i == idx::S10)) {
      m.Cards[i].State = scRecycle;
    }
  }
  // With nothing in hand the pass is accepted, and the turn moves on from West to North.
  EXPECT_TRUE(m.PlayCard(-1, scWest));
  EXPECT_EQ(m.CurrentSeat, scNorth);
}

TEST_F(TrexTable, ThePersonsEmptyHandPassesUntilEveryHandIsEmpty) {
  StartPlay(spTrex);
  // Moving all of South's cards to the tricks leaves the person's seat with an empty hand.
  for (int i = 1; i <= 52; ++i) {
    if (m.Cards[i].State == scSouth) m.Cards[i].State = scTricks;
  }
  m.CurrentSeat = scSouth;
  m.Turns().PlayOn();
  EXPECT_EQ(m.CurrentSeat, scWest) << "South passed without being asked";
  // WaitingSeat 0 means play is not waiting on any seat after South's automatic pass.
  EXPECT_EQ(m.Turns().WaitingSeat(), 0);
  m.CurrentSeat = scEast;
  m.Turns().PlayOn();
  // East is a computer seat, so PlayOn plays for it and the turn moves on.
  EXPECT_NE(m.CurrentSeat, scEast) << "a computer seat chose for itself";
  EmptyHands();
  m.Turns().PlayOn();
  // Once every hand is empty, the next PlayOn scores the deal instead of passing again.
  EXPECT_EQ(m.HistoryCount, 1) << "with every hand empty the deal is scored";
}

TEST_F(TrexTable, FirstRoundEndsWhenTheOwnerComesBackToALaidCard) {
  StartPlay(spTrex);
  // The jack of spades counts as laid, but the first round is not counted while the turn is still
  // at South.
  m.Cards[idx::SJ].State = scTricks;
  m.CurrentSeat = scSouth;
  tricks.CheckFinishers();
  EXPECT_EQ(m.PlayedCount(), 0);
  m.CurrentSeat = scEast;
  tricks.CheckFinishers();
  // The played count rises to 1 only once the turn has come back round to East.
  EXPECT_EQ(m.PlayedCount(), 1);
}

// Alone, the single highest total wins and a tie for the top gives the draw text. In company,
// East+West is set against South+North. For example, -100 + 300 = 200 beats 40 - 240 = -200, and
// the win is announced under the East name. In the last case 10 + 30 and 40 + 0 tie at 40, which
// gives a draw.
TEST_F(TrexTable, WinnerIsTheBestTotalOrTheBestPartnershipOrADraw) {
  struct Case {
    bool company;
    TAcgPerSeat<std::int32_t> scores;
    std::string winner;
  };
  const Case cases[] = {
      {false, {0, -100, 40, 60, 0}, "Maya"},     {false, {0, 60, 40, 60, 0}, "تعادل"},
      {true, {0, -100, 40, 300, -240}, "Karim"},  // named after East though West scored
      {true, {0, 10, 40, -10, 30}, "Walid"},     {true, {0, 10, 40, 30, 0}, "تعادل"},
  };
  for (const auto& c : cases) {
    SetUp();
    m.IsMulti = c.company;
    StartPlay(spCollection);
    m.Scores = c.scores;
    // Marking every kingdom used and putting the deal with North makes this the last owner's fifth
    // deal. EndDeal therefore ends the match and names a winner.
    for (int code = kgQueens; code <= kgTrex; ++code) m.SetKingdomUsed(code, true);
    m.FirstSeat = scNorth;  // the last owner's fifth deal
    EmptyHands();
    EXPECT_TRUE(tricks.EndDeal());
    ASSERT_EQ(host.Winners.size(), 1u);
    EXPECT_EQ(host.Winners[0], c.winner);
    // The winner dialog leaves three held pauses. Running them all must not queue another deal.
    host.RunHeld();  // the pauses after the winner dialog
    host.RunHeld();
    host.RunHeld();
    EXPECT_TRUE(host.Held.empty()) << "no next deal";
    EXPECT_EQ(m.TypePlay(), tpStandard);
  }
}

TEST_F(TrexTable, AnOwnersFifthKingdomHandsTheDealToTheNextSeat) {
  StartPlay(spQueen);
  // With all five kingdoms already used, ending this deal closes out the owner's turn.
  for (int code = kgQueens; code <= kgTrex; ++code) m.SetKingdomUsed(code, true);
  EmptyHands();
  tricks.EndDeal();
  // The deal passes from East, the owner, to the next seat, South, and every kingdom is cleared
  // for the new owner.
  EXPECT_EQ(m.FirstSeat, scSouth);
  for (int code = kgQueens; code <= kgTrex; ++code) EXPECT_FALSE(m.GetKingdomUsed(code));
  EXPECT_EQ(host.Held.size(), 1u) << "the next deal";
}

TEST_F(TrexTable, PersonChoosesUntilAKingdomIsPicked) {
  m.LevelDraw = ldSelect;
  m.SetKingdomUsed(kgDiamonds, true);
  // The first two answers choose nothing, so the chooser is asked again. Diamonds is already used,
  // and the third answer picks Collection.
  host.KingdomAnswers = {0, 0, kgCollection};
  m.CurrentSeat = scSouth;
  tricks.StartDeal(scSouth);
  EXPECT_EQ(host.KingdomChoosers, 3);
  EXPECT_EQ(m.StatePlay(), spCollection);
  EXPECT_EQ(m.LevelDraw, ldPlay);
  EXPECT_TRUE(m.GetKingdomUsed(kgCollection));
  // The kingdom stands on the table a moment, then the owner leads.
  EXPECT_EQ(m.Turns().WaitingSeat(), 0);
  host.RunHeld();
  EXPECT_EQ(m.Turns().WaitingSeat(), scSouth) << "the owner leads";
}

TEST_F(TrexTable, ChoiceOfAKingdomAlreadyPlayedStartsNothing) {
  m.LevelDraw = ldSelect;
  m.SetKingdomUsed(kgTrex, true);
  // A kingdom already used and code 9, which lies outside the kingdom codes, both leave the state
  // unchanged: no kingdom starts and the draw level stays at selection.
  tricks.StartKingdom(kgTrex);
  tricks.StartKingdom(9);
  EXPECT_EQ(m.StatePlay(), spNone);
  EXPECT_EQ(m.LevelDraw, ldSelect);
}

TEST(TrexMatch, TwentyDealsFiveKingdomsPerOwnerInTurn) {
  // The same checks run for the individual game and for the company game.
  for (const auto game : {sim::TSimGame::Trex, sim::TSimGame::TrexCompany}) {
    SetRandomState(0);
    std::ostringstream trace;
    sim::TSimOptions options;
    options.Game = game;
    options.NilGuids = true;
    options.Clock = TAcgDateTime{2026, 12, 12, 14, 30, 7};
    sim::TSimRunner runner(options, trace);
    runner.PlayMatch();
    TAcgManager& m = runner.Manager();
    ASSERT_EQ(m.HistoryCount, 20);
    EXPECT_EQ(m.TypePlay(), tpStandard);
    TAcgSeat owner = m.MatchFirstSeat;
    // The 20 deals fall into four blocks of five. Each block belongs to one owner, the owners
    // follow seat order from MatchFirstSeat, and each block must cover all five kingdoms.
    for (int first = 1; first <= 20; first += 5, owner = NextPlayer(owner)) {
      std::set<int> kingdoms;
      for (int d = first; d < first + 5; ++d) {
        EXPECT_EQ(m.History[d].Owner, owner) << "deal " << d;
        kingdoms.insert(m.History[d].Contract);
      }
      EXPECT_EQ(kingdoms, (std::set<int>{spKing, spQueen, spDiamonds, spCollection, spTrex}));
    }
    int total = 0;
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) total += m.Scores[seat];
    // Per owner the kingdoms sum to zero: King -75, Queens 4 × -25 = -100, Diamonds 13 × -10 =
    // -130, Collection 13 × -15 = -195, and Trex 200 + 150 + 100 + 50 = 500.
    EXPECT_EQ(total, 0) << "every owner's five kingdoms sum to nothing";
  }
}

}  // namespace
}  // namespace zelvar

namespace zelvar {
namespace {

// Plays three matches with the default game, starting from random state 0 with nil GUIDs and the
// given clock, and returns the runner's fingerprint of the result.
std::uint64_t Fingerprint(const TAcgDateTime& clock) {
  SetRandomState(0);
  std::ostringstream trace;
  sim::TSimOptions options;
  options.NilGuids = true;
  options.Clock = clock;
  sim::TSimRunner runner(options, trace);
  for (int match = 0; match < 3; ++match) runner.PlayMatch();
  return runner.Result().Fingerprint;
}

TEST(TrexMatch, AFixedClockAndNilGuidsReplayTheSameMatches) {
  const TAcgDateTime clock{2026, 12, 12, 14, 30, 7};
  EXPECT_EQ(Fingerprint(clock), Fingerprint(clock));
  // A run with a different clock gives a different fingerprint, so the clock feeds into the
  // matches.
  EXPECT_NE(Fingerprint(clock), Fingerprint({2026, 12, 13, 14, 30, 8}));
}

}  // namespace
}  // namespace zelvar
