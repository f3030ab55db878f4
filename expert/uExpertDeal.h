// The Expert's compact deal: four hands as 52-bit sets, the trick in the centre or the Trex
// layout, what each seat has taken, and the contract. Copied for every play-out, so it stays
// small and holds no pointer.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace zelvar::expert {

using TCardSet = std::uint64_t;

// A card is bit 13 x (suit - 1) + (rank - 1): one 13-bit block per suit, the Ace at its top, so
// within a suit a higher bit is a higher card.
constexpr int CardBit(int suit, int rank) { return 13 * (suit - 1) + (rank - 1); }
constexpr int BlockOf(int bit) { return bit / 13; }  // the suit less one
constexpr TCardSet One(int bit) { return TCardSet{1} << bit; }
constexpr TCardSet BlockCards(int block) { return TCardSet{0x1FFF} << (13 * block); }
constexpr TCardSet SuitCards(int suit) { return BlockCards(suit - 1); }
constexpr TCardSet FullDeck = (TCardSet{1} << 52) - 1;
constexpr TCardSet RankCards(int rank) {
  return One(CardBit(1, rank)) | One(CardBit(2, rank)) | One(CardBit(3, rank)) |
         One(CardBit(4, rank));
}
constexpr TCardSet Twos = RankCards(1);
constexpr TCardSet Jacks = RankCards(10);
constexpr TCardSet Queens = RankCards(11);
constexpr TCardSet Aces = RankCards(13);
constexpr int HeartKingBit = CardBit(4, 12);

// Without a popcount instruction in the baseline x86-64 set, the library call would cost more
// than these few operations.
inline int CountOf(TCardSet set) {
#if defined(__POPCNT__)
  return __builtin_popcountll(set);
#else
  set = set - ((set >> 1) & 0x5555555555555555ull);
  set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
  set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((set * 0x0101010101010101ull) >> 56);
#endif
}
inline int LowestOf(TCardSet set) { return std::countr_zero(set); }
inline int HighestOf(TCardSet set) { return 63 - std::countl_zero(set); }

namespace detail {
struct TCardTables {
  std::array<TCardSet, 52> Below{};
  std::array<TCardSet, 52> Above{};
  constexpr TCardTables() {
    for (int bit = 0; bit < 52; ++bit) {
      const TCardSet suit = BlockCards(bit / 13);
      Below[bit] = ((TCardSet{1} << bit) - 1) & suit;
      Above[bit] = ~((TCardSet{2} << bit) - 1) & suit;
    }
  }
};
inline constexpr TCardTables CardTables{};
}  // namespace detail

// The cards of the suit below and above a card.
inline TCardSet BelowIn(int bit) { return detail::CardTables.Below[bit]; }
inline TCardSet AboveIn(int bit) { return detail::CardTables.Above[bit]; }

// Seats are 0 East, 1 South, 2 West, 3 North here: the game's seat less one.
constexpr int NextOf(int seat) { return (seat + 1) & 3; }
constexpr int PartnerOf(int seat) { return (seat + 2) & 3; }

enum class TExpertContract : std::uint8_t {
  Tarneeb,
  HeartKing,
  Queens,
  Diamonds,
  Collection,
  Layout,  // the Trex kingdom
};

// What does not change while a deal is played: how it is scored and who plays with whom.
struct TExpertRules {
  TExpertContract Contract = TExpertContract::Tarneeb;
  int Trump = -1;         // suit block 0..3, -1 for none
  bool Partners = false;  // Trex Company, Tarneeb 41 Company and 63
  bool Is63 = false;
  int Declarer = 0;                // 63: the seat whose bid stands
  std::array<int, 4> Bids{};       // Tarneeb
  std::array<int, 4> BidValues{};  // what each bid is worth, from the seat's score
};

struct TExpertDeal {
  std::array<TCardSet, 4> Hands{};
  TCardSet Laid = 0;                    // the Trex layout
  TCardSet Centre = 0;                  // the trick in the centre
  std::array<std::int8_t, 4> Taken{};   // in the contract's unit: tricks, queens, diamonds...
  std::array<std::uint8_t, 4> Place{};  // layout: 1..4 in the order the hands emptied
  std::int8_t Trump = -1;
  std::int8_t LedBlock = -1;
  std::int8_t Winning = -1;  // the card that takes the trick so far
  std::uint8_t WinningSeat = 0;
  std::uint8_t ToPlay = 0;
  std::uint8_t Leader = 0;
  std::uint8_t InTrick = 0;
  std::uint8_t Finished = 0;  // layout: hands emptied so far
  std::uint8_t Passes = 0;    // layout: passes in a row
  TExpertContract Contract = TExpertContract::Tarneeb;
  bool Over = false;
};

