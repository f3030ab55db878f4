// The statistics grid of the finished deals, as the statistics window shows it.
#pragma once

#include <string>
#include <vector>

#include "uAcgManager.h"

namespace zelvar {

// Rows of cells; row 0 holds the column titles: player, game type and the four seats' names.
using TAcgGrid = std::vector<std::vector<std::string>>;

TAcgGrid StatisticsGrid(const TAcgManager& manager, const std::string& playerTitle,
                        const std::string& gameTypeTitle);

}  // namespace zelvar
