// The computer's card in a Tarneeb trick.
#pragma once

#include "core/uAcgManager.h"

namespace zelvar {

// True when a card was played (then the table is redrawn and the game pauses).
bool ComputerPlay(TAcgManager& manager, TAcgSeat seat);

}  // namespace zelvar
