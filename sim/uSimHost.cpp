/*
 * Carries out the simulator host's network, clock and GUID duties and its English texts. LocalNow
 * gives the fixed moment when one is set, otherwise the local time. NewGuidText formats two 64-bit
 * draws from the host's generator as a braced GUID. ParseClock reads a moment and checks its field
 * ranges.
 */
#include "sim/uSimHost.h"

#include <cstdio>
#include <ctime>

#include "protocol/uAcgWireRole.h"

namespace zelvar::sim {

std::unique_ptr<TAcgNetwork> TSimHost::NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) {
  return NewWireRole(manager, kind);
}

TAcgDateTime TSimHost::LocalNow() {
  // A fixed clock makes every reading the same moment, whatever the real time.
  if (FixedClock) return *FixedClock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string TSimHost::NewGuidText() {
  if (NilGuids) return "{00000000-0000-0000-0000-000000000000}";
  const auto a = FGuidSource();
  const auto b = FGuidSource();
  // 38 characters for the braces, 32 hex digits and four dashes, plus the terminator.
  char text[39];
  // Uses all 128 bits: a's top 32 bits and then its two low 16-bit halves, b's top 16 bits and
  // then its low 48, in uppercase hex.
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

std::string EnglishText(TAcgText id) {
  switch (id) {
    case TAcgText::Club: return "Club";
    case TAcgText::Diamonds: return "Diamonds";
    case TAcgText::Spades: return "Spades";
    case TAcgText::Hearts: return "Hearts";
    case TAcgText::HeartKing: return "Heart King";
    case TAcgText::Queen: return "Queen";
    case TAcgText::Collection: return "Collection";
    case TAcgText::Trex: return "Trex";
    case TAcgText::SettingsError: return "Error in the settings";
    case TAcgText::CannotPlayCard: return "Please be sure of playing cards";
    case TAcgText::MakeSureCard: return "That card cannot be played now";
    case TAcgText::OpenPortError: return "An error occurred during the open port";
    case TAcgText::SeatTaken: return "User player in the game";
    case TAcgText::IndexPlayCaption: return "Choose your bid";
    case TAcgText::CommunicationError: return " Communication error ";
    case TAcgText::MasterLeft: return "The host has left the game";
    case TAcgText::Pass: return "Pass";
    case TAcgText::TableFull: return "The table is full";
    case TAcgText::WrongPassword: return "Wrong password";
    case TAcgText::SeatInUse: return "That seat is taken";
    case TAcgText::NoSeatInTime: return "No seat was asked for in time";
    case TAcgText::MasterSilent: return "The host does not answer; try again";
  }
  // Reached only for a value matching no case; the text is then empty.
  return {};
}

std::optional<TAcgDateTime> ParseClock(const std::string& text) {
  TAcgDateTime t;
  char tail = 0;
  // The trailing %c catches any character after the seconds, so extra text makes read 7 and the
  // moment is rejected.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.Year, &t.Month, &t.Day,
                               &t.Hour, &t.Minute, &t.Second, &tail);
  // Days are checked only against 31, whatever the month, and the year not at all.
  const bool valid = read == 6 && t.Month >= 1 && t.Month <= 12 && t.Day >= 1 && t.Day <= 31 &&
                     t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 && t.Minute <= 59 &&
                     t.Second >= 0 && t.Second <= 59;
  if (!valid) return std::nullopt;
  return t;
}

}  // namespace zelvar::sim
