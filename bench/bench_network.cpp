// The master's update of three remote players during a trick: each seat's pairs built from the
// fields that changed since the last update, against whole state texts built and filtered.
#include <benchmark/benchmark.h>

#include <array>

#include "core/uAcgManager.h"
#include "protocol/uAcgMasterRole.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"

namespace {

using namespace zelvar;

// A Tarneeb deal in play; each update a card of East goes to the centre or back, and the turn
// moves on, as a played card changes the table.
struct TTable {
  test::TestHost host;
  TAcgManager m{host};
  TAcgMasterRole master{m};
  int played = 0;

  TTable() {
    SetRandomState(0);
    m.SetTypePlay(tpTarneeb);
    test::DealByHolders(m.Cards, test::DealtHolders);
    m.LevelDraw = ldPlay;
    m.CurrentSeat = m.FirstSeat = scEast;
    m.TrumpSuit = SuitHeart;
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (m.Cards[i].State == scEast && played == 0) played = i;
    }
  }
  void Play() {
    TAcgCard& card = m.Cards[played];
    const bool inHand = card.State == scEast;
    card.State = inHand ? scCenterEast : scEast;
    card.TrickOrder = inHand ? 1 : 0;
    m.CurrentSeat = inHand ? scSouth : scEast;
  }
};

void BM_MasterUpdateFromChanges(benchmark::State& state) {
  TTable table;
  std::array<TAcgSentTable, 3> sent{};
  for (auto _ : state) {
    table.Play();
    int n = 0;
    for (const TAcgSeat seat : {scEast, scWest, scNorth}) {
      benchmark::DoNotOptimize(table.master.SeatTextUpdate(seat, sent[n++]));
    }
  }
}
BENCHMARK(BM_MasterUpdateFromChanges)->Unit(benchmark::kMicrosecond);

void BM_MasterUpdateFromWholeTexts(benchmark::State& state) {
  TTable table;
  for (auto _ : state) {
    table.Play();
    int slot = 1;
    for (const TAcgSeat seat : {scEast, scWest, scNorth}) {
      benchmark::DoNotOptimize(
          table.master.DiffClientText(table.master.BuildSeatText(seat), slot++));
    }
    table.master.SentLog.clear();
    table.master.SentDiffLog.clear();
  }
}
BENCHMARK(BM_MasterUpdateFromWholeTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
