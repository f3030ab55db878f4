// The computer's card in the Diamonds kingdom.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

// The position rules come with this kingdom's own player; until then the fallback plays.
constexpr TAcgTrickPlayer DiamondsPlayer{};

}  // namespace

int PlayDiamonds(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, DiamondsPlayer);
}

}  // namespace zelvar
