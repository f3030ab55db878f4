// The card queries the computer players of both games ask: what a hand holds, what is in the
// centre, what has been led and discarded this deal, and the hand profile built from all that.
//
// Cards are hand-pile indexes 1..52 and 0 for none; suits are 1..4 and 0 for none. A seat or a
// suit outside 1..4 answers none (0 or false). The queries read the manager and change nothing,
// except ChooseLead and ChooseUnderCard, which log the label of the branch that chose the card.
#pragma once

#include <array>
#include <cstdint>

#include "uAcgManager.h"

namespace zelvar {

struct TAcgSuitProfile {
  std::int32_t Count = 0;       // cards of the suit in the seat's hand
  std::int32_t TenCount = 0;    // of those, ten to Ace
  std::int32_t QueenCount = 0;  // of those, Queen, King or Ace
  bool HasAce = false;
  bool HasKing = false;
  bool HasQueen = false;
  bool HasJack = false;
  bool HasTen = false;
  // Indexed by seat: the seat failed to follow a trick led in this suit this deal.
  TAcgPerSeat<bool> Void{};
  std::int32_t PlayedOfSuit = 0;  // cards of the suit in the played pile
  std::int32_t LedCount = 0;      // tricks of this deal led in the suit
  bool operator==(const TAcgSuitProfile&) const = default;
};

// A snapshot of one seat's hand and of what the deal has shown; it is never updated afterwards.
struct TAcgHandProfile {
  TAcgSeat Seat = 0;
  std::array<TAcgSuitProfile, 5> Suits{};  // indexed by suit 1..4
};

// The first suits led this deal by the seat before and the seat after a given seat.
struct TAcgLedSuits {
  int Prev = 0;
  int Next = 0;  // never the same suit as Prev
};

// --- Counting cards in the hands
int CountSuitInHand(const TAcgManager& m, int seat, int suit);
int CountSuitInOtherHands(const TAcgManager& m, int seat, int suit);
int CountSuitInHands(const TAcgManager& m, int suit);
int CountHigherInHands(const TAcgManager& m, int suit, int rank);
int CountLowerInHands(const TAcgManager& m, int suit, int rank);
// The seat's share of the lowest cards of the suit still in hands.
int CountOwnLowCards(const TAcgManager& m, int seat, int suit);
// The other hands' cards of the suit; the same walk as CountOwnLowCards over the whole suit.
int CountOthersLowCards(const TAcgManager& m, int seat, int suit);

// --- Picking one of the seat's cards
int FindCard(const TAcgManager& m, int seat, int suit, int rank);
// The highest card at or below maxRank; with run, the lowest card of the top run below that limit.
int HighestAtMost(const TAcgManager& m, int seat, int suit, int maxRank, bool run);
// With noAce, none when the lowest card is the Ace.
int LowestCard(const TAcgManager& m, int seat, int suit, bool noAce = false);
// The seat's last card in card order, of the suit when one is given (its highest there).
int LastCardOf(const TAcgManager& m, int seat, int suit);
int HighestBelowTopRun(const TAcgManager& m, int seat, int suit);
int LowestAbove(const TAcgManager& m, int seat, int suit, int rank);
int HighestBelow(const TAcgManager& m, int seat, int suit, int rank);
int HighestInTrick(const TAcgManager& m, int suit);

// --- What the collected tricks of this deal show
// A suit of 0 (or any non-suit) excludes nothing.
int FirstLedSuitExcept(const TAcgManager& m, int seat, int suit);
bool HasLedSuit(const TAcgManager& m, int seat, int suit);
bool NeighbourLedSuit(const TAcgManager& m, int seat, int suit);
// The played-pile position of the seat's first card of another suit among the three entries
// that follow a card another seat led, in pile order; 0 if none.
int FirstDiscardBy(const TAcgManager& m, int seat);
TAcgLedSuits NeighbourLedSuits(const TAcgManager& m, int seat);
int UnledSuit(const TAcgManager& m, int seat);
int SuitNotLedByOpponents(const TAcgManager& m, int seat);

// --- The hand profile and the queries over it
TAcgHandProfile AnalyseHand(const TAcgManager& m, int seat);
int LongestSuit(const TAcgManager& m, const TAcgHandProfile& p);
int LongestSuit(const TAcgManager& m, const TAcgHandProfile& p, bool ignored);
int ShortestSuit(const TAcgManager& m, const TAcgHandProfile& p, bool allowVoid, int excluded);
int PreferredSuit(const TAcgManager& m, const TAcgHandProfile& p, bool allowVoid);
bool HasSpareCards(const TAcgManager& m, const TAcgHandProfile& p, int rank, int suit, int seat);
bool MayHoldSuit(const TAcgHandProfile& p, int suit, int seat);
bool TeamMayHoldSuit(const TAcgHandProfile& p, int suit, int seat);
bool OpponentsMayHoldSuit(const TAcgHandProfile& p, int suit, int seat);
int SuitOpponentsHold(const TAcgHandProfile& p, int excluded, int seat);
int SuitOpponentVoid(const TAcgManager& m, const TAcgHandProfile& p, int excluded, int seat);
int SuitPartnerVoid(const TAcgManager& m, const TAcgHandProfile& p, int excluded, int seat);
bool SeatShowedVoid(const TAcgHandProfile& p, int seat);
bool NeighbourMayHoldSuit(const TAcgManager& m, const TAcgHandProfile& p, int suit, int seat);

// --- Heuristics for the trick-avoiding kingdoms; each logs the label of its branch when it
// answers a card ("Ma0025".."Ma0028" and "Ma0031".."Ma0033").
int ChooseLead(TAcgManager& m, const TAcgHandProfile& p, int seat);
int ChooseUnderCard(TAcgManager& m, int seat, int suit, int rank);

}  // namespace zelvar
