// Tournaments between levels: a level per seat, and duplicate matches, where each match is
// played again on the same deals with the levels moved round the table, so that every side
// meets the same cards. Wins and points are counted for the seats as the levels were given.
#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "sim/uSimRunner.h"

namespace zelvar::sim {

struct TSimStanding {
  int Wins = 0;
  int Matches = 0;
  double Points = 0;  // the final score of the seat, or of its side in a partnership game
  double PointsSquared = 0;
};

class TSimTournament {
 public:
  TSimTournament(TSimRunner& runner, bool duplicate);

  // One match, or in duplicate the same deals at every seating.
  void PlayRound();
  // By seat as the levels were given, East to North.
  const std::array<TSimStanding, 4>& Standings() const { return FStandings; }
  std::array<TSimStanding, 4>& Standings() { return FStandings; }

 private:
  void PlayAt(int turn);

  TSimRunner& FRunner;
  bool FDuplicate;
  std::array<int, 4> FLevels;
  std::array<TSimStanding, 4> FStandings{};
};

// A line per seat that zelvar-sim can read back, to sum processes run side by side.
void PrintTallies(std::ostream& out, const std::array<TSimStanding, 4>& standings);
bool ReadTally(const std::string& line, std::array<TSimStanding, 4>& standings);
// The win rate and the points per match of each seat or side with their 95% intervals; the last
// line names East's seat or side.
void PrintStandings(std::ostream& out, TSimGame game, const std::array<TSimStanding, 4>& standings,
                    const std::string& levels);

}  // namespace zelvar::sim
