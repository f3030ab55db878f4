// What both ends of the wire agree on beyond the pairs: how a text is made safe to travel, why
// a join is refused, and how long each side waits for the other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/uAcgConst.h"

namespace zelvar {

// Why the master refuses a join, as the pair before "56" says it. Stable: peers rely on it.
enum class TAcgJoinRefusal : std::uint8_t {
  None = 0,
  TableFull = 1,
  WrongPassword = 2,
  SeatTaken = 3,
  NoSeatInTime = 4,
};

// A connection that does not greet in this time, or greets and asks for no seat in the next, is
// closed: a silent one must not hold a slot a player needs. A seated player may think for ever.
constexpr int GreetingLimitMs = 10'000;
constexpr int SeatLimitMs = 60'000;
// A joining player whose greeting or join request gets no answer in this time is told so.
constexpr int AnswerLimitMs = 15'000;
// A player whose link drops keeps the seat this long for its own key while the computer plays
// it: coming back takes it again. Only a transport that knows its players' keys keeps seats.
constexpr int KeptSeatMs = 120'000;

// The three remote slots and the seats of their players.
constexpr int ClientSlots = 3;
// The seats a remote player may ask for, with the digit its join request names them by; the
// table's notice lists the free ones by the same digits.
constexpr std::array<std::pair<TAcgSeat, char>, ClientSlots> JoinSeatDigits{
    {{scEast, '1'}, {scNorth, '4'}, {scWest, '3'}}};

// A text with neither of the two markers that frame the master's messages left in it.
std::string WithoutMarkers(std::string text);
// A password as it travels in a join request and as the master compares it.
std::string WirePassword(std::string_view password);
// A player's own name as it may travel and show at a seat: no marker, ";" or control character,
// no blanks round it, cut to MaxSeatNameLength characters.
std::string CleanPlayerName(std::string_view name);
// The text without the blanks and line ends round it.
std::string_view Trimmed(std::string_view text);

}  // namespace zelvar
