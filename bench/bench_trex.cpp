// A whole Trex match with four computer players, logging as in the game, one card decision, and
// the table a trick-kingdom player reads before each of its cards.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "sim/uSimRunner.h"
#include "support/Hands.h"
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace {

using namespace zelvar;

sim::TSimOptions MatchOptions(sim::TSimGame game) {
  sim::TSimOptions options;
  options.Game = game;
  options.NilGuids = true;
  options.Clock = TAcgDateTime{2026, 12, 12, 14, 30, 7};
  options.Checks = false;
  return options;
}

void BM_TrexMatch(benchmark::State& state) {
  std::ostringstream trace;
  sim::TSimRunner runner(MatchOptions(static_cast<sim::TSimGame>(state.range(0))), trace);
  for (auto _ : state) runner.PlayMatch();
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrexMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One decision of a trick-kingdom player: South to play second in Queens.
void BM_ComputerPlayCard(benchmark::State& state) {
  std::ostringstream trace;
  sim::TSimRunner runner(MatchOptions(sim::TSimGame::Trex), trace);
  TAcgManager& m = runner.Manager();
  for (int i = 1; i <= CardsInDeck; ++i) {
    m.Cards[i].Suit = static_cast<std::uint8_t>(SuitOfNumber(i));
    m.Cards[i].Rank = RankOfNumber(i);
    m.Cards[i].State = static_cast<std::uint8_t>(1 + (i - 1) % 4);
  }
  m.SetTypePlay(tpTrex);
  m.SetStatePlay(spQueen);
  m.Cards[1].State = scCenterEast;
  m.Cards[1].TrickOrder = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayQueens(m, scSouth));
    if (m.AllLog.size() > 100000) m.AllLog.clear();
    if (m.ComputerLog.size() > 100000) m.ComputerLog.clear();
  }
}
BENCHMARK(BM_ComputerPlayCard);

// The decision context half way through a deal: seven tricks collected, one card on the table.
void BM_TrickDecision(benchmark::State& state) {
  std::ostringstream trace;
  sim::TSimRunner runner(MatchOptions(sim::TSimGame::TrexCompany), trace);
  TAcgManager& m = runner.Manager();
  std::string hands;
  for (int i = 1; i <= CardsInDeck; ++i)
    hands += std::string(1, "ESWN"[(i - 1) % 4]) + ": " + test::CardName(i) + " ";
  test::DealHands(m, hands);
  for (int trick = 0; trick < 7; ++trick) {
    std::string play;
    for (int k = 1; k <= 4; ++k) {
      const int i = 4 * trick + k;
      play += std::string(1, "ESWN"[(i - 1) % 4]) + ": " + test::CardName(i) + " ";
    }
    test::RecordTrick(m, play);
  }
  m.SetTypePlay(tpTrex);
  m.SetStatePlay(spDiamonds);
  test::PlayToCentre(m, "E: " + test::CardName(29));
  for (auto _ : state) benchmark::DoNotOptimize(BuildDecision(m, scSouth).Profile);
}
BENCHMARK(BM_TrickDecision);

}  // namespace
