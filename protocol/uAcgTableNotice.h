// The notice a master sends round the local network so that joining players find its table
// without typing an address: one datagram of pairs, sent again every few seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

// Where tables are announced, and how long a table that stops announcing stays listed.
constexpr int DiscoveryPort = 2219;
constexpr int AnnounceEveryMs = 1000;
constexpr int NoticeLastsMs = 4000;

struct TAcgTableNotice {
  std::string Host;    // the master's machine
  std::string Player;  // who sits South there
  int Port = 0;        // where it takes joins
  int Game = -1;       // numbered as the TypeGames setting; -1 when not said
  // The seats still free, by the digits the join request names them with ("134": all three).
  std::string FreeSeats;

  bool operator==(const TAcgTableNotice&) const = default;
};

std::string WriteTableNotice(const TAcgTableNotice& notice);
// Nothing for a datagram that is not a table's notice or names no port to join.
std::optional<TAcgTableNotice> ReadTableNotice(std::string_view text);

}  // namespace zelvar
