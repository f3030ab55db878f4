// Small helpers that describe a table as text, so a failing test prints a state to read.
#pragma once

#include <string>

#include "core/uAcgManager.h"

namespace zelvar::test {

// One character per hand-pile index: the holder's seat (1..4), or '.' for a card in no hand.
inline std::string Holders(const TAcgPile& pile) {
  std::string text;
  for (int i = 1; i <= CardsInDeck; ++i) {
    text += IsHandState(pile[i].State) ? char('0' + pile[i].State) : '.';
  }
  return text;
}

// A fresh deck in card-number order, as a shuffle that drew 1, 2, ..., 52 would leave it.
inline void LayOrderedDeck(TAcgPile& pile) {
  for (int n = 1; n <= CardsInDeck; ++n) {
    pile[n] = TAcgCard{};
    pile[n].Suit = static_cast<std::uint8_t>(SuitOfNumber(n));
    pile[n].Rank = RankOfNumber(n);
    pile[n].Shown = true;
  }
}

// Hands a sorted deck out by a Holders() text: one seat digit per hand-pile index.
inline void DealByHolders(TAcgPile& pile, const std::string& holders) {
  LayOrderedDeck(pile);
  for (int i = 1; i <= CardsInDeck; ++i) {
    pile[i].State = static_cast<std::uint8_t>(holders[i - 1] - '0');
    pile[i].FaceDown = pile[i].State != scSouth;
  }
}

// A real first deal: 13 cards each, every seat in every suit.
inline const std::string DealtHolders = "1324411414322141113344213234311443212233422314232342";

}  // namespace zelvar::test
