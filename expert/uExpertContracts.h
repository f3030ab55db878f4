// The Expert's choices before the first card: the Trex owner's kingdom, the Tarneeb bid and the
// 63 declarer's trump. Each option is weighed by play-outs of deals dealt around the seat's own
// thirteen cards; nothing of the other hands is read.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/uAcgManager.h"
#include "expert/uExpertChoice.h"

namespace zelvar::expert {

// What a seat knows before the first card, copied from the table so that the choice can be
// weighed away from it.
struct TExpertOpeningTable {
  TAcgSeat Seat = 0;
  TCardSet Hand = 0;
  unsigned KingdomsUsed = 0;  // bit k for the kingdom code k
  bool Partners = false;
  bool Is63 = false;
  int TrumpSuit = 0;
  TAcgSeat FirstSeat = 0;
  std::array<int, 5> Bids{};  // by seat, 1..4
  int Score = 0;
  bool operator==(const TExpertOpeningTable&) const = default;
};

struct TExpertBid {
  int Bid = -1;   // -1: a pass
  int Trump = 0;  // 63: the suit the bid counts on
};

TExpertOpeningTable OpeningTableOf(const TAcgManager& manager, TAcgSeat seat);
// Each chooser gives back, when asked, what it weighed every candidate at, in the order it
// weighed them: the kingdoms by code, the bids (in 63 for each trump), the trumps by suit.
int ChooseKingdom(const TExpertOpeningTable& table, const TExpertBudget& budget, std::uint64_t seed,
                  std::vector<double>* worths = nullptr);
TExpertBid ChooseBid(const TExpertOpeningTable& table, const TExpertBudget& budget,
                     std::uint64_t seed, std::vector<double>* worths = nullptr);
int ChooseTrump(const TExpertOpeningTable& table, const TExpertBudget& budget, std::uint64_t seed,
                std::vector<double>* worths = nullptr);

// The owner's kingdom, a code kgQueens..kgTrex not played yet; 0 when none is left.
int ExpertChooseKingdom(const TAcgManager& manager, TAcgSeat owner, const TExpertBudget& budget,
                        std::uint64_t seed);
// The seat's bid, one the seat may make now, or -1 for a pass. In the 63 variant the trump the
// bid counts on is given back through trump when asked.
int ExpertChooseBid(const TAcgManager& manager, TAcgSeat seat, const TExpertBudget& budget,
                    std::uint64_t seed, int* trump = nullptr);
// The trump the seat names as declarer (SuitClub..SuitHeart).
int ExpertChooseTrump(const TAcgManager& manager, TAcgSeat seat, const TExpertBudget& budget,
                      std::uint64_t seed);

}  // namespace zelvar::expert
