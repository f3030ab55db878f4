#include "trex/uAcgTricksComputer.h"

#include <string>

#include "core/uAcgQueries.h"

namespace zelvar {

namespace {

int AskKingdomPlayer(TAcgManager& m, TAcgSeat seat) {
  switch (m.StatePlay()) {
    case spKing: return PlayHeartKing(m, seat);
    case spQueen: return PlayQueens(m, seat);
    case spDiamonds: return PlayDiamonds(m, seat);
    case spCollection: return PlayCollection(m, seat);
    case spTrex: return PlayTrex(m, seat);
    default: return -1;
  }
}

}  // namespace

int TrickFallback(TAcgManager& m, TAcgSeat seat, int ledSuit) {
  if (ledSuit != 0) {
    if (const int card = LastCardOf(m, seat, ledSuit); card != 0) return card;
  }
  m.AddLog("Not Found");
  const int card = LastCardOf(m, seat, 0);
  return card != 0 ? card : -1;
}

int ChooseTrexCard(TAcgManager& m, TAcgSeat seat) {
  const int card = AskKingdomPlayer(m, seat);
  if (card != -1) return card;
  if (m.StatePlay() == spTrex) {
    m.AddLog("Pc0001");
    return LayoutFallback(m, seat);
  }
  // The players only read the table, so the led suit is the same as before they were asked.
  return TrickFallback(m, seat, LedSuitIn(m.Cards));
}

}  // namespace zelvar
