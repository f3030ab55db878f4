// The computer's bid and the trump it would name as declarer.
#pragma once

#include "core/uAcgManager.h"
#include "core/uAcgQueries.h"

namespace zelvar {

class TAcgTarneeb;

// 2..13 in the 41 variants, where a computer never passes; 7..13 or -1 (pass) in the 63 variant.
int ComputerBid(TAcgManager& manager, TAcgTarneeb& tarneeb, TAcgSeat seat);
// The suit the seat would name as declarer; also stored with SetPreferredTrump.
int ChoosePreferredTrump(TAcgManager& manager, TAcgTarneeb& tarneeb, const TAcgHandProfile& profile);

}  // namespace zelvar
