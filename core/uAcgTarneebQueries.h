// The card queries only the Tarneeb computer player asks: top cards, higher cards still out,
// whether the partner is chasing its bid and whether the seat's own leads have been trumped.
//
// Like the rest of the toolkit, a seat or a suit outside 1..4 answers none (0 or false), and the
// trump is the manager's TrumpSuit. PartnerNeedsTricks, and WasLeadTrumped through it, log their
// reasoning; the other queries change nothing.
#pragma once

#include "uAcgManager.h"

namespace zelvar {

// The seat led a side suit this deal and someone trumped it, while its partner needs no tricks.
bool WasLeadTrumped(TAcgManager& m, int seat);
// The seat's unbroken run from the Ace down in the suit; 0 without the Ace.
int CountTopCards(const TAcgManager& m, int seat, int suit);
int CountHigherInOtherHands(const TAcgManager& m, int seat, int suit, int rank);
// Partnership games only: the partner's bid would win it the match, or the partner is still short
// of a bid of five or more while the seat itself bid less than five.
bool PartnerNeedsTricks(TAcgManager& m, int seat);
// The side suit with the most top cards; ties go to the lower suit, 0 when the seat has none.
int BestTopCardsSuit(const TAcgManager& m, int seat);

}  // namespace zelvar
