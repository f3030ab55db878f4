// A match as a saved text describes it, before it is checked and applied to the manager.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "uAcgManager.h"

namespace zelvar {

// A card as a text describes it, wide enough for any number read, so that a value out of range
// is refused instead of being cut down to a byte.
struct SavedCard {
  std::int32_t Rank = 0;
  bool FaceDown = false;
  std::int32_t State = scNormal;
  std::int32_t Suit = 0;
  bool Shown = false;
  std::int32_t TrickOrder = 0;
  std::int32_t PlayedBy = 0;
  std::int32_t TrickNumber = 0;
};

struct SavedRecord {
  bool Used = false;
  std::int32_t Owner = 0;
  std::int32_t Contract = spNone;
  TAcgPerSeat<std::int32_t> Points{};
};

struct SavedGame {
  std::array<SavedCard, CardsInDeck + 1> Cards{};
  std::array<SavedCard, CardsInDeck + 1> Played{};
  std::int32_t TypePlay = tpNone;
  std::int32_t LevelDraw = ldNone;
  std::int32_t CurrentSeat = 0;
  std::int32_t FirstSeat = 0;
  std::int32_t StatePlay = spNone;
  TAcgPerSeat<std::int32_t> Taken{};
  TAcgPerSeat<std::int32_t> Bids{};
  std::int32_t PlayedCount = 0;
  std::int32_t TrumpSuit = 0;
  bool TwosSplit = false;
  std::array<bool, 6> KingdomUsed{};
  std::int32_t MatchFirstSeat = 0;
  std::int32_t HistoryCount = 0;
  bool Is63 = false;
  bool IsMulti = false;
  std::array<SavedRecord, MaxHistory + 1> History{};
  TAcgPerSeat<std::string> SeatNames;
  TAcgPerSeat<std::int32_t> Scores{};
};

inline bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

inline bool InPile(std::int32_t index) { return InRange(index, 1, CardsInDeck); }

// The manager's match as a saved text would describe it.
std::unique_ptr<SavedGame> Snapshot(const TAcgManager& m);

// Why the described position could not have been reached by play, or empty when it could.
std::string SavedGameRefusal(const SavedGame& game);

}  // namespace zelvar
