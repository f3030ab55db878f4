// The computer's card in the Trex layout. It only builds downward or opens with a Jack, in the
// suits where the twos lie: its own, and those of its partner, read straight from the partner's
// hand. Building upward is left to the dispatcher's fallback.
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "core/uAcgRules.h"
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

constexpr int RankFive = 4;

// The layout as one seat sees it, read in one pass over the pile.
struct TLayoutTable {
  std::array<std::array<std::uint8_t, RankAce + 1>, SuitHeart + 1> IndexOf{};
  std::array<std::uint16_t, SuitHeart + 1> Own{};   // the seat's ranks, bit r for rank r
  std::array<std::uint16_t, SuitHeart + 1> Laid{};  // ranks laid in the layout
  // Suits of the twos of the seat and its partner, bit s for suit s; none for the others.
  TAcgPerSeat<std::uint8_t> TwoSuits{};

  int Twos(TAcgSeat seat) const { return std::popcount(TwoSuits[seat]); }
  int CardAt(int suit, int rank) const { return IndexOf[suit][rank]; }

  // The seat's lowest rank of the suit just below, or just above, a laid rank; 0 for none.
  int NextToLaid(int suit, int step) const {
    const unsigned laid = Laid[suit];
    const unsigned next = (step < 0 ? laid >> 1 : laid << 1) & Own[suit] & 0x3FFEu;
    return next != 0 ? std::countr_zero(next) : 0;
  }

  // The seat's card one rank below a laid card of the suit, else its Jack of the suit.
  int DownCard(int suit) const {
    if (suit < SuitClub || suit > SuitHeart) return 0;
    // Laid card by laid card from the lowest: the lowest held rank just below a laid one.
    if (const int rank = NextToLaid(suit, -1); rank != 0) return CardAt(suit, rank);
    return (Own[suit] >> RankJack & 1u) != 0 ? CardAt(suit, RankJack) : 0;
  }

  // The first suit after `after` in which the seat holds the two; 0 when none.
  int TwoSuitAfter(TAcgSeat seat, int after) const {
    for (int s = after + 1; s <= SuitHeart; ++s) {
      if (TwoSuits[seat] >> s & 1u) return s;
    }
    return 0;
  }

  // The suit with most of the seat's cards from 2 to 5; the first on equal counts.
  int LowCardSuit() const {
    int best = 0;
    int result = 0;
    for (int s = SuitClub; s <= SuitHeart; ++s) {
      const int low = std::popcount(static_cast<unsigned>(Own[s] & ((2u << RankFive) - 2u)));
      if (low > best) {
        best = low;
        result = s;
      }
    }
    return result;
  }
};

TLayoutTable ReadLayout(const TAcgManager& m, TAcgSeat seat) {
  TLayoutTable t;
  const TAcgSeat partner = PartnerSeat(seat);
  std::uint64_t own = 0;
  std::uint64_t partners = 0;
  std::uint64_t laid = 0;
  std::uint32_t unsorted = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    unsorted |= OutOfOrder(card, i);
    const std::uint64_t bit = SortedPile.Bit[i];
    own |= card.State == seat ? bit : 0;
    partners |= card.State == partner ? bit : 0;
    laid |= card.State == scTricks ? bit : 0;
  }
  if (unsorted == 0) {
    t.IndexOf = SortedPile.IndexOf;
  } else {
    // Read by each card's own suit and rank instead.
    own = partners = laid = 0;
    for (int i = 1; i <= CardsInDeck; ++i) {
      const TAcgCard& card = m.Cards[i];
      if (card.Suit < SuitClub || card.Suit > SuitHeart) continue;
      if (card.Rank < RankTwo || card.Rank > RankAce) continue;
      t.IndexOf[card.Suit][card.Rank] = static_cast<std::uint8_t>(i);
      const std::uint64_t bit = std::uint64_t{1} << CardBit(card.Suit, card.Rank);
      own |= card.State == seat ? bit : 0;
      partners |= card.State == partner ? bit : 0;
      laid |= card.State == scTricks ? bit : 0;
    }
  }
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    t.Own[s] = static_cast<std::uint16_t>(own >> CardBit(s, 0));
    t.Laid[s] = static_cast<std::uint16_t>(laid >> CardBit(s, 0));
    const std::uint64_t two = std::uint64_t{1} << CardBit(s, RankTwo);
    if (own & two) t.TwoSuits[seat] |= static_cast<std::uint8_t>(1u << s);
    if (partners & two) t.TwoSuits[partner] |= static_cast<std::uint8_t>(1u << s);
  }
  return t;
}

