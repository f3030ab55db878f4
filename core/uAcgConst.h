// Cards, seats and the enumerations every part of the game shares.
#pragma once

#include <cstdint>
#include <string>

namespace zelvar {

// Where a card is. 1..4 double as the seats East, South, West, North.
enum TAcgStateCard : std::uint8_t {
  scNormal = 0,
  scEast = 1,
  scSouth = 2,
  scWest = 3,
  scNorth = 4,
  scLast = 5,
  scRecycle = 6,
  scCenterEast = 7,
  scCenterSouth = 8,
  scCenterWest = 9,
  scCenterNorth = 10,
  scTricks = 11,
};

// A suit (1..4, in Tarneeb the trump) or a Trex kingdom (5..9).
enum TAcgStatePlay : std::uint8_t {
  spNone = 0,
  spClub = 1,
  spDiam = 2,
  spSpades = 3,
  spHearts = 4,
  spKing = 5,
  spQueen = 6,
  spDiamonds = 7,
  spCollection = 8,
  spTrex = 9,
};

// Stage of the current deal.
enum TAcgLevelDraw : std::uint8_t {
  ldNone = 0,
  ldCut = 1,
  ldApportions = 2,
  ldSelect = 3,
  ldPlay = 4,
  ldFinal = 5,  // the deal is counted; the next deal or the match end follows
};

enum TAcgTypePlay : std::uint8_t {
  tpNone = 0,
  tpStandard = 1,
  tpTarneeb = 2,
  tpTrex = 3,
};

enum TAcgSound : std::uint8_t {
  soStart = 0,
  soWinner = 1,
  soFinish = 2,
  soCardPlace = 3,
  soCardDeal = 4,
  soCardPickUp = 5,
};

enum TAcgTypeConnection : std::uint8_t {
  tcNone = 0,
  tcMaster = 1,
  tcClient = 2,
};

enum TAcgStateConnection : std::uint8_t {
  scNetwork = 0,
  scWeb = 1,
};

// A seat is a byte: 1 East, 2 South, 3 West, 4 North, 0 none.
using TAcgSeat = std::uint8_t;

constexpr int CardsInDeck = 52;
constexpr int CardsInHand = 13;
constexpr int SeatCount = 4;

constexpr int SuitClub = 1;
constexpr int SuitDiamond = 2;
constexpr int SuitSpade = 3;
constexpr int SuitHeart = 4;

// Ranks run 1 (the two) to 13 (the Ace).
constexpr int RankTwo = 1;
constexpr int RankSeven = 6;
constexpr int RankTen = 9;
constexpr int RankJack = 10;
constexpr int RankQueen = 11;
constexpr int RankKing = 12;
constexpr int RankAce = 13;

struct TAcgRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TAcgRect&) const = default;
};

struct TAcgCard {
  std::int32_t Rank = 0;  // 0 in a card object that holds no card
  bool FaceDown = false;
  std::uint8_t State = scNormal;  // a TAcgStateCard value
  std::uint8_t Suit = 0;
  TAcgRect Bounds;  // only the table view's own copies use it
  bool Shown = false;
  std::int32_t TrickOrder = 0;  // 1 = the led card, 0 = not in a trick
  TAcgSeat PlayedBy = 0;
  std::int32_t TrickNumber = 0;  // 0-based, on played-pile copies
};

// Card numbers order a fresh deck: Clubs 1..13, Diamonds 14..26, Spades 27..39, Hearts 40..52.
constexpr int CardNumber(int suit, int rank) { return 13 * (suit - 1) + rank; }
constexpr int SuitOfNumber(int number) { return 1 + (number - 1) / 13; }
constexpr int RankOfNumber(int number) { return number - 13 * (SuitOfNumber(number) - 1); }

// The card number of a card object, 0 when it holds no real card.
constexpr int CardNumberOf(const TAcgCard& card) {
  const bool valid = card.Suit >= 1 && card.Suit <= 4 && card.Rank >= 1 && card.Rank <= 13;
  return valid ? CardNumber(card.Suit, card.Rank) : 0;
}

// With the centre flag, the centre states 7..10 wrap instead of the seats; nothing else wraps.
constexpr std::uint8_t NextSeat(std::uint8_t s, bool centre = false) {
  auto result = static_cast<std::uint8_t>(s + 1);
  if (!centre && result > scNorth) result = scEast;
  if (centre && result > scCenterNorth) result = scCenterEast;
  return result;
}
constexpr TAcgSeat PrevSeat(TAcgSeat s) {
  return static_cast<TAcgSeat>(s == scEast ? scNorth : s - 1);
}
constexpr TAcgSeat NextPlayer(TAcgSeat s) { return NextSeat(s, false); }
constexpr TAcgSeat PartnerSeat(TAcgSeat s) { return NextPlayer(NextPlayer(s)); }
constexpr bool IsHandState(std::uint8_t x) { return x >= scEast && x <= scNorth; }
constexpr bool IsCenterState(std::uint8_t x) { return x >= scCenterEast && x <= scCenterNorth; }
constexpr std::uint8_t ToCenterState(TAcgSeat s) {
  return IsHandState(s) ? static_cast<std::uint8_t>(s + (scCenterEast - scEast)) : 0;
}
constexpr TAcgSeat FromCenterState(std::uint8_t x) {
  return IsCenterState(x) ? static_cast<TAcgSeat>(x - (scCenterEast - scEast)) : 0;
}
constexpr int StatePlayToSuit(std::uint8_t p) { return p >= spClub && p <= spHearts ? p : 0; }
std::string StatePlayPictureName(std::uint8_t p);

// Kingdom codes name a kingdom in the chooser, the computer's choice and KingdomUsed.
enum TAcgKingdom : int {
  kgNone = 0,
  kgQueens = 1,
  kgDiamonds = 2,
  kgHeartKing = 3,
  kgCollection = 4,
  kgTrex = 5,
};

TAcgStatePlay KingdomStatePlay(int code);
// The kingdom code of a Trex contract, kgNone for anything else.
int KingdomOfStatePlay(std::uint8_t p);

// The one generator of the program: 32-bit linear congruential, starting at 0, never reseeded.
std::int32_t Random(std::int32_t range);
// Advances the generator as that many discarded draws would.
void SkipRandom(std::uint32_t steps);
// Draws of range 0..n, all discarded, then one draw of range n.
std::int32_t RandomStirred(std::int32_t n);
std::uint32_t RandomState();
// Only tests and the simulator set the state, to replay a game.
void SetRandomState(std::uint32_t state);

}  // namespace zelvar
