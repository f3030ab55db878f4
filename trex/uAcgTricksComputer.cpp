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

// The first seat card one rank from a laid card, laid card by laid card in card order. In the
// sorted hand pile that card sits right next to the laid one.
int NextToLaid(const TAcgManager& m, TAcgSeat seat, int step) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& laid = m.Cards[i];
    const int next = i + step;
    if (laid.State != scTricks || next < 1 || next > CardsInDeck) continue;
    const TAcgCard& card = m.Cards[next];
    if (card.State == seat && card.Suit == laid.Suit && card.Rank == laid.Rank + step) return next;
  }
  return 0;
}

}  // namespace

int LayoutFallback(const TAcgManager& m, TAcgSeat seat) {
  // Building downward first keeps the seat's higher cards for later.
  for (const int step : {-1, +1}) {
    if (const int card = NextToLaid(m, seat, step); card != 0) return card;
  }
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (m.Cards[i].State == seat && m.Cards[i].Rank == RankJack) return i;
  }
  return -1;
}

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