// The deal's points per seat exactly as the game scores it.
std::array<int, 4> DealPoints(const TExpertDeal& deal, const TExpertRules& rules);
// How good the finished deal is for the seat: its side's points against the others', then, in
// Tarneeb, its side's tricks.
double SeatValue(const TExpertDeal& deal, const TExpertRules& rules, int seat);

// The cards that fit the layout now.
constexpr TCardSet LayoutFits(TCardSet laid) {
  return Jacks | ((laid << 1) & ~Twos & FullDeck) | ((laid >> 1) & ~Aces);
}

namespace detail {

// What the winner of a trick takes, in the contract's unit.
inline int TakenIn(TExpertContract contract, TCardSet trick) {
  switch (contract) {
    case TExpertContract::Queens: return CountOf(trick & Queens);
    case TExpertContract::Diamonds: return CountOf(trick & SuitCards(2));
    case TExpertContract::HeartKing: return (trick >> HeartKingBit) & 1;
    default: return 1;
  }
}

// Once every penalty card is out the rest of the deal cannot change the score: the game stops.
inline bool EndsEarly(TExpertContract contract, const std::array<std::int8_t, 4>& taken) {
  const int sum = taken[0] + taken[1] + taken[2] + taken[3];
  switch (contract) {
    case TExpertContract::Queens: return sum == 4;
    case TExpertContract::HeartKing: return sum == 1;
    case TExpertContract::Diamonds: return sum == 13;
    default: return false;
  }
}

inline void PlayToLayout(TExpertDeal& deal, int bit) {
  const int seat = deal.ToPlay;
  if (bit < 0) {
    ++deal.Passes;
  } else {
    deal.Passes = 0;
    deal.Hands[seat] &= ~One(bit);
    deal.Laid |= One(bit);
    if (deal.Hands[seat] == 0) deal.Place[seat] = ++deal.Finished;
  }
  deal.ToPlay = static_cast<std::uint8_t>(NextOf(seat));
  // Four passes in a row leave a layout nobody can build on: the game abandons such a deal.
  deal.Over = deal.Finished == 4 || deal.Passes >= 4;
}

inline void ResolveTrick(TExpertDeal& deal) {
  const int winner = deal.WinningSeat;
  deal.Taken[winner] =
      static_cast<std::int8_t>(deal.Taken[winner] + TakenIn(deal.Contract, deal.Centre));
  deal.Centre = 0;
  deal.InTrick = 0;
  deal.LedBlock = -1;
  deal.Winning = -1;
  deal.Leader = deal.ToPlay = static_cast<std::uint8_t>(winner);
  deal.Over = deal.Hands[winner] == 0 || EndsEarly(deal.Contract, deal.Taken);
}

}  // namespace detail

// What the seat to play may play: a card of the led suit when it holds one; in the layout a Jack
// or a card touching a laid card. Empty means a pass (the layout only).
inline TCardSet LegalMoves(const TExpertDeal& deal) {
  const TCardSet hand = deal.Hands[deal.ToPlay];
  if (deal.Contract == TExpertContract::Layout) return hand & LayoutFits(deal.Laid);
  if (deal.InTrick == 0) return hand;
  const TCardSet follow = hand & BlockCards(deal.LedBlock);
  return follow != 0 ? follow : hand;
}

// Plays a card (a bit) of the seat to play, or a pass (-1) in the layout; resolves a complete
// trick and marks the deal over when the game would end it.
inline void Play(TExpertDeal& deal, int bit) {
  if (deal.Contract == TExpertContract::Layout) {
    detail::PlayToLayout(deal, bit);
    return;
  }
  const int seat = deal.ToPlay;
  if (bit < 0) {
    // A seat with no card in a trick: the deal cannot go on.
    deal.Over = true;
    return;
  }
  deal.Hands[seat] &= ~One(bit);
  deal.Centre |= One(bit);
  const int block = BlockOf(bit);
  if (deal.InTrick == 0) {
    deal.LedBlock = static_cast<std::int8_t>(block);
    deal.Winning = static_cast<std::int8_t>(bit);
    deal.WinningSeat = static_cast<std::uint8_t>(seat);
  } else {
    const int winningBlock = BlockOf(deal.Winning);
    const bool beats = block == winningBlock ? bit > deal.Winning : block == deal.Trump;
    if (beats) {
      deal.Winning = static_cast<std::int8_t>(bit);
      deal.WinningSeat = static_cast<std::uint8_t>(seat);
    }
  }
  deal.ToPlay = static_cast<std::uint8_t>(NextOf(seat));
  if (++deal.InTrick == 4) detail::ResolveTrick(deal);
}

}  // namespace zelvar::expert
