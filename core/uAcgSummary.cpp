/*
 * Reads the manager's just-counted deal into a TAcgDealSummary, and names the seat that a winner
 * text, the complete trick in the centre or the turn points to. Each function only reads the
 * manager, and 0 stands for no seat. In the Trex layout, DealSummaryOf swaps the tricks taken for
 * the places worked out from the deal's points.
 */
#include "uAcgSummary.h"

namespace zelvar {

namespace {

// The layout pays by place: the more a seat scored, the earlier it emptied its hand.
void PlacesFromPoints(TAcgDealSummary& summary) {
  // A seat's place is 1 plus the number of seats with strictly more points, so ties share a place.
  // Seats with 0 or fewer points keep the 0 left by the cleared Taken. E.g. points 200, 100, 100,
  // 0 give places 1, 2, 2 and 0.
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

TAcgSeat WinnerSeatOf(const TAcgManager& m, std::string_view winnerText) {
  if (winnerText == DrawWinnerText) return 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (m.GetSeatName(seat) == winnerText) return seat;
  }
  return 0;
}

TAcgSeat TrickTaker(const TAcgManager& m) {
  // Outside play, and in the Trex layout, there is no trick to take.
  if (m.LevelDraw != ldPlay || m.StatePlay() == spTrex) return 0;
  const TAcgManager::TAcgTrickCards trick = m.GetTrickCards();
  if (trick.Count != SeatCount) return 0;
  const int trump = m.TypePlay() == tpTarneeb ? m.TrumpSuit : 0;
  const int winner = TrickWinner(m.Cards, trick, trump);
  // TrickWinner gives a pile index, and that card's centre state names the seat that played it.
  return winner > 0 ? FromCenterState(m.Cards[winner].State) : TAcgSeat(0);
}

TAcgSeat AwaitedSeat(const TAcgManager& m) {
  switch (m.LevelDraw) {
    // The cutter is the seat before FirstSeat; a FirstSeat that is no hand seat gives 0.
    case ldCut: return IsHandState(m.FirstSeat) ? PrevSeat(m.FirstSeat) : TAcgSeat(0);
    case ldSelect: return m.CurrentSeat;
    case ldPlay: return m.GetTrickCards().Count == SeatCount ? TAcgSeat(0) : m.CurrentSeat;
    default: return 0;
  }
}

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
    // Cleared first so that only seats with positive points get a place.
    summary.Taken = {};
    PlacesFromPoints(summary);
  }
  return summary;
}

}  // namespace zelvar
