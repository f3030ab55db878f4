#include "uAcgStatistics.h"

#include <algorithm>

namespace zelvar {

namespace {

constexpr int ColumnCount = 6;
constexpr int SpareRows = 25;
constexpr int DealsPerOwner = 5;

std::string PointsCell(int points) { return points == 0 ? std::string() : std::to_string(points); }

}  // namespace

TAcgGrid StatisticsGrid(const TAcgManager& manager, const std::string& playerTitle,
                        const std::string& gameTypeTitle) {
  TAcgGrid rows;
  rows.push_back({playerTitle, gameTypeTitle});
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat)
    rows[0].push_back(manager.GetSeatName(seat));
  const bool trex = manager.TypePlay() == tpTrex;
  const int count = std::clamp(manager.HistoryCount, 0, MaxHistory);
  for (int d = 1; d <= count; ++d) {
    const TAcgHistoryRecord record = manager.GetHistoryRecord(d);
    if (record.Used) {
      std::vector<std::string> row{manager.GetSeatName(record.Owner),
                                   manager.GetPlayName(record.Contract)};
      for (TAcgSeat seat = scEast; seat <= scNorth; ++seat)
        row.push_back(PointsCell(record.Points[seat]));
      rows.push_back(std::move(row));
      // A blank row closes each owner's five kingdoms; an unused record has no row at all.
      if (trex && d % DealsPerOwner == 0) rows.emplace_back(ColumnCount);
    }
  }
  // The grid has room below the deals; it always holds every row it fills.
  const auto size = std::max<std::size_t>(rows.size(), static_cast<std::size_t>(count) + SpareRows);
  rows.resize(size, std::vector<std::string>(ColumnCount));
  return rows;
}

}  // namespace zelvar
