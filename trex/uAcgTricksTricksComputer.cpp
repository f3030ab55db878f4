// The computer's card in the Trex layout.
#include "trex/uAcgTricksComputer.h"

namespace zelvar {

// The layout player's own choices come with its issue; -1 hands the choice to the fallback,
// which only lays playable cards and passes when there is none.
int PlayTrex(TAcgManager&, TAcgSeat) { return -1; }

}  // namespace zelvar
