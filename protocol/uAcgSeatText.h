// The state text of a remote player's table: written by the master for one seat, applied by the
// client, and written back by the client so that a check can compare the two tables.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/uAcgManager.h"

namespace zelvar {

// The values after the cards in a seat's state text: game, stage, turn, contract, taken, bids,
// trump, twos and kingdoms, then the redraw.
constexpr int DealStateFields = 22;

// A remote player's table as it was last sent, field by field: the next update sends only what
// differs from it.
struct TAcgSentTable {
  bool Known = false;  // false: the next state text goes whole
  TAcgPile Cards{};
  std::array<std::int32_t, DealStateFields> Deal{};
};

// Order[p] is the hand-pile index of the card that a seat's player sees at position p.
using TAcgViewOrder = std::array<std::uint8_t, CardsInDeck + 1>;

// Where each card sits in the remote players' views: a random key per card, new each deal, and
// the hand each seat was dealt, once it is known. Once a deal is dealt, each player sees its own
// hand in order and everything else shuffled by the key; before, the whole deck is shuffled.
class TAcgViewKey {
 public:
  TAcgViewKey() { Renew(); }
  void Renew();
  TAcgViewOrder Order(const TAcgManager& manager, TAcgSeat seat) const;

 private:
  // Each seat's order as last worked out, and the card numbers and hands it was worked out for:
  // the master asks for it at every update, and it changes only with the deal.
  struct TAcgViewCache {
    bool Known = false;
    bool HandsKnown = false;
    std::array<std::uint8_t, CardsInDeck + 1> Numbers{};
    TAcgViewOrder Order{};
  };

  std::array<std::uint8_t, CardsInDeck + 1> FKey{};
  // Bits by card number.
  mutable std::array<std::uint64_t, SeatCount + 1> FHands{};
  mutable bool FHandsKnown = false;
  mutable std::array<TAcgViewCache, SeatCount + 1> FCache{};
  std::mt19937 FRandom{std::random_device{}()};
};

// The table as the remote player at the seat may see it: other hands travel face down as cards
// of no rank or suit, at the positions of the seat's view, which say nothing of them.
std::string WriteSeatText(const TAcgManager& manager, TAcgSeat seat, const TAcgViewOrder& order);
// The pairs that bring the seat's player up to date from what it was sent: what the difference
// filter keeps of the whole seat text, built from the fields that changed.
std::string WriteSeatUpdate(const TAcgManager& manager, TAcgSeat seat, const TAcgViewOrder& order,
                            TAcgSentTable& sent);
// The client's table written as the master writes its state text: the two agree when the client
// has applied everything it was sent.
std::string WriteClientText(const TAcgManager& manager);
// One pair of the master's state text or match block, applied to the client's table only when
// its value can be true. The index of a card or history record carries on to the next pair.
void ApplyStatePair(TAcgManager& manager, std::string_view key, std::string_view value,
                    std::int32_t& index);

}  // namespace zelvar
