// The Expert: play-outs per second of its fast engine, and the time of one decision at the
// default budget on tables reached in simulated matches (median and 99th percentile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <vector>

#include "expert/uExpertChoice.h"
#include "expert/uExpertContracts.h"
#include "expert/uExpertPlayout.h"
#include "expert/uExpertSeats.h"
#include "sim/uSimRunner.h"

namespace {

using namespace zelvar;
using namespace zelvar::expert;

constexpr TExpertContract Contracts[] = {TExpertContract::Tarneeb,    TExpertContract::HeartKing,
                                         TExpertContract::Queens,     TExpertContract::Diamonds,
                                         TExpertContract::Collection, TExpertContract::Layout};

std::vector<TExpertDeal> FreshDeals(TExpertContract contract, int count) {
  TExpertRandom random(17);
  std::vector<TExpertDeal> deals(static_cast<std::size_t>(count));
  for (TExpertDeal& deal : deals) {
    std::array<int, 52> cards{};
    for (int i = 0; i < 52; ++i) cards[i] = i;
    for (int i = 51; i > 0; --i) std::swap(cards[i], cards[random.Below(i + 1u)]);
    for (int i = 0; i < 52; ++i) deal.Hands[i / 13] |= One(cards[i]);
    deal.Contract = contract;
    deal.Trump =
        contract == TExpertContract::Tarneeb ? static_cast<std::int8_t>(random.Below(4)) : -1;
    deal.ToPlay = deal.Leader = static_cast<std::uint8_t>(random.Below(4));
  }
  return deals;
}

// One play-out of a whole deal from its first card, with the fast policy at every seat.
void BM_ExpertPlayOut(benchmark::State& state) {
  const TExpertContract contract = Contracts[state.range(0)];
  const std::vector<TExpertDeal> deals = FreshDeals(contract, 1024);
  TExpertRules rules;
  rules.Contract = contract;
  rules.Bids = {4, 3, 2, 3};
  rules.BidValues = {4, 3, 2, 3};
  TExpertRandom random(1);
  std::size_t k = 0;
  for (auto _ : state) {
    TExpertDeal deal = deals[k++ & 1023];
    rules.Trump = deal.Trump;
    PlayOut(deal, rules, random);
    benchmark::DoNotOptimize(deal.Taken);
  }
  state.counters["playouts/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpertPlayOut)->DenseRange(0, 5)->ArgName("contract");

// The views of every computer decision of a few simulated matches of the variant.
std::vector<TExpertView> ReachedViews(sim::TSimGame game, int matches) {
  sim::TSimOptions options;
  options.Game = game;
  options.NilGuids = true;
  options.Clock = TAcgDateTime{2026, 12, 12, 14, 30, 7};
  options.Checks = false;
  std::ostringstream trace;
  // The same match whatever ran before.
  SetRandomState(0);
  sim::TSimRunner runner(options, trace);
  std::vector<TExpertView> views;
  TAcgManager& m = runner.Manager();
  // The seats are the game's; the Expert only looks at the tables where it would choose.
  TExpertSeats trexWatcher(m, runner.Trex(), 0);
  TExpertSeats tarneebWatcher(m, runner.Tarneeb(), 0);
  TExpertSeats& watcher = game == sim::TSimGame::Trex ? trexWatcher : tarneebWatcher;
  watcher.BeforeChoice = [&](const TAcgManager& table, TAcgSeat seat) {
    const TExpertView view = ViewOf(table, seat);
    if (view.Valid && CountOf(DistinctMoves(view, LegalMoves(view.Table))) > 1)
      views.push_back(view);
  };
  for (int k = 0; k < matches; ++k) runner.PlayMatch();
  return views;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Percentile(std::vector<double> times, int percent) {
  std::sort(times.begin(), times.end());
  return times[std::min(times.size() - 1, times.size() * percent / 100)];
}

// One Expert decision at the default budget; the counters give its median and 99th percentile,
// in processor time of the thread (what one core spends) and in wall time.
void BM_ExpertDecision(benchmark::State& state) {
  const auto game = static_cast<sim::TSimGame>(state.range(0));
  const std::vector<TExpertView> views = ReachedViews(game, 1);
  std::vector<double> cpu;
  std::vector<double> wall;
  std::size_t k = 0;
  for (auto _ : state) {
    const TExpertView& view = views[k % views.size()];
    const double cpuStart = ThreadMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    const TExpertDecision decision = ChooseMove(view, TExpertBudget{}, k++);
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    cpu.push_back(ThreadMilliseconds() - cpuStart);
    benchmark::DoNotOptimize(decision.Bit);
  }
  state.counters["median_ms"] = Percentile(cpu, 50);
  state.counters["p99_ms"] = Percentile(cpu, 99);
  state.counters["wall_median_ms"] = Percentile(wall, 50);
  state.counters["wall_p99_ms"] = Percentile(wall, 99);
  state.counters["tables"] = static_cast<double>(views.size());
}
BENCHMARK(BM_ExpertDecision)
    ->Arg(static_cast<int>(sim::TSimGame::Trex))
    ->Arg(static_cast<int>(sim::TSimGame::Tarneeb63))
    ->ArgName("game")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The Expert's kingdom (argument 0) or 63 bid (1) at the default budget, for random hands before
// the first card; the counters give the median and 99th percentile processor time.
void BM_ExpertOpening(benchmark::State& state) {
  const bool bid = state.range(0) == 1;
  const std::vector<TExpertDeal> deals = FreshDeals(TExpertContract::Tarneeb, 64);
  std::vector<double> cpu;
  std::size_t k = 0;
  // The kingdoms' yardsticks are weighed once per process, at the first choice.
  benchmark::DoNotOptimize(ChooseKingdom({scSouth, deals[0].Hands[1]}, TExpertBudget{}, 0));
  for (auto _ : state) {
    TExpertOpeningTable table;
    table.Seat = scSouth;
    table.Hand = deals[k % deals.size()].Hands[1];
    table.Partners = bid;
    table.Is63 = bid;
    table.FirstSeat = scEast;
    const double start = ThreadMilliseconds();
    const int choice =
        bid ? ChooseBid(table, TExpertBudget{}, k).Bid : ChooseKingdom(table, TExpertBudget{}, k);
    cpu.push_back(ThreadMilliseconds() - start);
    benchmark::DoNotOptimize(choice);
    ++k;
  }
  state.counters["median_ms"] = Percentile(cpu, 50);
  state.counters["p99_ms"] = Percentile(cpu, 99);
}
BENCHMARK(BM_ExpertOpening)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("bid")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
