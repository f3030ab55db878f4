// The computer's card for a Trex seat: the player of the current kingdom decides, simple legal
// fallbacks cover what it leaves open, and the manager's PlayCard submits the choice.
#pragma once

#include "core/uAcgManager.h"

namespace zelvar {

class TAcgTricks;

// True when a card or pass was accepted and the turn moved on.
bool ComputerPlayCard(TAcgManager& manager, TAcgTricks& tricks, TAcgSeat seat);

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
