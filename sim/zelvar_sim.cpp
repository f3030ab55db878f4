// zelvar-sim: plays whole matches with computer players at every seat and checks the rules.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "protocol/uAcgTableNotice.h"
#include "sim/uSimInternet.h"
#include "sim/uSimLan.h"
#include "sim/uSimRunner.h"
#include "sim/uSimServe.h"
#include "sim/uSimTournament.h"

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
    "  --level 1..5|expert        computer strength (default 1)\n"
    "  --levels E=L,S=L,W=L,N=L   a level per seat (1..5 or expert); the seats not named take\n"
    "                             --level, and the seats the Expert does not play share one\n"
    "                             level; prints each seat's or side's wins and points per match\n"
    "                             with 95% intervals\n"
    "  --duplicate                play each match again on the same deals with the levels moved\n"
    "                             round the table (sides swapped in a partnership game, every\n"
    "                             seat in turn in Trex and Tarneeb 41); a tournament reads a\n"
    "                             fixed clock (or --clock) and nil GUIDs, so its matches\n"
    "                             depend on --seed alone\n"
    "  --expert-budget N|Nms      the Expert's budget per decision: N play-outs, or N\n"
    "                             milliseconds (default 40000 play-outs, at most 150 ms)\n"
    "  --seed N                   start the game's random source (and the Expert's) at N\n"
    "  --summarise                read the tally lines of tournaments run side by side from the\n"
    "                             standard input and print their sum\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS\"  every reading of the clock gives this moment\n"
    "  --nil-guids                every GUID is {00000000-0000-0000-0000-000000000000}\n"
    "  --trace                    print every log line, deal, score and match result\n"
    "  --invariants               check the manager's invariants at every pause (and every\n"
    "                             table of the LAN mode at each remote turn); stop at the\n"
    "                             first breach\n"
    "  --lan 1..3                 that many remote players play their seats over loopback\n"
    "                             sockets, and every client's table is checked against the\n"
    "                             master's\n"
    "  --port N                   the first port the LAN mode tries (default 22180), or the\n"
    "                             port --serve takes joins on (default 2218)\n"
    "  --serve                    host a table on the local network and keep it open: computer\n"
    "                             players sit wherever no remote player does, a match starts\n"
    "                             when a player sits down and again when one ends while a\n"
    "                             player sits, and joins, leaves and results are printed;\n"
    "                             --matches N stops it after N matches\n"
    "  --password PW              the password of the --serve table (default none)\n"
    "  --internet URL[,URL...]    play through a NATS relay (nats:// or tls://): --games N games\n"
    "                             side by side, each a master and three remote players, and\n"
    "                             print the time from the master's send to the player's read\n"
    "                             (median, 99th percentile) and the traffic per deal\n"
    "  --games N                  games side by side in the Internet mode (default 1)\n"
    "  --quiet                    print no summary\n"
    "  --help, --version\n";

// Tournament is set by --levels and by --duplicate alike. Options collects what the runner reads,
// and the other fields pick the mode in main.
struct TCommandLine {
  TSimOptions Options;
  bool Tournament = false;
  bool Duplicate = false;
  bool Summarise = false;
  std::string Levels;  // as given, for the summary
  std::optional<std::uint32_t> Seed;
  bool Quiet = false;
  int Lan = 0;
  // Left empty so that each mode can take its own default: 22180 for --lan, 2218 for --serve.
  std::optional<int> Port;
  bool Serve = false;
  // --matches defaults to 1, so this flag tells --serve whether a limit was asked for at all.
  bool MatchesGiven = false;
  std::string Password;
  std::vector<std::string> Internet;
  int Games = 1;
};

// Every parse error ends here: the message, then the usage, then exit status 2, which keeps it
// apart from status 1 for a broken rule.
[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "zelvar-sim: " << message << "\n" << Usage;
  std::exit(2);
}

int ParseCount(const std::string& text, int low, int high, const char* what) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    // stoi skips leading blanks and reads only a prefix, so used must reach the end: "12x" stops
    // after 2 and is refused. A number beyond int throws and falls through to Fail like any value
    // out of range.
    if (used == text.size() && value >= low && value <= high) return value;
  } catch (const std::exception&) {
  }
  Fail(std::string("bad ") + what + ": " + text);
}

