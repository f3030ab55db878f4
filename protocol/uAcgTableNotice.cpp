/*
 * Writes and reads a table notice as a string of pairs: the notice mark first, then host, player,
 * port, game and free seats. Reading rejects any text whose first pair is not the mark, and cleans
 * or bounds each value before accepting it.
 */
#include "protocol/uAcgTableNotice.h"

#include <algorithm>

#include "core/uAcgPairs.h"
#include "protocol/uAcgWire.h"

namespace zelvar {

namespace {

constexpr std::string_view NoticeMark = "Zelvar_Table";
constexpr std::string_view HostKey = "Host";
constexpr std::string_view PlayerKey = "Player";
constexpr std::string_view PortKey = "Port";
constexpr std::string_view GameKey = "Game";
constexpr std::string_view FreeKey = "Free";
constexpr int HighestPort = 65535;
constexpr int HighestGame = 9;

}  // namespace

std::string WriteTableNotice(const TAcgTableNotice& notice) {
  return MakePair(NoticeMark, keys::Yes) + MakePair(HostKey, notice.Host) +
         MakePair(PlayerKey, notice.Player) + MakePair(PortKey, IntText(notice.Port)) +
         MakePair(GameKey, IntText(notice.Game)) + MakePair(FreeKey, notice.FreeSeats);
}

std::optional<TAcgTableNotice> ReadTableNotice(std::string_view text) {
  const auto first = TakePair(text);
  if (!first || first->Key != NoticeMark || first->Value != keys::Yes) return std::nullopt;
  TAcgTableNotice notice;
  // A later pair overwrites an earlier one with the same key, and unknown keys are skipped.
  while (const auto pair = TakePair(text)) {
    const auto [key, value] = *pair;
    if (key == HostKey) notice.Host = CleanPlayerName(value);
    if (key == PlayerKey) notice.Player = CleanPlayerName(value);
    if (key == PortKey) notice.Port = ReadInt(value);
    if (key == GameKey) notice.Game = std::clamp(ReadInt(value), -1, HighestGame);
    if (key == FreeKey) {
      notice.FreeSeats.clear();
      // Free seats are rebuilt from the digits 1, 3 and 4 in that fixed order, so "41x1" reads as
      // "14".
      for (const char digit : std::string_view("134")) {
        if (value.find(digit) != std::string_view::npos) notice.FreeSeats += digit;
      }
    }
  }
  if (notice.Port < 1 || notice.Port > HighestPort) return std::nullopt;
  return notice;
}

}  // namespace zelvar
