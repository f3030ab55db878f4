// What must hold of the manager whenever the game rests between two steps: the simulator checks
// it after every step, the fuzz targets after every input.
#pragma once

#include <string>
#include <vector>

#include "uAcgManager.h"

namespace zelvar {

// Every value of the table within what the code reading it allows. A client's table is only
// this: it mirrors whatever the master sends, field by field.
std::vector<std::string> TableBreaches(const TAcgManager& manager);

// The table's breaches and, on a manager that runs the game (not a client), those of the deal:
// every card in one place, the hands, tricks, counters and scores agreeing with the stage, and
// the seat the driver waits for being the one whose turn it is. Empty when the game is sound.
std::vector<std::string> InvariantBreaches(const TAcgManager& manager);

}  // namespace zelvar
