// What one seat can see of a deal in play: its own hand, every card played and by whom, the
// trick in the centre or the layout, the suits each seat has shown out of, the bids, the trump
// and the contract. The other hands are only counted; which of them holds a card is never read.
#pragma once

#include <array>
#include <cstdint>

#include "core/uAcgConst.h"
#include "expert/uExpertDeal.h"

namespace zelvar {
class TAcgManager;
}

namespace zelvar::expert {

struct TExpertView {
  bool Valid = false;  // the table is a deal in play and it is the seat's turn
  int Seat = 0;        // 0..3
  TCardSet Own = 0;
  // The cards in the other three hands, whoever holds them: all that is neither the seat's nor
  // in sight.
  TCardSet Unseen = 0;
  std::array<int, 4> HandCount{};
  std::array<std::uint8_t, 4> Voids{};  // per seat, one bit per suit block it has shown out of
  std::array<TCardSet, 4> Played{};     // the cards each seat has played this deal
  std::array<TCardSet, 4> Lacks{};      // cards a seat is known not to hold (a layout pass)
  // Tarneeb 41: the lowest bid each seat was offered; a bid there may hide a weaker hand.
  std::array<int, 4> LowestBid{};
  // The deal as far as it is public, with only the seat's own hand filled in.
  TExpertDeal Table;
  TExpertRules Rules;
  std::array<std::uint8_t, 52> IndexOf{};  // the hand-pile index of each of the seat's cards
};

// What the table showed and the manager does not keep: who passed in the layout, when it could
// lay none of the cards that fitted then, and the order in which the hands emptied. Whoever
// follows the deal fills it in.
struct TExpertMemory {
  std::array<TCardSet, 4> Lacks{};
  std::array<std::int8_t, 4> Emptied{-1, -1, -1, -1};  // seats 0..3 in the order they emptied
  int EmptiedCount = 0;
  // The layout when last told, the deal's number and the match: a memory of another deal is not
  // used.
  TCardSet Laid = 0;
  int Deal = -1;
  std::uint64_t Match = 0;
  void Clear() { *this = {}; }
  // The seat passed with the layout as the manager shows it now.
  void Passed(const TAcgManager& manager, TAcgSeat seat);
  // The seat has laid a card: a hand it emptied takes the next finishing place.
  void Played(const TAcgManager& manager, TAcgSeat seat);
  // The memory is of the deal the manager shows.
  bool Current(const TAcgManager& manager, TCardSet laid) const;

 private:
  void Follow(const TAcgManager& manager);
};

// The view of the seat whose turn it is; Valid is false when it is not that seat's turn in a deal
// being played. The memory, when given, adds what the table showed earlier.
TExpertView ViewOf(const TAcgManager& manager, TAcgSeat seat,
                   const TExpertMemory* memory = nullptr);

// The view of the seat that takes the complete trick in the centre, as it will lead once the
// trick is gathered; not Valid when the centre holds no complete trick or the deal ends with it.
TExpertView ViewAfterTrick(const TAcgManager& manager, const TExpertMemory* memory = nullptr);

// The contract of the manager's deal in play, as the engine names it.
bool ContractOf(const TAcgManager& manager, TExpertContract& contract);

}  // namespace zelvar::expert
