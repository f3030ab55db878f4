// The Expert at the seats of whole matches: thinking during the table's pauses, and tournaments
// between levels on the same deals.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/uSimTournament.h"
#include "tests/expert/ExpertTables.h"

namespace zelvar::test {
namespace {

sim::TSimOptions MatchOptions(sim::TSimGame game) {
  sim::TSimOptions options = ReproducibleOptions(game);
  // Few enough play-outs that no clock cuts a thought short: the cards depend on the seed alone.
  options.ExpertBudget = expert::TExpertBudget{300, 1e12};
  return options;
}

TEST(ExpertSeats, ThinkingDuringThePausesChoosesTheSameCardsBidsAndKingdoms) {
  for (const sim::TSimGame game : {sim::TSimGame::Trex, sim::TSimGame::Tarneeb63}) {
    sim::TSimOptions options = MatchOptions(game);
    options.Levels = {sim::ExpertLevel, 0, sim::ExpertLevel, 0};
    std::ostringstream trace;
    SetRandomState(7);
    sim::TSimRunner inPlace(options, trace);
    inPlace.PlayMatch();
    SetRandomState(7);
    sim::TSimRunner ahead(options, trace);
    ahead.Expert()->ThinkAhead = true;
    // The deck is dealt in pictures, a short pause each, as the table shows it.
    ahead.Manager().NextDealFrame = [frame = 0]() mutable { return ++frame % 40 != 0; };
    ahead.PlayMatch();
    EXPECT_EQ(ahead.Result().Fingerprint, inPlace.Result().Fingerprint);
    // Every card, the leads after a trick and the first lead of a deal included, and every bid
    // and kingdom but the first deal's (its owner is known only once the deck is dealt).
    EXPECT_EQ(ahead.Expert()->ThoughtAhead, ahead.Expert()->Decisions);
    EXPECT_GE(ahead.Expert()->OpeningsAhead, ahead.Expert()->Openings - 1);
    EXPECT_GT(ahead.Expert()->Openings, 5);
    EXPECT_EQ(inPlace.Expert()->ThoughtAhead, 0);
  }
}

// With the same level at every seat each seating of a duplicate round is the same match: the
// deals are replayed card for card, so each side wins exactly half.
TEST(Tournament, ADuplicateRoundReplaysTheSameDealsAtEverySeating) {
  for (const sim::TSimGame game : {sim::TSimGame::TrexCompany, sim::TSimGame::Tarneeb41}) {
    std::ostringstream trace;
    SetRandomState(3);
    sim::TSimRunner runner(MatchOptions(game), trace);
    sim::TSimTournament tournament(runner, true);
    tournament.PlayRound();
    tournament.PlayRound();
    const int seatings = game == sim::TSimGame::TrexCompany ? 2 : 4;
    for (const sim::TSimStanding& standing : tournament.Standings()) {
      EXPECT_EQ(standing.Matches, 2 * seatings);
      EXPECT_EQ(standing.Wins, 2 * seatings / (game == sim::TSimGame::TrexCompany ? 2 : 4));
    }
    EXPECT_EQ(tournament.Standings()[0].Points, tournament.Standings()[1].Points);
  }
}

TEST(Tournament, TalliesOfSeveralRunsSumIntoOneStanding) {
  std::array<sim::TSimStanding, 4> standings{};
  for (const char* line : {"tally 0 700 1000 1500.0 90000.0", "tally 1 300 1000 -1500.0 90000.0",
                           "tally 0 534 1000 500.0 70000.0", "tally 1 466 1000 -500.0 70000.0"}) {
    EXPECT_TRUE(sim::ReadTally(line, standings)) << line;
  }
  for (const char* bad : {"tally 4 1 2 0 0", "tally 0 3 2 0 0", "tally 0 x 2 0 0", "tallies"})
    EXPECT_FALSE(sim::ReadTally(bad, standings)) << bad;
  std::ostringstream out;
  sim::PrintStandings(out, sim::TSimGame::Tarneeb63, standings, "");
  const std::string text = out.str();
  const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_EQ(last, "East-West wins 61.7% (95% 59.5%..63.8%) of 2000 matches\n");
  EXPECT_NE(text.find("East-West points per match 1.0 (95% 0.6..1.4)"), std::string::npos) << text;
}

}  // namespace
}  // namespace zelvar::test
