/*
 * Runs a table server without a display on top of one TSimRunner. Open makes the runner's manager
 * the master on a port. Each Step compares the table with what was last logged, logs joins, leaves
 * and finished matches, and starts a match through the runner when none is under way and a remote
 * player sits. FSeated and FMatchesLogged remember what the log already said, so each change is
 * printed once. FMatchesStarted compared with the runner's match count tells whether a match is
 * under way.
 */
#include "sim/uSimServe.h"

#include <array>

namespace zelvar::sim {

namespace {

constexpr std::array<const char*, SeatCount + 1> SeatWords{"", "East", "South", "West", "North"};

// Only East, West and North are asked, because the runner wires the manager so that the computer
// plays South.
bool AnyRemoteSeat(const TAcgManager& m) {
  return m.IsRemoteSeat(scEast) || m.IsRemoteSeat(scWest) || m.IsRemoteSeat(scNorth);
}

}  // namespace

int OfferedGameOf(TSimGame game) {
  switch (game) {
    case TSimGame::Tarneeb41: return 0;
    case TSimGame::Tarneeb41Company: return 1;
    case TSimGame::Trex: return 2;
    case TSimGame::TrexCompany: return 3;
    case TSimGame::Tarneeb63: return 4;
  }
  return -1;
}

// FSockets is declared before FMaster, so it has already been moved into place when the host is
// handed its server sockets.
TSimServe::TSimServe(const TSimOptions& options, TSimLanSockets sockets, std::ostream& log)
    : FSockets(std::move(sockets)), FMaster(options, log), FLog(log) {
  FMaster.Host().ServerSockets = FSockets.Server;
}

bool TSimServe::Open(int port, const std::string& password) {
  TAcgManager& m = Master();
  m.StateConnection = scNetwork;
  m.Network.Port = port;
  m.Network.OfferedGame = OfferedGameOf(FMaster.Options().Game);
  m.Network.SetPassword(password);
  m.SetTypeConnection(tcMaster);
  if (!m.IsMaster()) return false;
  FLog << "serving on port " << port << std::endl;
  return true;
}

bool TSimServe::Step(int matchLimit) {
  LogSeats();
  LogResult();
  // True when a match was started but not yet won: with 3 started and 2 over, no new match starts.
  const bool playing = FMatchesStarted > Result().Matches;
  if (matchLimit > 0 && !playing && Result().Matches >= matchLimit) return false;
  // A match starts for a player who sits down, and the next one only while a player stays.
  if (!playing && Master().IsMaster() && AnyRemoteSeat(Master())) {
    ++FMatchesStarted;
    FLog << "match " << FMatchesStarted << " starts" << std::endl;
    FMaster.PlayMatch();
    LogResult();
  }
  return Master().IsMaster();
}

void TSimServe::LogSeats() {
  const TAcgManager& m = Master();
  for (const TAcgSeat seat : {scEast, scWest, scNorth}) {
    const std::string now = m.IsRemoteSeat(seat) ? m.GetSeatName(seat) : std::string();
    if (now == FSeated[seat]) continue;
    if (!FSeated[seat].empty()) FLog << "left " << SeatWords[seat] << ": " << FSeated[seat] << '\n';
    if (!now.empty()) FLog << "joined " << SeatWords[seat] << ": " << now << '\n';
    FLog.flush();
    FSeated[seat] = now;
  }
}

void TSimServe::LogResult() {
  const TSimResult& r = Result();
  if (r.Matches == FMatchesLogged) return;
  FMatchesLogged = r.Matches;
  FLog << "match " << r.Matches << " over: ";
  if (r.LastWinner == 0)
    FLog << "a draw";
  else if (Master().IsMulti)
    FLog << SeatWords[r.LastWinner] << " and "
         << SeatWords[PartnerSeat(static_cast<TAcgSeat>(r.LastWinner))] << " win";
  else
    FLog << SeatWords[r.LastWinner] << " wins";
  FLog << ", scores E " << r.LastScores[scEast] << " S " << r.LastScores[scSouth] << " W "
       << r.LastScores[scWest] << " N " << r.LastScores[scNorth] << std::endl;
}

}  // namespace zelvar::sim
