#include "uAcgConst.h"

namespace zelvar {

namespace {
std::uint32_t randState = 0;
}

std::uint8_t NextSeat(std::uint8_t s, bool centre) {
  auto result = static_cast<std::uint8_t>(s + 1);
  if (!centre && result > scNorth) result = scEast;
  if (centre && result > scCenterNorth) result = scCenterEast;
  return result;
}

TAcgSeat PrevSeat(TAcgSeat s) { return static_cast<TAcgSeat>(s == scEast ? scNorth : s - 1); }

TAcgSeat NextPlayer(TAcgSeat s) { return NextSeat(s, false); }

TAcgSeat PartnerSeat(TAcgSeat s) { return NextPlayer(NextPlayer(s)); }

bool IsHandState(std::uint8_t x) { return x >= scEast && x <= scNorth; }

bool IsCenterState(std::uint8_t x) { return x >= scCenterEast && x <= scCenterNorth; }

std::uint8_t ToCenterState(TAcgSeat s) {
  return IsHandState(s) ? static_cast<std::uint8_t>(s + (scCenterEast - scEast)) : 0;
}

TAcgSeat FromCenterState(std::uint8_t x) {
  return IsCenterState(x) ? static_cast<TAcgSeat>(x - (scCenterEast - scEast)) : 0;
}

int StatePlayToSuit(std::uint8_t p) { return p >= spClub && p <= spHearts ? p : 0; }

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
