// The computer's bid and the trump it would name as declarer.
#pragma once

#include "core/uAcgManager.h"
#include "core/uAcgQueries.h"

namespace zelvar {

class TAcgTarneeb;

// 2..13 in the 41 variants, where a computer never passes, and never below what the seat's score
// allows; 7..13 above the highest bid so far, or -1 (pass), in the 63 variant.
int ComputerBid(TAcgManager& manager, TAcgTarneeb& tarneeb, TAcgSeat seat);
// The suit the seat would name as declarer; also stored with SetPreferredTrump.
int ChoosePreferredTrump(TAcgManager& manager, TAcgTarneeb& tarneeb,
                         const TAcgHandProfile& profile);

// The tricks the three suits other than the trump are worth.
int SideSuitValue(const TAcgHandProfile& profile, int trump);
// The seat's place in the bidding: 1 for the seat after the dealer, 4 for the dealer.
int BidPosition(const TAcgManager& manager, TAcgSeat seat);
// The partner's entry of the bids in a partnership game (0 not yet asked, -1 passed), else 0.
int PartnerBid(const TAcgManager& manager, TAcgSeat seat);

}  // namespace zelvar
