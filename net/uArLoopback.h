// Real sockets on the event loop for the simulator's LAN mode and the network tests: the master
// and its clients in one process, over the loopback address.
#pragma once

#include "sim/uSimLan.h"

namespace zelvar {

// Creates the application object when the program has none.
sim::TSimLanSockets LoopbackSockets();

}  // namespace zelvar
