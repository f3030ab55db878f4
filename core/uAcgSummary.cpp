#include "uAcgSummary.h"

namespace zelvar {

namespace {

// The layout pays by place: the more a seat scored, the earlier it emptied its hand.
void PlacesFromPoints(TAcgDealSummary& summary) {
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (summary.Points[seat] <= 0) continue;
    int place = 1;
    for (TAcgSeat other = scEast; other <= scNorth; ++other) {
      place += summary.Points[other] > summary.Points[seat];
    }
    summary.Taken[seat] = place;
  }
}

}  // namespace

TAcgDealSummary DealSummaryOf(const TAcgManager& m) {
  TAcgDealSummary summary;
  summary.Number = m.HistoryCount;
  summary.Type = m.TypePlay();
  summary.Contract = m.StatePlay();
  summary.Owner = m.FirstSeat;
  summary.Partners = m.IsMulti;
  summary.Is63 = m.Is63;
  const TAcgHistoryRecord record = m.GetHistoryRecord(m.HistoryCount);
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    summary.Names[seat] = m.GetSeatName(seat);
    summary.Taken[seat] = m.Taken[seat];
    summary.Bids[seat] = summary.Type == tpTarneeb ? std::max(0, m.Bids[seat]) : 0;
    summary.Points[seat] = record.Points[seat];
    summary.Totals[seat] = m.Scores[seat];
  }
  if (summary.Type == tpTrex && summary.Contract == spTrex) {
    summary.Taken = {};
    PlacesFromPoints(summary);
  }
  return summary;
}

}  // namespace zelvar
