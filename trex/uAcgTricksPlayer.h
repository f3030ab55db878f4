// What the four trick-kingdom players share: the decision context built afresh for every card,
// the split by position in the trick, and ordered rule lists whose labels go to the log.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/uAcgManager.h"
#include "core/uAcgQueries.h"
#include "core/uAcgRules.h"

namespace zelvar {

// A set of ranks of one suit, bit r for rank r, so that a suit is read highest or lowest first
// without walking the pile.
using TAcgRankSet = std::uint16_t;

// Sets of cards of every suit in one word: suit s and rank r are bit 16 (s - 1) + r.
constexpr int CardBit(int suit, int rank) { return 16 * (suit - 1) + rank; }

// Every deal leaves the hand pile sorted, card number n at index n; a pile read that way needs
// no suit or rank of its own, only a check that it is still so.
struct TAcgSortedPile {
  std::array<std::uint64_t, CardsInDeck + 1> Bit{};
  std::array<std::uint8_t, CardsInDeck + 1> Suit{};
  std::array<std::int32_t, CardsInDeck + 1> Rank{};
  std::array<std::array<std::uint8_t, RankAce + 1>, SuitHeart + 1> IndexOf{};
};

constexpr TAcgSortedPile MakeSortedPile() {
  TAcgSortedPile pile;
  for (int n = 1; n <= CardsInDeck; ++n) {
    const int suit = SuitOfNumber(n);
    const int rank = RankOfNumber(n);
    pile.Bit[n] = std::uint64_t{1} << CardBit(suit, rank);
    pile.Suit[n] = static_cast<std::uint8_t>(suit);
    pile.Rank[n] = rank;
    pile.IndexOf[suit][rank] = static_cast<std::uint8_t>(n);
  }
  return pile;
}

inline constexpr TAcgSortedPile SortedPile = MakeSortedPile();

// Whether the card at index i is not the card the sorted pile has there: 0 when it is.
inline std::uint32_t OutOfOrder(const TAcgCard& card, int i) {
  return static_cast<std::uint32_t>(card.Suit ^ SortedPile.Suit[i]) |
         static_cast<std::uint32_t>(card.Rank ^ SortedPile.Rank[i]);
}

// The table as the deciding seat sees it, read in one pass when the decision is built: nothing
// moves while the seat decides. The answers are those of the card queries of the same names.
struct TAcgTrickDecision {
  TAcgTrickDecision(TAcgManager& manager, TAcgSeat seat) : Manager(manager), Seat(seat) {}
  TAcgManager& Manager;
  TAcgSeat Seat = 0;
  TAcgHandProfile Profile;  // as AnalyseHand gives it
  int OnTable = 0;          // cards already in the trick, 0..3
  int Lead = 0;             // cards at trick positions 1..3, 0 when not yet played
  int Second = 0;
  int Third = 0;
  int LedSuit = 0;  // 0 when the seat leads
  // Shared by all rules of one decision: a rule may leave a suit or card for the next one.
  int ScratchSuit = 0;
  int ScratchCard = 0;
  // Heart King extras.
  bool HoldsHeartKing = false;
  bool HoldsHeartAce = false;
  int HeartCount = 0;

  // Hand-pile indexes by suit and rank; Own tells which cards are the seat's.
  std::array<std::array<std::uint8_t, RankAce + 1>, SuitHeart + 1> IndexOf{};
  std::array<TAcgRankSet, SuitHeart + 1> Own{};      // the seat's cards
  std::array<TAcgRankSet, SuitHeart + 1> InHands{};  // cards in any hand, the seat's included
  // Suits each seat has led this deal: its first, its first other than that one, and all.
  TAcgPerSeat<std::uint8_t> FirstLed{};
  TAcgPerSeat<std::uint8_t> OtherLed{};
  TAcgPerSeat<std::uint8_t> LedSuits{};  // bit s for suit s

  // --- Seats
  TAcgSeat Partner() const { return PartnerSeat(Seat); }
  TAcgSeat Prev() const { return PrevSeat(Seat); }
  TAcgSeat Next() const { return NextPlayer(Seat); }
  TAcgSeat Owner() const { return Manager.FirstSeat; }
  bool Company() const { return Manager.IsMulti; }
  int Level() const { return Manager.GetLevel(); }
  // The strength test: it draws from the generator when the level is below n.
  bool LevelAllows(int n) const { return Manager.LevelAllows(n); }
  // Tricks collected this deal, four cards each.
  int Played() const { return Manager.PlayedCount(); }

