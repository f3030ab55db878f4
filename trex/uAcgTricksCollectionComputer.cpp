// The computer's card in the Collection kingdom.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

// The position rules come with this kingdom's own player; until then the fallback plays.
constexpr TAcgTrickPlayer CollectionPlayer{};

}  // namespace

int PlayCollection(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, CollectionPlayer);
}

}  // namespace zelvar
