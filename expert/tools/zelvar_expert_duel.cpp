// Measures the Expert against the game's own players: the same matches played twice, once with
// the Expert at the chosen seats and once without, and each seat's points per deal compared.
//   zelvar-expert-duel --game trex --matches 10 --seats 1 --playouts 5000
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "expert/uExpertSeats.h"
#include "sim/uSimRunner.h"

namespace {

using namespace zelvar;

// Seats is a bit mask, with bit s-1 for seat s: 1 selects seat 1 only and 5 selects seats 1 and 3.
struct TDuelOptions {
  sim::TSimGame Game = sim::TSimGame::Trex;
  int Matches = 4;
  unsigned Seats = 1;  // East
  int Level = 5;
  expert::TExpertBudget Budget;
};

// The seat arrays are indexed 1..4; Print reports Wins[0] as draws.
struct TTally {
  int Matches = 0;
  int Deals = 0;
  std::array<double, 5> Points{};  // by seat 1..4, summed over the deals
  std::array<int, 5> Wins{};
  int Decisions = 0;
  // The Expert's seats' points by contract (a Trex kingdom or a Tarneeb trump), and the deals.
  std::array<double, 10> ByContract{};
  std::array<int, 10> DealsOf{};
};

// Returns false on an unknown name and leaves game unchanged.
bool ParseGame(const std::string& name, sim::TSimGame& game) {
  const std::pair<const char*, sim::TSimGame> games[] = {
      {"trex", sim::TSimGame::Trex},
      {"trex-company", sim::TSimGame::TrexCompany},
      {"tarneeb41", sim::TSimGame::Tarneeb41},
      {"tarneeb41-company", sim::TSimGame::Tarneeb41Company},
      {"tarneeb63", sim::TSimGame::Tarneeb63}};
  for (const auto& [text, value] : games) {
    if (name == text) {
      game = value;
      return true;
    }
  }
  return false;
}

TTally Play(const TDuelOptions& options, bool withExpert) {
  sim::TSimOptions sim;
  sim.Game = options.Game;
  sim.Level = options.Level;
  sim.NilGuids = true;
  // The fixed clock, nil GUIDs and the random state reset to 0 make both runs deal the same
  // matches; only the seat mask given to TExpertSeats differs.
  sim.Clock = TAcgDateTime{2026, 3, 15, 10, 20, 7};
  std::ostringstream trace;
  SetRandomState(0);
  sim::TSimRunner runner(sim, trace);
  TAcgManager& m = runner.Manager();
  const bool trex =
      options.Game == sim::TSimGame::Trex || options.Game == sim::TSimGame::TrexCompany;
  const TAcgTypePlay type = trex ? tpTrex : tpTarneeb;
  m.SetTypePlay(type);
  TAcgGame& game = *m.Game();
  m.SetTypePlay(tpNone);
  // Without the Expert the mask is 0, so no seat is taken over and the game's players play every
  // seat.
  expert::TExpertSeats seats(m, game, type, withExpert ? options.Seats : 0u, options.Budget, 1);
  TTally tally;
  // The previous listener is chained and runs first, so whatever it did still happens.
  auto recorded = m.DealRecordedListener;
  m.DealRecordedListener = [&] {
    if (recorded) recorded();
    const TAcgHistoryRecord record = m.GetHistoryRecord(m.HistoryCount);
    ++tally.Deals;
    for (int s = 1; s <= 4; ++s) tally.Points[s] += record.Points[s];
    // Contracts of 10 and above fold into slot 0, which keeps the index inside the ten-slot
    // arrays.
    const int contract = record.Contract < 10 ? record.Contract : 0;
    ++tally.DealsOf[contract];
    for (int s = 1; s <= 4; ++s) {
      // Only the masked seats are summed, so in the run without the Expert this measures the same
      // seats played by the game's players, for comparison.
      if ((options.Seats >> (s - 1)) & 1) tally.ByContract[contract] += record.Points[s];
    }
  };
  for (int k = 0; k < options.Matches; ++k) runner.PlayMatch();
  tally.Matches = runner.Result().Matches;
  tally.Wins = runner.Result().Wins;
  tally.Decisions = seats.Decisions;
  return tally;
}

void Print(const char* name, const TTally& t) {
  std::printf(
      "%-8s matches %d deals %d decisions %d | points per deal E %.2f S %.2f W %.2f N %.2f | wins "
      "draw %d E %d S %d W %d N %d\n",
      name, t.Matches, t.Deals, t.Decisions, t.Points[1] / t.Deals, t.Points[2] / t.Deals,
      t.Points[3] / t.Deals, t.Points[4] / t.Deals, t.Wins[0], t.Wins[1], t.Wins[2], t.Wins[3],
      t.Wins[4]);
  std::printf("         the measured seats by contract:");
  for (int c = 0; c < 10; ++c) {
    if (t.DealsOf[c] > 0)
      std::printf(" %d: %.2f (%d)", c, t.ByContract[c] / t.DealsOf[c], t.DealsOf[c]);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  TDuelOptions options;
  // Flags are read in pairs; a trailing flag without a value is ignored, and so are unknown keys.
  // atoi gives 0 for text that is not a number.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--game" && !ParseGame(value, options.Game)) {
      std::fprintf(stderr, "unknown game %s\n", value);
      // Exit status 2 marks an unknown game name.
      return 2;
    }
    if (key == "--matches") options.Matches = std::atoi(value);
    // Base 0 also accepts hexadecimal, as in 0x5, or octal masks.
    if (key == "--seats") options.Seats = static_cast<unsigned>(std::strtoul(value, nullptr, 0));
    if (key == "--level") options.Level = std::atoi(value);
    if (key == "--playouts") options.Budget.Playouts = std::atoi(value);
  }
  Print("game", Play(options, false));
  Print("expert", Play(options, true));
  return 0;
}
