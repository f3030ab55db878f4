#include "tarneeb/uAcgTarneebComputer.h"

namespace zelvar {

// Interim player until the rules are built: the highest card of the led suit, else the last card.
bool ComputerPlay(TAcgManager& m, TAcgSeat seat) {
  const auto trick = m.GetTrickCards();
  const int led = trick.Order[1] != 0 ? m.Cards[trick.Order[1]].Suit : 0;
  int card = 0;
  for (int i = CardsInDeck; i >= 1 && card == 0; --i) {
    if (m.Cards[i].State == seat && m.Cards[i].Suit == led) card = i;
  }
  for (int i = CardsInDeck; i >= 1 && card == 0; --i) {
    if (m.Cards[i].State == seat) card = i;
  }
  if (card == 0 || !m.PlayCard(card, seat)) return false;
  m.RefreshTable(true);
  m.PauseLong();
  return true;
}

}  // namespace zelvar
