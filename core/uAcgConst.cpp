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

std::int32_t Random(std::int32_t range) {
  randState = randState * 134775813u + 1u;
  const auto product = static_cast<std::uint64_t>(randState) * static_cast<std::uint32_t>(range);
  return static_cast<std::int32_t>(product >> 32);
}

std::int32_t RandomStirred(std::int32_t n) {
  for (std::int32_t i = 0; i <= n; ++i) Random(i);
  return Random(n);
}

std::uint32_t RandomState() { return randState; }

void SetRandomState(std::uint32_t state) { randState = state; }

}  // namespace zelvar