struct TLayoutDecision {
  TAcgManager& Manager;
  TAcgSeat Seat = 0;
  TLayoutTable Table;
  // The suit the previous step of a chain found, whether or not it laid a card.
  int Chain = 0;

  TAcgSeat Partner() const { return PartnerSeat(Seat); }
  int DownCard(int suit) const { return Table.DownCard(suit); }
  int TwoSuitAfter(TAcgSeat seat, int after) const { return Table.TwoSuitAfter(seat, after); }
  int LowCardSuit() const { return Table.LowCardSuit(); }
};

using L = TLayoutDecision;
using TLayoutRule = TAcgRule<L>;
using TLayoutRules = std::span<const TLayoutRule>;

int LowCardLay(L& d) { return d.DownCard(d.LowCardSuit()); }

constexpr TLayoutRule FirstRoundWithoutTwo[] = {
    {"Tr0001", LowCardLay},
};

constexpr TLayoutRule FirstRoundOwnTwos[] = {
    {"Tr0002",
     [](L& d) {
       d.Chain = d.TwoSuitAfter(d.Seat, 0);
       return d.DownCard(d.Chain);
     }},
    {"Tr0003", [](L& d) { return d.DownCard(d.TwoSuitAfter(d.Seat, d.Chain)); }},
    {"Tr0004", LowCardLay},
};

constexpr TLayoutRule PartnersOnlyTwo[] = {
    {"Tr0012", [](L& d) { return d.DownCard(d.TwoSuitAfter(d.Partner(), 0)); }},
};

constexpr TLayoutRule LaterWithoutTwo[] = {
    {"Tr0005", LowCardLay},
};

constexpr TLayoutRule LaterOwnTwos[] = {
    {"Tr0006",
     [](L& d) {
       d.Chain = d.TwoSuitAfter(d.Seat, 0);
       return d.DownCard(d.Chain);
     }},
    {"Tr0007", [](L& d) { return d.DownCard(d.TwoSuitAfter(d.Seat, d.Chain)); }},
    {"Tr0008", LowCardLay},
};

constexpr TLayoutRule LaterPartnersTwos[] = {
    {"Tr0009",
     [](L& d) {
       d.Chain = d.TwoSuitAfter(d.Partner(), 0);
       return d.DownCard(d.Chain);
     }},
    {"Tr0010", [](L& d) { return d.DownCard(d.TwoSuitAfter(d.Partner(), d.Chain)); }},
    {"Tr0011", LowCardLay},
};

int Run(L& d, TLayoutRules rules) { return RunRuleList(d.Manager, d, rules); }

int OrNone(int card) { return card > 0 ? card : -1; }

}  // namespace

int PlayTrex(TAcgManager& m, TAcgSeat seat) {
  TLayoutDecision d{m, seat, ReadLayout(m, seat)};
  const int own = d.Table.Twos(seat);
  // The first round lasts until the turn is back at the owner.
  if (m.PlayedCount() == 0) {
    return OrNone(Run(d, own == 0 ? TLayoutRules(FirstRoundWithoutTwo) : FirstRoundOwnTwos));
  }
  const int partner = d.Table.Twos(d.Partner());
  if (own == 0 && partner == 1) {
    if (const int card = Run(d, PartnersOnlyTwo); card > 0) return card;
  }
  if (partner >= own) {
    const TLayoutRules rules = own == 0 ? TLayoutRules(LaterWithoutTwo) : LaterOwnTwos;
    if (const int card = Run(d, rules); card > 0) return card;
  }
  if (partner == 0) return -1;
  return OrNone(Run(d, LaterPartnersTwos));
}

int LayoutFallback(const TAcgManager& m, TAcgSeat seat) {
  const TLayoutTable t = ReadLayout(m, seat);
  // Building downward first keeps the seat's higher cards for later; laid card by laid card in
  // card order, so the first suit with such a card gives it.
  for (const int step : {-1, +1}) {
    for (int s = SuitClub; s <= SuitHeart; ++s) {
      if (const int rank = t.NextToLaid(s, step); rank != 0) return t.CardAt(s, rank);
    }
  }
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if ((t.Own[s] >> RankJack & 1u) != 0) return t.CardAt(s, RankJack);
  }
  return -1;
}

}  // namespace zelvar
