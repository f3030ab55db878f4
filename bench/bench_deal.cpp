// How fast a whole deal (shuffle, cut, deal, sort) runs without a display.
#include <benchmark/benchmark.h>

#include "core/uAcgManager.h"
#include "support/TestHost.h"

namespace {

void BM_ShuffleCutDealSort(benchmark::State& state) {
  zelvar::test::TestHost host;
  zelvar::TAcgManager manager(host);
  manager.SetTypePlay(zelvar::tpTarneeb);
  manager.NewGame();
  for (auto _ : state) {
    manager.NewPlay(true);
    if (manager.LevelDraw == zelvar::ldCut) manager.CutAndDeal(zelvar::scWest, 3, 26);
    benchmark::DoNotOptimize(manager.Cards[1].State);
  }
}
BENCHMARK(BM_ShuffleCutDealSort);

}  // namespace
