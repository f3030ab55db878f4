// The computer owner's choice of kingdom: a ladder of hand tests from strict to loose.
#pragma once

#include "core/uAcgManager.h"

namespace zelvar {

// A kingdom code the owner has not played yet; 0 only when all five are played.
int ComputerChooseKingdom(TAcgManager& manager, TAcgSeat owner);

}  // namespace zelvar
