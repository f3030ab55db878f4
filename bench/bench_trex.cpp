// A whole Trex match with four computer players, logging as in the game, and one card decision.
#include <benchmark/benchmark.h>

#include <sstream>

#include "sim/uSimRunner.h"
#include "trex/uAcgTricksComputer.h"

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

}  // namespace
