// Hands, tricks and the centre written as short text, for tests of what the computer players see.
// A card is its suit letter and face: "C2", "D10", "SQ", "HA". A seat letter with a colon ("E:",
// "S:", "W:", "N:") gives the cards after it to that seat: "E: C2 C5 HA S: D3".
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/uAcgManager.h"
#include "support/Fixtures.h"

namespace zelvar::test {

// Hand-pile index of a card in a sorted pile, where the index is the card number.
inline int CardIndex(const std::string& name) {
  static const std::string suits = "CDSH";
  static const std::vector<std::string> faces = {"2", "3",  "4", "5", "6", "7", "8",
                                                 "9", "10", "J", "Q", "K", "A"};
  const auto suit = name.empty() ? std::string::npos : suits.find(name[0]);
  const auto face = std::find(faces.begin(), faces.end(), name.substr(name.empty() ? 0 : 1));
  if (suit == std::string::npos || face == faces.end()) {
    throw std::invalid_argument("not a card: " + name);
  }
  return CardNumber(static_cast<int>(suit) + 1, static_cast<int>(face - faces.begin()) + 1);
}

// "none" for 0, so that a table of expected cards reads like the hands.
inline std::string CardName(int index) {
  if (index < 1 || index > CardsInDeck) return "none";
  static const char* const faces[] = {"",  "2", "3",  "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K", "A"};
  return std::string(1, "CDSH"[SuitOfNumber(index) - 1]) + faces[RankOfNumber(index)];
}

// The cards of a text in the order written, each with the seat written before it.
inline std::vector<std::pair<TAcgSeat, int>> ParseSeatCards(const std::string& text) {
  static const std::string seats = "ESWN";
  std::vector<std::pair<TAcgSeat, int>> cards;
  TAcgSeat seat = 0;
  std::size_t pos = 0;
  while ((pos = text.find_first_not_of(' ', pos)) != std::string::npos) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    std::string token = text.substr(pos, end - pos);
    pos = end;
    if (token.size() >= 2 && token[1] == ':' && seats.find(token[0]) != std::string::npos) {
      seat = static_cast<TAcgSeat>(seats.find(token[0]) + 1);
      token.erase(0, 2);
      if (token.empty()) continue;
    }
    if (seat == 0) throw std::invalid_argument("card before any seat: " + token);
    cards.emplace_back(seat, CardIndex(token));
  }
  return cards;
}

// A sorted pile with every card out of the hands, then the named cards dealt to their seats.
inline void DealHands(TAcgManager& m, const std::string& hands) {
  LayOrderedDeck(m.Cards);
  m.SetPlayedCount(0);
  for (const auto& [seat, index] : ParseSeatCards(hands)) {
    m.Cards[index].State = seat;
    m.Cards[index].FaceDown = seat != scSouth;
  }
}

// Lays cards in the centre in the order written: "W: S5 N: SK" leads the five of spades.
inline void PlayToCentre(TAcgManager& m, const std::string& play) {
  int order = 0;
  for (const auto& [seat, index] : ParseSeatCards(play)) {
    m.Cards[index].State = ToCenterState(seat);
    m.Cards[index].TrickOrder = ++order;
    m.Cards[index].FaceDown = false;
  }
}

// Appends a trick written in order of play to the played pile as collecting it does: the copies
// in hand-pile order, each with the seat that played it, its trick position and the trick number.
inline void RecordTrick(TAcgManager& m, const std::string& play) {
  auto cards = ParseSeatCards(play);
  const int before = m.PlayedCount();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    TAcgCard& card = m.Cards[cards[i].second];
    card.TrickOrder = static_cast<int>(i) + 1;
    card.State = scRecycle;
    card.PlayedBy = cards[i].first;
  }
  std::sort(cards.begin(), cards.end(), [](auto a, auto b) { return a.second < b.second; });
  int k = before;
  for (const auto& [seat, index] : cards) {
    TAcgCard copy = m.Cards[index];
    copy.State = seat;
    copy.TrickNumber = before / 4;
    m.PlayedCards[++k] = copy;
  }
  m.SetPlayedCount(k);
}

}  // namespace zelvar::test
