// How long one redraw of a busy table takes: four hands, a trick in the centre, the last-trick
// column, the pile, names, scores, bids, won-trick markers and the contract picture, painted at the
// control's pixels as its paint does, with the deck drawn from its SVG. The deal animation redraws
// once per card, so this must stay well under its pause; at 1920 x 1200 it must stay within 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/uAcgManager.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"
#include "view/uAcgMatrixGround.h"

namespace {

using namespace zelvar;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "zelvar-view-bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

struct BusyTable {
  test::TestHost Host;
  TAcgManager Manager{Host};
  TAcgMatrixGround View;

  BusyTable() {
    View.SetManager(&Manager);
    View.SetDeckPath(QStringLiteral(ZELVAR_BUILD_IMAGES "classic/"));
    Manager.SetTypePlay(tpTarneeb);
    test::DealByHolders(Manager.Cards, test::DealtHolders);
    // Each seat's first two cards went in earlier tricks, its third in the last one; East,
    // South and West have led the current trick with their fourth.
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      int nth = 0;
      for (int i = 1; i <= CardsInDeck; ++i) {
        TAcgCard& card = Manager.Cards[i];
        if (card.State != seat) continue;
        const int order = seat;  // the seats played in turn from East
        if (nth < 2) card.State = scRecycle;
        if (nth == 2) card.State = scLast;
        if (nth == 3 && seat != scNorth) card.State = ToCenterState(seat);
        if (nth <= 3 && card.State != seat) {
          card.FaceDown = false;
          card.TrickOrder = order;
          card.PlayedBy = seat;
        }
        ++nth;
      }
    }
    Manager.Taken = {0, 1, 1, 1, 0};
    Manager.Bids = {0, 4, 3, -1, 5};
    Manager.Scores = {0, 12, 9, -4, 7};
    Manager.FirstSeat = scEast;
    Manager.CurrentSeat = scNorth;
    Manager.LevelDraw = ldPlay;
    Manager.SetStatePlay(spHearts);
    Manager.RefreshTable(true);
    View.SetSelectMouseCard(52);
  }
};

void Redraw(benchmark::State& state, QSize control) {
  EnsureApplication();
  BusyTable table;
  if (table.View.DeckPath().isEmpty()) {
    state.SkipWithError("the classic deck is missing: build the zelvar_assets target");
    return;
  }
  table.View.resize(control);
  table.View.show();
  // ZELVAR_BENCH_SCENE=file.png saves the table being measured, to look at.
  if (const QString file = qEnvironmentVariable("ZELVAR_BENCH_SCENE"); !file.isEmpty()) {
    table.View.ComposeScene().save(file);
  }
  // The first paint renders the deck for this size; the redraws after it only copy.
  QImage screen;
  table.View.ComposeInto(screen);
  const int renders = TAcgPicture::DeckRenders();
  for (auto _ : state) table.View.ComposeInto(screen);
  if (TAcgPicture::DeckRenders() != renders) state.SkipWithError("a redraw rendered a card again");
}

void BM_RedrawBusyTable(benchmark::State& state) { Redraw(state, {1050, 670}); }
BENCHMARK(BM_RedrawBusyTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A window maximized over the classic background.
void BM_RedrawBusyTableMaximized(benchmark::State& state) { Redraw(state, {1680, 1050}); }
BENCHMARK(BM_RedrawBusyTableMaximized)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A full screen of 1920 x 1200.
void BM_RedrawBusyTableFullScreen(benchmark::State& state) { Redraw(state, {1920, 1200}); }
BENCHMARK(BM_RedrawBusyTableFullScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
