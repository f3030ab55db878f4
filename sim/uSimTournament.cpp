/*
 * Plays tournament rounds through one TSimRunner and reports on them. In duplicate, PlayRound
 * records the first seating's deals and replays them at each later seating, with the random source
 * rewound each time. PlayAt rotates the given levels, plays the match, and credits its points and
 * win to the seat where each level was given. PrintTallies writes raw sums that ReadTally adds
 * back, and PrintStandings turns the sums into rates, means and 95% intervals.
 */
#include "sim/uSimTournament.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <vector>

namespace zelvar::sim {

namespace {

constexpr double Z95 = 1.959964;
constexpr const char* SeatNames[] = {"East", "South", "West", "North"};
constexpr const char* SideNames[] = {"East-West", "South-North"};

struct TInterval {
  double Low = 0;
  double High = 0;
};

// Wilson's interval: it stays inside 0..1 near the ends.
TInterval WinInterval(int wins, int matches) {
  if (matches <= 0) return {};
  const double n = matches;
  const double p = wins / n;
  const double z2 = Z95 * Z95;
  // For example, 5 wins of 10 give p 0.5, z² about 3.84, centre 0.5 and half about 0.263, so
  // 23.7%..76.3%; 0 of 10 gives 0..27.7% rather than a negative low.
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {centre - half, centre + half};
}

TInterval MeanInterval(const TSimStanding& s) {
  if (s.Matches <= 0) return {};
  const double mean = s.Points / s.Matches;
  // Sample variance from the running sums: scores 10 and 20 give (500 − 2·225)/1 = 50 and a half
  // of 1.96·√(50/2) = 9.8, so 5.2..24.8. One match gives a zero-width interval, and max clamps a
  // variance that rounding made slightly negative.
  const double variance =
      s.Matches > 1 ? (s.PointsSquared - s.Matches * mean * mean) / (s.Matches - 1) : 0;
  const double half = Z95 * std::sqrt(std::max(variance, 0.0) / s.Matches);
  return {mean - half, mean + half};
}

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Percent(double share) { return Fixed(100 * share); }

}  // namespace

TSimTournament::TSimTournament(TSimRunner& runner, bool duplicate)
    : FRunner(runner),
      FDuplicate(duplicate),
      FLevels(SeatLevelsOf(runner.Options().Levels, runner.Options().Level)) {}

void TSimTournament::PlayRound() {
  if (!FDuplicate) {
    PlayAt(0);
    return;
  }
  // Partners keep their places in a partnership game: moving one seat round swaps the sides.
  const int turns = IsPartnershipGame(FRunner.Options().Game) ? 2 : 4;
  const std::uint32_t start = RandomState();
  std::vector<TSimDealt> deals;
  std::uint32_t next = 0;
  for (int turn = 0; turn < turns; ++turn) {
    // Each seating starts from the same random state, so whatever the deal does not fix is drawn
    // alike too; only the first seating records the deals, and the others replay them.
    SetRandomState(start);
    FRunner.RecordDeals(turn == 0 ? &deals : nullptr);
    FRunner.ReplayDeals(turn == 0 ? nullptr : &deals);
    PlayAt(turn);
    if (turn == 0) next = RandomState();
  }
  // deals lives only in this call, so the runner must stop pointing at it before it is destroyed.
  FRunner.RecordDeals(nullptr);
  FRunner.ReplayDeals(nullptr);
  SetRandomState(next);
}

// The levels as given, moved turn seats round the table.
void TSimTournament::PlayAt(int turn) {
  std::array<int, 4> seated{};
  // Turn 1 puts the level given for East at South, the one for South at West, and so on; in a
  // partnership game that swaps the sides.
  for (int s = 0; s < 4; ++s) seated[(s + turn) % 4] = FLevels[s];
  FRunner.SeatLevels(seated);
  FRunner.PlayMatch();
  const TSimResult& result = FRunner.Result();
  const bool partners = IsPartnershipGame(FRunner.Options().Game);
  for (int given = 0; given < 4; ++given) {
    const int seat = (given + turn) % 4;  // where that level sat, 0..3
    double points = result.LastScores[seat + 1];
    if (partners) points += result.LastScores[(seat + 2) % 4 + 1];
    const int winner = result.LastWinner - 1;
    // Both indices are 0-based here, and a draw gives winner -1 and no win. In a partnership game
    // a win counts for both seats of one parity: at turn 1 East's level sits at South (1), so a
    // South or North win counts for it.
    const bool won = winner >= 0 && (partners ? winner % 2 == seat % 2 : winner == seat);
    TSimStanding& standing = FStandings[given];
    standing.Wins += won ? 1 : 0;
    ++standing.Matches;
    standing.Points += points;
    standing.PointsSquared += points * points;
  }
}

void PrintTallies(std::ostream& out, const std::array<TSimStanding, 4>& standings) {
  for (int s = 0; s < 4; ++s) {
    const TSimStanding& t = standings[s];
    out << "tally " << s << ' ' << t.Wins << ' ' << t.Matches << ' ' << Fixed(t.Points) << ' '
        << Fixed(t.PointsSquared) << '\n';
  }
}

bool ReadTally(const std::string& line, std::array<TSimStanding, 4>& standings) {
  std::istringstream in(line);
  std::string word;
  int seat = -1;
  TSimStanding t;
  if (!(in >> word >> seat >> t.Wins >> t.Matches >> t.Points >> t.PointsSquared) ||
      word != "tally" || seat < 0 || seat > 3 || t.Matches < 0 || t.Wins < 0 ||
      t.Wins > t.Matches) {
    return false;
  }
  TSimStanding& sum = standings[seat];
  sum.Wins += t.Wins;
  sum.Matches += t.Matches;
  sum.Points += t.Points;
  sum.PointsSquared += t.PointsSquared;
  return true;
}

void PrintStandings(std::ostream& out, TSimGame game, const std::array<TSimStanding, 4>& standings,
                    const std::string& levels) {
  const bool partners = IsPartnershipGame(game);
  const int rows = partners ? 2 : 4;
  std::string last;
  for (int row = 0; row < rows; ++row) {
    const TSimStanding& s = standings[row];
    const std::string name = partners ? SideNames[row] : SeatNames[row];
    const double share = s.Matches > 0 ? double(s.Wins) / s.Matches : 0;
    const TInterval wins = WinInterval(s.Wins, s.Matches);
    const TInterval points = MeanInterval(s);
    const std::string rate = Percent(share) + "% (95% " + Percent(wins.Low) + "%.." +
                             Percent(wins.High) + "%) of " + std::to_string(s.Matches) + " matches";
    out << name << " points per match " << Fixed(s.Matches > 0 ? s.Points / s.Matches : 0)
        << " (95% " << Fixed(points.Low) << ".." << Fixed(points.High) << "), wins " << s.Wins
        << ", " << rate << '\n';
    if (row == 0) last = name + " wins " + rate;
  }
  if (!levels.empty()) out << "levels " << levels << '\n';
  out << last << '\n';
}

}  // namespace zelvar::sim
