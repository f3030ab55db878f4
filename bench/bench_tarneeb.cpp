// Whole Tarneeb matches with four computer players, logging as in the game, and one lead decision.
#include <benchmark/benchmark.h>

#include <sstream>

#include "sim/uSimRunner.h"
#include "support/Hands.h"
#include "tarneeb/uAcgTarneebComputer.h"

namespace {

using namespace zelvar;

void BM_TarneebMatch(benchmark::State& state) {
  sim::TSimOptions options;
  // The registered argument picks the variant.
  options.Game = static_cast<sim::TSimGame>(state.range(0));
  options.NilGuids = true;
  options.Clock = TAcgDateTime{2026, 12, 12, 14, 30, 7};
  options.Checks = false;
  std::ostringstream trace;
  sim::TSimRunner runner(options, trace);
  // The runner lives across iterations, so each iteration plays one more whole match from the
  // runner's current state.
  for (auto _ : state) runner.PlayMatch();
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The average number of deals per match, from the runner's totals.
  state.counters["deals/match"] =
      static_cast<double>(runner.Result().Deals) / static_cast<double>(runner.Result().Matches);
}
BENCHMARK(BM_TarneebMatch)
    ->Arg(static_cast<int>(sim::TSimGame::Tarneeb41))
    ->Arg(static_cast<int>(sim::TSimGame::Tarneeb41Company))
    ->Arg(static_cast<int>(sim::TSimGame::Tarneeb63))
    ->Unit(benchmark::kMicrosecond);

// One lead in 41 Company on the third trick, the partner having shown a void.
void BM_TarneebLead(benchmark::State& state) {
  std::ostringstream trace;
  sim::TSimRunner runner(sim::TSimOptions{}, trace);
  TAcgManager& m = runner.Manager();
  m.SetTypePlay(tpTarneeb);
  m.IsMulti = true;
  m.TrumpSuit = SuitSpade;
  m.Bids = {0, 3, 3, 3, 3};
  test::DealHands(m,
                  "E: C2 DA C5 C9 CK D7 DJ S3 S8 SK H6 H10 HA "
                  "S: C3 D3 C4 C7 CJ D5 D9 DQ S4 S9 SA H7 HJ "
                  "W: H2 D4 D8 DK S2 S6 S7 SJ SQ H4 H5 H9 HK "
                  "N: CA D2 C6 C8 C10 CQ D6 D10 S5 S10 H3 H8 HQ");
  // Two recorded tricks make the next lead the third trick. In the first trick West, East's
  // partner, played H2 on a club lead, showing the void.
  test::RecordTrick(m, "E: C2 S: C3 W: H2 N: CA");
  test::RecordTrick(m, "N: D2 E: DA S: D3 W: D4");
  for (auto _ : state) {
    // The decision is rebuilt on every iteration, since that build is part of the measured cost.
    TAcgTarneebDecision d = BuildTarneebDecision(m, scEast);
    benchmark::DoNotOptimize(PlayFirst(d));
    // The logs are trimmed past 100000 entries so that logging during millions of decisions does
    // not grow memory without bound.
    if (m.AllLog.size() > 100000) m.AllLog.clear();
    if (m.ComputerLog.size() > 100000) m.ComputerLog.clear();
  }
}
BENCHMARK(BM_TarneebLead);

}  // namespace
