// The Internet sockets for the simulator and the tests: a master and its clients in one
// process, each socket on this thread's event loop, talking through a real relay.
#pragma once

#include <vector>

#include "internet/uArInternetSettings.h"
#include "sim/uSimLan.h"

namespace zelvar::sim {

// The master's sockets take the first settings; the clients' take the others in turn, one a
// socket made. The clients join with the master's game code.
TSimLanSockets InternetSockets(const TArInternetSettings& master,
                               std::vector<TArInternetSettings> clients);

// Settings for the relay at those servers with a new secret, and the given time limits.
TArInternetSettings InternetSettings(std::vector<std::string> servers, int heartbeatMs,
                                     int silenceLimitMs);

}  // namespace zelvar::sim
