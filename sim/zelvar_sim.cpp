// zelvar-sim: plays whole matches with computer players at every seat and checks the rules.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "sim/uSimLan.h"
#include "sim/uSimRunner.h"

namespace {

using zelvar::sim::TSimGame;
using zelvar::sim::TSimOptions;

constexpr const char* Version = "zelvar-sim 3.0.0.5";

constexpr const char* Usage =
    "usage: zelvar-sim [options]\n"
    "  --game trex|trex-company|tarneeb41|tarneeb41-company|tarneeb63\n"
    "                             the game to play (default trex)\n"
    "  --rules 0|1                Tarneeb 41 rules: 0 Classic, 1 Professional (default 0)\n"
    "  --matches N                matches to play (default 1)\n"
    "  --level 1..5               computer strength (default 1)\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS\"  every reading of the clock gives this moment\n"
    "  --nil-guids                every GUID is {00000000-0000-0000-0000-000000000000}\n"
    "  --trace                    print every log line, deal, score and match result\n"
    "  --invariants               check the manager's invariants at every pause (and every\n"
    "                             table of the LAN mode at each remote turn); stop at the\n"
    "                             first breach\n"
    "  --lan 1..3                 that many remote players play their seats over loopback\n"
    "                             sockets, and every client's table is checked against the\n"
    "                             master's\n"
    "  --port N                   the first port the LAN mode tries (default 22180)\n"
    "  --quiet                    print no summary\n"
    "  --help, --version\n";

struct TCommandLine {
  TSimOptions Options;
  bool Quiet = false;
  int Lan = 0;
  int Port = 22180;
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "zelvar-sim: " << message << "\n" << Usage;
  std::exit(2);
}

int ParseCount(const std::string& text, int low, int high, const char* what) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size() && value >= low && value <= high) return value;
  } catch (const std::exception&) {
  }
  Fail(std::string("bad ") + what + ": " + text);
}

TCommandLine Parse(int argc, char** argv) {
  TCommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help") {
      std::cout << Usage;
      std::exit(0);
    } else if (arg == "--version") {
      std::cout << Version << "\n";
      std::exit(0);
    } else if (arg == "--game") {
      const std::string game = value();
      const std::pair<const char*, TSimGame> games[] = {
          {"trex", TSimGame::Trex},           {"trex-company", TSimGame::TrexCompany},
          {"tarneeb41", TSimGame::Tarneeb41}, {"tarneeb41-company", TSimGame::Tarneeb41Company},
          {"tarneeb63", TSimGame::Tarneeb63},
      };
      const auto known = std::find_if(std::begin(games), std::end(games),
                                      [&](const auto& g) { return game == g.first; });
      if (known == std::end(games)) Fail("unknown game: " + game);
      line.Options.Game = known->second;
    } else if (arg == "--rules") {
      line.Options.RulesMode = ParseCount(value(), 0, 1, "rules mode");
    } else if (arg == "--matches") {
      line.Options.Matches = ParseCount(value(), 1, 100000000, "match count");
    } else if (arg == "--level") {
      line.Options.Level = ParseCount(value(), 1, 5, "level");
    } else if (arg == "--clock") {
      const std::string clock = value();
      line.Options.Clock = zelvar::sim::ParseClock(clock);
      if (!line.Options.Clock) Fail("bad clock: " + clock);
    } else if (arg == "--nil-guids") {
      line.Options.NilGuids = true;
    } else if (arg == "--trace") {
      line.Options.Trace = true;
    } else if (arg == "--invariants") {
      line.Options.Invariants = true;
    } else if (arg == "--lan") {
      line.Lan = ParseCount(value(), 1, 3, "remote player count");
    } else if (arg == "--port") {
      line.Port = ParseCount(value(), 1024, 65000, "port");
    } else if (arg == "--quiet") {
      line.Quiet = true;
    } else {
      Fail("unknown option: " + arg);
    }
  }
  return line;
}

void PrintLan(const zelvar::sim::TSimLanStats& stats) {
  const double mean = stats.Updates > 0 ? stats.UpdateNanoseconds / 1e3 / stats.Updates : 0.0;
  std::printf("lan checks %lld updates %lld update-us mean %.1f slowest %.1f\n",
              static_cast<long long>(stats.Checks), static_cast<long long>(stats.Updates), mean,
              stats.SlowestUpdate / 1e3);
}

// The master and its remote players, one match at a time, each played on the event loop.
struct TLanRunner {
  zelvar::sim::TSimLan& Lan;
  void PlayMatch() {
    Lan.PlayMatches(1);
    zelvar::sim::RunEventLoop([this] { return Lan.Step(); });
  }
  const zelvar::sim::TSimResult& Result() const { return Lan.Result(); }
};

// Plays the matches; the runner is a table alone or a table with its remote players.
template <typename Runner>
int Play(Runner& runner, const TCommandLine& line) {
  const auto start = std::chrono::steady_clock::now();
  try {
    for (int match = 0; match < line.Options.Matches; ++match) runner.PlayMatch();
  } catch (const zelvar::sim::TSimBreach& breach) {
    std::cout.flush();
    std::cerr << "zelvar-sim: rule broken in match " << runner.Result().Matches + 1 << ": "
              << breach.what() << "\n";
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!line.Quiet && !line.Options.Trace) {
    const auto& r = runner.Result();
    std::printf(
        "matches %d deals %d seconds %.3f matches/s %.1f wins E %d S %d W %d N %d draws %d "
        "fingerprint %016llx\n",
        r.Matches, r.Deals, seconds, seconds > 0 ? r.Matches / seconds : 0.0, r.Wins[1], r.Wins[2],
        r.Wins[3], r.Wins[4], r.Wins[0], static_cast<unsigned long long>(r.Fingerprint));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const TCommandLine line = Parse(argc, argv);
  if (line.Lan == 0) {
    zelvar::sim::TSimRunner runner(line.Options, std::cout);
    return Play(runner, line);
  }
  zelvar::sim::TSimLan lan(line.Options, line.Lan, zelvar::sim::LoopbackSockets(), std::cout);
  try {
    lan.Connect(line.Port);
  } catch (const zelvar::sim::TSimBreach& breach) {
    std::cerr << "zelvar-sim: " << breach.what() << "\n";
    return 1;
  }
  TLanRunner runner{lan};
  const int result = Play(runner, line);
  if (result == 0 && !line.Quiet && !line.Options.Trace) PrintLan(lan.Stats());
  return result;
}
