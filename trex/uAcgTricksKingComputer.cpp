// The computer's card in the HeartKing kingdom.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

// The position rules come with this kingdom's own player; until then the fallback plays.
constexpr TAcgTrickPlayer HeartKingPlayer{};

}  // namespace

int PlayHeartKing(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, HeartKingPlayer);
}

}  // namespace zelvar
