// The computer's card for a Trex seat: the player of the current kingdom decides, and simple
// legal fallbacks cover what it leaves open. The turn driver plays the choice.
#pragma once

#include "core/uAcgManager.h"

namespace zelvar {

// A card index, or -1: a pass in the layout, nothing found in a trick.
int ChooseTrexCard(TAcgManager& manager, TAcgSeat seat);

// The kingdom players: a card index 1..52, or -1 when they find nothing.
int PlayHeartKing(TAcgManager& manager, TAcgSeat seat);
int PlayQueens(TAcgManager& manager, TAcgSeat seat);
int PlayDiamonds(TAcgManager& manager, TAcgSeat seat);
int PlayCollection(TAcgManager& manager, TAcgSeat seat);
int PlayTrex(TAcgManager& manager, TAcgSeat seat);

// The fallbacks, when the kingdom player found nothing.
int LayoutFallback(const TAcgManager& manager, TAcgSeat seat);
int TrickFallback(TAcgManager& manager, TAcgSeat seat, int ledSuit);

}  // namespace zelvar
