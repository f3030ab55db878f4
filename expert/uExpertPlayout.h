// The fast policy that plays a deal out to its end, for every seat: a few rules of thumb of each
// contract, with a little chance so that play-outs of one deal differ. No allocation, no log.
#pragma once

#include "expert/uExpertDeal.h"
#include "expert/uExpertRandom.h"

namespace zelvar::expert {

// The policy's card for the seat to play (a bit), or -1 for a pass in the layout.
int PolicyMove(const TExpertDeal& deal, const TExpertRules& rules, TExpertRandom& random);
// Plays the deal to its end with the policy at every seat.
void PlayOut(TExpertDeal& deal, const TExpertRules& rules, TExpertRandom& random);

}  // namespace zelvar::expert