  // --- Cards, 0 for none
  int RankOf(int card) const { return card != 0 ? Manager.Cards[card].Rank : 0; }
  int SuitOf(int card) const { return card != 0 ? Manager.Cards[card].Suit : 0; }
  bool IsCard(int card, int suit, int rank) const {
    return card != 0 && SuitOf(card) == suit && RankOf(card) == rank;
  }
  int CardOf(int suit, int rank) const;  // the seat's card of that suit and rank
  int Highest(int suit, int maxRank = RankAce) const;
  int RunBottom(int suit) const;  // the lowest card of the seat's top run
  int Lowest(int suit) const;
  int LowestNotAce(int suit) const;
  int HighestBelow(int suit, int rank) const;
  int LowestAbove(int suit, int rank) const;
  int Count(int suit) const { return ValidSuit(suit) ? Profile.Suits[suit].Count : 0; }

  // --- Cards still in the hands
  int CountInHands(int suit) const;
  int CountInOtherHands(int suit) const { return CountInHands(suit) - Count(suit); }
  int CountHigherInHands(int suit, int rank) const;
  int CountLowerInHands(int suit, int rank) const;
  // More than one card of the suit at most two ranks above the rank.
  bool HasSpareCards(int suit, int rank) const;

  // --- The trick in the centre
  int HighestInTrick(int suit) const;
  bool InTrick(int suit, int rank) const;
  bool QueenInTrick() const;
  // Judged by the card's position in the trick, as the partner sits two places away.
  bool PlayedByPartner(int card) const;

  // --- Leads and voids this deal
  int FirstLedBy(TAcgSeat seat, int except = 0) const;
  bool HasLed(TAcgSeat seat, int suit) const;
  bool NeighbourLed(int suit) const { return HasLed(Prev(), suit) || HasLed(Next(), suit); }
  int UnledSuit() const;
  int SuitNotLedByOpponents() const;
  bool ShowedVoid(TAcgSeat seat, int suit) const;
  bool MayHold(int suit, TAcgSeat seat) const { return MayHoldSuit(Profile, suit, seat); }
  bool TeamMayHold(int suit) const { return TeamMayHoldSuit(Profile, suit, Seat); }
  bool OpponentsMayHold(int suit) const { return OpponentsMayHoldSuit(Profile, suit, Seat); }
  bool NeighbourMayHold(int suit) const;
  int SuitOpponentVoid(int excluded) const;
  int SuitPartnerVoid(int excluded) const;
  int SuitOpponentsHold(int excluded) const {
    return zelvar::SuitOpponentsHold(Profile, excluded, Seat);
  }

  // --- Suits of the seat's hand
  int ShortestSuit(bool allowVoid, int excluded) const;
  int PreferredSuit(bool allowVoid) const;
  int LongestSuit() const { return zelvar::LongestSuit(Manager, Profile); }

  // --- The shared heuristics; each logs the label of its branch when it answers a card
  int ChooseLead() { return zelvar::ChooseLead(Manager, Profile, Seat); }
  int ChooseUnderCard(int suit, int rank) {
    return zelvar::ChooseUnderCard(Manager, Seat, suit, rank);
  }

  // A reasoning line: to the computer log too when important.
  void Note(std::string line, bool important = true) const {
    Manager.AddLog(std::move(line), important);
  }

  static bool ValidSuit(int suit) { return suit >= SuitClub && suit <= SuitHeart; }
};

TAcgTrickDecision BuildDecision(TAcgManager& manager, TAcgSeat seat);

using TAcgTrickRule = TAcgRule<TAcgTrickDecision>;

// Rules tried in order while the group's condition holds (none: always). A rule that jumps
// forward is a condition on the groups it skips. The note, when there is one, is logged once the
// condition has held, before the first rule.
struct TAcgTrickGroup {
  bool (*When)(TAcgTrickDecision&);
  std::span<const TAcgTrickRule> Rules;
  void (*Note)(TAcgTrickDecision&) = nullptr;
};

// The groups of one kingdom, one list per position in the trick: lead, second, third, fourth.
struct TAcgTrickPlayer {
  std::span<const TAcgTrickGroup> Positions[SeatCount];
};

// The card of the first rule that yields one, its label logged; 0 when none does.
int RunGroups(TAcgTrickDecision& decision, std::span<const TAcgTrickGroup> groups);
// Logs the position's banner, then plays the position's groups; -1 when no rule fires.
int PlayTrickKingdom(TAcgManager& manager, TAcgSeat seat, const TAcgTrickPlayer& player);

}  // namespace zelvar