int ParseLevel(const std::string& text) {
  // A number up to ExpertLevel is accepted too, so 6 means the Expert just as "expert" does.
  if (text == "expert") return zelvar::sim::ExpertLevel;
  return ParseCount(text, 1, zelvar::sim::ExpertLevel, "level");
}

// "E=expert,S=5,...": any seats, each once.
std::array<int, 4> ParseLevels(const std::string& text) {
  std::array<int, 4> levels{};
  std::size_t from = 0;
  // from runs past the end only after the last item. An empty text or a trailing comma gives an
  // empty item, which is refused.
  while (from <= text.size()) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::string item = text.substr(from, comma - from);
    // An item needs a seat letter, '=' and at least one more character; the letter's place in ESWN
    // is the seat index, East to North.
    const std::size_t seat =
        item.size() > 2 && item[1] == '=' ? std::string("ESWN").find(item[0]) : std::string::npos;
    // ParseLevel never returns 0, so a nonzero entry means the seat was named before.
    // "E=expert,N=3" gives {6, 0, 0, 3}.
    if (seat == std::string::npos || levels[seat] != 0) Fail("bad levels: " + text);
    levels[seat] = ParseLevel(item.substr(2));
    from = comma + 1;
  }
  return levels;
}

zelvar::expert::TExpertBudget ParseBudget(const std::string& text) {
  zelvar::expert::TExpertBudget budget;
  // The size check keeps "ms" alone out of this branch, so it then fails as a play-out count.
  if (text.size() > 2 && text.ends_with("ms")) {
    budget.Milliseconds = ParseCount(text.substr(0, text.size() - 2), 1, 600000, "budget");
    // With play-outs unbounded, only the clock ends a decision: "150ms" gives 150 milliseconds.
    budget.Playouts = std::numeric_limits<int>::max();
  } else {
    // A budget in play-outs gives the same card on any machine: no clock stops it.
    budget.Playouts = ParseCount(text, 1, 100000000, "budget");
    // A time limit no decision reaches, so the play-out count alone ends it.
    budget.Milliseconds = 1e12;
  }
  return budget;
}

// The seats the Expert does not play take one level.
void CheckLevels(const TSimOptions& options) {
  int written = 0;
  // Mirrors the runner's rule that the written players share one level. With --level 2 and
  // E=expert,W=3 the seats are 6, 2, 3, 2, and the 3 after the 2 fails.
  for (const int level : zelvar::sim::SeatLevelsOf(options.Levels, options.Level)) {
    if (level == zelvar::sim::ExpertLevel) continue;
    if (written != 0 && level != written)
      Fail("the seats the Expert does not play must share one level");
    written = level;
  }
}

TCommandLine Parse(int argc, char** argv) {
  TCommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. An
    // option given twice keeps its last value.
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
      line.MatchesGiven = true;
    } else if (arg == "--level") {
      line.Options.Level = ParseLevel(value());
    } else if (arg == "--levels") {
      line.Levels = value();
      line.Options.Levels = ParseLevels(line.Levels);
      // Any --levels makes a tournament, so every Expert seat in Levels comes with Tournament set.
      line.Tournament = true;
    } else if (arg == "--duplicate") {
      line.Duplicate = line.Tournament = true;
    } else if (arg == "--expert-budget") {
      line.Options.ExpertBudget = ParseBudget(value());
    } else if (arg == "--seed") {
      // The range keeps the value within both int and uint32; the Expert's source starts one past
      // the game's.
      line.Seed = static_cast<std::uint32_t>(ParseCount(value(), 0, 2147483647, "seed"));
      line.Options.ExpertSeed = *line.Seed + 1;
    } else if (arg == "--summarise") {
      line.Summarise = true;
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
    } else if (arg == "--serve") {
      line.Serve = true;
    } else if (arg == "--password") {
      line.Password = value();
    } else if (arg == "--internet") {
      const std::string servers = value();
      line.Internet = zelvar::sim::InternetServers(servers);
      if (line.Internet.empty()) Fail("no nats:// or tls:// server in: " + servers);
    } else if (arg == "--games") {
      line.Games = ParseCount(value(), 1, 1000, "game count");
    } else if (arg == "--quiet") {
      line.Quiet = true;
    } else {
      Fail("unknown option: " + arg);
    }
  }
  // Checked only once all options are read, since --level and --levels can come in either order.
  CheckLevels(line.Options);
  // Since per-seat levels always set Tournament, this also refuses an Expert named in --levels.
  if ((line.Lan > 0 || line.Serve) &&
      (line.Tournament || line.Options.Level == zelvar::sim::ExpertLevel))
    Fail("the LAN mode plays the written levels only");
  if (line.Lan > 0 && line.Serve) Fail("--lan and --serve do not go together");
  if (!line.Internet.empty() && (line.Lan > 0 || line.Serve || line.Tournament ||
                                 line.Options.Level == zelvar::sim::ExpertLevel))
    Fail("the Internet mode plays the written levels alone, without --lan or --serve");
  return line;
}

