// The computer's card in the Queens kingdom.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

// The position rules come with this kingdom's own player; until then the fallback plays.
constexpr TAcgTrickPlayer QueensPlayer{};

}  // namespace

int PlayQueens(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, QueensPlayer);
}

}  // namespace zelvar
