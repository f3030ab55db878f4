#include "uAcgConst.h"

namespace zelvar {

namespace {
std::uint32_t randState = 0;
}

std::string StatePlayPictureName(std::uint8_t p) {
  static const char* const names[] = {"",     "CLUB",  "DIAMOND",  "SPADE",      "HEART",
                                      "KING", "QUEEN", "DIAMONDS", "COLLECTION", "TREX"};
  return p <= spTrex ? names[p] : "";
}

TAcgStatePlay KingdomStatePlay(int code) {
  switch (code) {
    case kgQueens: return spQueen;
    case kgDiamonds: return spDiamonds;
    case kgHeartKing: return spKing;
    case kgCollection: return spCollection;
    case kgTrex: return spTrex;
    default: return spNone;
  }
}

int KingdomOfStatePlay(std::uint8_t p) {
  for (int code = kgQueens; code <= kgTrex; ++code) {
    if (KingdomStatePlay(code) == p) return code;
  }
  return kgNone;
}

std::int32_t Random(std::int32_t range) {
  randState = randState * 134775813u + 1u;
  const auto product = static_cast<std::uint64_t>(randState) * static_cast<std::uint32_t>(range);
  return static_cast<std::int32_t>(product >> 32);
}

void SkipRandom(std::uint32_t steps) {
  // Discarded draws only advance the state; k steps of x -> a*x + c compose to one affine step,
  // built here by squaring, so the state lands exactly where the draws would have left it. The
  // shuffle skips the same count again and again, so the last jump is kept.
  static std::uint32_t lastSteps = 0, lastMultiplier = 1, lastIncrement = 0;
  if (steps == lastSteps) {
    randState = randState * lastMultiplier + lastIncrement;
    return;
  }
  lastSteps = steps;
  std::uint32_t multiplier = 1, increment = 0;
  std::uint32_t stepMultiplier = 134775813u, stepIncrement = 1u;
  for (; steps != 0; steps >>= 1) {
    if (steps & 1u) {
      multiplier *= stepMultiplier;
      increment = increment * stepMultiplier + stepIncrement;
    }
    stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
    stepMultiplier *= stepMultiplier;
  }
  lastMultiplier = multiplier;
  lastIncrement = increment;
  randState = randState * multiplier + increment;
}

std::int32_t RandomStirred(std::int32_t n) {
  if (n >= 0) SkipRandom(static_cast<std::uint32_t>(n) + 1u);
  return Random(n);
}

std::uint32_t RandomState() { return randState; }

void SetRandomState(std::uint32_t state) { randState = state; }

}  // namespace zelvar