void PrintLan(const zelvar::sim::TSimLanStats& stats) {
  // Nanoseconds summed over all updates, shown as microseconds per update; with no updates the
  // mean is 0 rather than a division by zero.
  const double mean = stats.Updates > 0 ? stats.UpdateNanoseconds / 1e3 / stats.Updates : 0.0;
  std::printf("lan checks %lld updates %lld update-us mean %.1f slowest %.1f\n",
              static_cast<long long>(stats.Checks), static_cast<long long>(stats.Updates), mean,
              stats.SlowestUpdate / 1e3);
}

// The master and its remote players, one match at a time, each played on the event loop.
struct TLanRunner {
  // Gives TSimLan the PlayMatch and Result that Play needs: PlayMatch asks the master for one
  // match and drives it with Step on the event loop.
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
    // Runner needs only PlayMatch and Result, so a single table, a LAN table and a tournament
    // round all pass through here.
    for (int match = 0; match < line.Options.Matches; ++match) runner.PlayMatch();
  } catch (const zelvar::sim::TSimBreach& breach) {
    // cout is flushed first so that trace lines already written come out before the error on cerr.
    std::cout.flush();
    // The broken match has not been counted yet, since a match is counted only when its winner is
    // named; hence the + 1.
    std::cerr << "zelvar-sim: rule broken in match " << runner.Result().Matches + 1 << ": "
              << breach.what() << "\n";
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Under --trace the output is the trace alone.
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

// Matches between levels, one seating or all of them on the same deals.
int PlayTournament(const TCommandLine& line) {
  // The seatings of a round start alike only when the clock and the GUIDs stir nothing in: the
  // matches then depend on the seed alone.
  TSimOptions options = line.Options;
  // A --clock given by the user still takes precedence over the fixed moment; nil GUIDs are forced
  // on whatever was asked.
  if (!options.Clock) options.Clock = zelvar::TAcgDateTime{2026, 1, 1, 12, 0, 0};
  options.NilGuids = true;
  zelvar::sim::TSimRunner runner(options, std::cout);
  zelvar::sim::TSimTournament tournament(runner, line.Duplicate);
  // A duplicate round is a match played at every seating: the count is of matches played.
  struct TRounds {
    // Adapts the tournament to Play: each of Play's matches is a round, while Result is the
    // runner's, which counts every seating.
    zelvar::sim::TSimTournament& Tournament;
    zelvar::sim::TSimRunner& Runner;
    void PlayMatch() { Tournament.PlayRound(); }
    const zelvar::sim::TSimResult& Result() const { return Runner.Result(); }
  } rounds{tournament, runner};
  TCommandLine perRound = line;
  // Seatings per round, as PlayRound plays them: 1 without --duplicate, 2 in a partnership game, 4
  // otherwise.
  const int seatings = !line.Duplicate                                     ? 1
                       : zelvar::sim::IsPartnershipGame(line.Options.Game) ? 2
                                                                           : 4;
  // The count is rounded down to whole rounds and never below one: --matches 10 in duplicate Trex
  // plays 2 rounds, which is 8 matches, and --matches 1 still plays one round of 4.
  perRound.Options.Matches = std::max(1, line.Options.Matches / seatings);
  const int result = Play(rounds, perRound);
  if (result != 0 || line.Options.Trace) return result;
  // The summary line above goes first; the last line is the first seat's or side's.
  std::fflush(stdout);
  zelvar::sim::PrintTallies(std::cout, tournament.Standings());
  zelvar::sim::PrintStandings(std::cout, line.Options.Game, tournament.Standings(), line.Levels);
  return 0;
}

// The tallies of tournaments run side by side, summed.
int Summarise(const TCommandLine& line) {
  std::array<zelvar::sim::TSimStanding, 4> standings{};
  std::string text;
  int read = 0;
  while (std::getline(std::cin, text)) {
    // Other lines are skipped, so the whole output of each run can be piped in as it is.
    if (!text.starts_with("tally ")) continue;
    if (!zelvar::sim::ReadTally(text, standings)) Fail("bad tally line: " + text);
    ++read;
  }
  if (read == 0) Fail("no tally lines on the standard input");
  // The game and levels given to this run decide whether two sides or four seats are printed, and
  // whether a levels line is printed.
  zelvar::sim::PrintStandings(std::cout, line.Options.Game, standings, line.Levels);
  return 0;
}

// How often the table server looks at its table: a person does not notice it, a processor barely.
constexpr int ServeLookMs = 20;

int Serve(const TCommandLine& line) {
  zelvar::sim::TSimServe serve(line.Options, zelvar::sim::LoopbackSockets(zelvar::DiscoveryPort),
                               std::cout);
  // Without --port, joins are taken on 2218.
  const int port = line.Port.value_or(2218);
  if (!serve.Open(port, line.Password)) {
    std::cerr << "zelvar-sim: cannot take joins on port " << port << "\n";
    return 1;
  }
  // A limit of 0 keeps the table open until it stops being master; a --matches value stops it
  // after that many matches.
  const int limit = line.MatchesGiven ? line.Options.Matches : 0;
  try {
    zelvar::sim::RunEventLoop([&] { return serve.Step(limit); }, ServeLookMs);
  } catch (const zelvar::sim::TSimBreach& breach) {
    // Numbered as in Play: the match that broke is one past those already over.
    std::cerr << "zelvar-sim: rule broken in match " << serve.Result().Matches + 1 << ": "
              << breach.what() << "\n";
    return 1;
  }
  return 0;
}

// Games side by side through the relay, all on one event loop.
int PlayInternet(const TCommandLine& line) {
  try {
    const auto result = zelvar::sim::PlayInternet(line.Options, line.Internet, line.Games);
    if (!line.Quiet && !line.Options.Trace) zelvar::sim::PrintInternet(std::cout, result);
  } catch (const zelvar::sim::TSimBreach& breach) {
    std::cerr << "zelvar-sim: " << breach.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Unsynchronised, std::cout and printf are buffered apart, which is why PlayTournament flushes
  // stdout between them.
  std::ios::sync_with_stdio(false);
  const TCommandLine line = Parse(argc, argv);
  // Summarising plays nothing, so it is handled before the seed and the other modes.
  if (line.Summarise) return Summarise(line);
  // The seed is set once, before any mode runs, so the tournament, the server, the Internet mode
  // and the plain and LAN runs all start from it.
  if (line.Seed) zelvar::SetRandomState(*line.Seed);
  // The modes are tried in this order, but Parse has already refused the combinations that would
  // make the order matter.
  if (line.Tournament) return PlayTournament(line);
  if (line.Serve) return Serve(line);
  if (!line.Internet.empty()) return PlayInternet(line);
  if (line.Lan == 0) {
    zelvar::sim::TSimRunner runner(line.Options, std::cout);
    return Play(runner, line);
  }
  zelvar::sim::TSimLan lan(line.Options, line.Lan, zelvar::sim::LoopbackSockets(), std::cout);
  try {
    // Connecting can fail with a breach before any match is played; the LAN mode's first port
    // defaults to 22180.
    lan.Connect(line.Port.value_or(22180));
  } catch (const zelvar::sim::TSimBreach& breach) {
    std::cerr << "zelvar-sim: " << breach.what() << "\n";
    return 1;
  }
  TLanRunner runner{lan};
  const int result = Play(runner, line);
  // The LAN statistics follow the match summary, and only after a clean run.
  if (result == 0 && !line.Quiet && !line.Options.Trace) PrintLan(lan.Stats());
  return result;
}
