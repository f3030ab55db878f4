// A table server without a display: a master whose computer players sit wherever no remote
// player does. A match starts when a player sits down and again when one ends while a player
// sits; joins, leaves and results go to the log.
#pragma once

#include <ostream>
#include <string>

#include "sim/uSimLan.h"
#include "sim/uSimRunner.h"

namespace zelvar::sim {

class TSimServe {
 public:
  TSimServe(const TSimOptions& options, TSimLanSockets sockets, std::ostream& log);

  // Hosts the table on the port; false when the port cannot be opened.
  bool Open(int port, const std::string& password);
  // Looks at the table once; the sockets work between two looks. False once matchLimit matches
  // are over (0: never).
  bool Step(int matchLimit = 0);
  TAcgManager& Master() { return FMaster.Manager(); }
  const TSimResult& Result() const { return FMaster.Result(); }

 private:
  void LogSeats();
  void LogResult();

  TSimLanSockets FSockets;
  TSimRunner FMaster;
  std::ostream& FLog;
  TAcgPerSeat<std::string> FSeated;  // who the log last said sits at each remote seat
  int FMatchesStarted = 0;
  int FMatchesLogged = 0;
};

// The game of the simulator numbered as the TypeGames setting, which the table announces.
int OfferedGameOf(TSimGame game);

}  // namespace zelvar::sim
