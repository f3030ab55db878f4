// What a counted deal gave each seat, for the table to show before the next deal, and why a
// Tarneeb deal is dealt again.
#pragma once

#include <string>

#include "uAcgManager.h"

namespace zelvar {

struct TAcgDealSummary {
  int Number = 0;  // the deal's place in the match's history
  TAcgTypePlay Type = tpNone;
  TAcgStatePlay Contract = spNone;  // the Trex kingdom, or the Tarneeb trump
  TAcgSeat Owner = 0;               // the Trex owner, the Tarneeb dealer or 63 declarer
  bool Partners = false;
  bool Is63 = false;
  TAcgPerSeat<std::string> Names;
  // Tricks, or the kingdom's cards; in the Trex layout the place the seat finished in, 1..4.
  TAcgPerSeat<std::int32_t> Taken{};
  TAcgPerSeat<std::int32_t> Bids{};  // Tarneeb; 0 for none
  TAcgPerSeat<std::int32_t> Points{};
  TAcgPerSeat<std::int32_t> Totals{};
};

// The deal the manager has just counted.
TAcgDealSummary DealSummaryOf(const TAcgManager& manager);

// The winner text of a drawn match, in either language.
inline constexpr std::string_view DrawWinnerText = "تعادل";
// The seat a match's winner text names: the first seat of that name; 0 for a draw or a name no
// seat has. The winner is announced by name, as a network client hears it too.
TAcgSeat WinnerSeatOf(const TAcgManager& manager, std::string_view winnerText);

// The seat the table waits for: the cutter during the cut, the owner or bidder while the contract
// is chosen, the seat to play; 0 while the deck is dealt, between deals, and while a complete
// trick stays in the centre (its taker is marked instead).
TAcgSeat AwaitedSeat(const TAcgManager& manager);
// The seat that takes the complete trick in the centre; 0 when there is none.
TAcgSeat TrickTaker(const TAcgManager& manager);

}  // namespace zelvar
