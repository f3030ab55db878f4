// The simulator's Internet mode: several games side by side in one process, each a master and
// three remote players talking through the relay, on one event loop. It measures the time from
// the master's SendText to the remote player's OnReadString of that message, and the traffic.
// The game layers never see the relay: the Internet transport (internet/) defines these when the
// mode is linked in, as the LAN's sockets are.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/uSimRunner.h"

namespace zelvar::sim {

struct TSimInternetResult {
  TSimResult Games;  // summed over the games
  int Deals = 0;
  double Seconds = 0;
  std::vector<double> LatencyMs;  // one a message the remote players read
  std::uint64_t Texts = 0;        // game texts both ways
  std::uint64_t Envelopes = 0;    // envelopes published, both ways
  std::uint64_t Bytes = 0;
  std::uint64_t Dropped = 0;
  std::uint64_t Returns = 0;  // sessions beyond each player's first
};

// Plays options.Matches matches in each of that many games; every socket takes the server list
// turned by one more place, so that the connections spread over a cluster's nodes. Throws
// TSimBreach as the LAN mode does.
TSimInternetResult PlayInternet(const TSimOptions& options, const std::vector<std::string>& servers,
                                int games);
void PrintInternet(std::ostream& out, const TSimInternetResult& result);
// The relay's servers a command line names: only its nats:// and tls:// URLs.
std::vector<std::string> InternetServers(std::string_view setting);

}  // namespace zelvar::sim
