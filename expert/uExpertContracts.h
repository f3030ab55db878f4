// The Expert's choices before the first card: the Trex owner's kingdom, the Tarneeb bid and the
// 63 declarer's trump. Each option is weighed by play-outs of deals dealt around the seat's own
// thirteen cards; nothing of the other hands is read.
#pragma once

#include <cstdint>

#include "core/uAcgManager.h"
#include "expert/uExpertChoice.h"

namespace zelvar::expert {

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
