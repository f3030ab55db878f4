// The pair codec of the saved game and the network messages: key "=" value ";", nothing between
// pairs; booleans "-1" and "0"; indexed values index "^" value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "uAcgConst.h"

namespace zelvar {

// Keys of the saved game and of the state texts sent to remote players. Stored games and peers
// rely on them: never renumber one.
namespace keys {

// Hand pile, one pair per field of card i, each with value i "^" v.
inline constexpr std::string_view CardRank = "08";
inline constexpr std::string_view CardFaceDown = "09";
inline constexpr std::string_view CardState = "10";
inline constexpr std::string_view CardSuit = "11";
inline constexpr std::string_view CardShown = "12";
inline constexpr std::string_view CardTrickOrder = "13";
inline constexpr std::string_view CardPlayedBy = "14";
inline constexpr std::string_view CardTrickNumber = "15";

// Played pile: PlayedIndex selects the entry the plain values that follow it describe.
inline constexpr std::string_view PlayedIndex = "44";
inline constexpr std::string_view PlayedRank = "45";
inline constexpr std::string_view PlayedFaceDown = "46";
inline constexpr std::string_view PlayedState = "47";
inline constexpr std::string_view PlayedSuit = "48";
inline constexpr std::string_view PlayedShown = "49";
inline constexpr std::string_view PlayedTrickOrder = "50";
inline constexpr std::string_view PlayedPlayedBy = "51";
inline constexpr std::string_view PlayedTrickNumber = "52";

// Deal state.
inline constexpr std::string_view TypePlay = "32";
inline constexpr std::string_view LevelDraw = "33";
inline constexpr std::string_view CurrentSeat = "34";
inline constexpr std::string_view FirstSeat = "35";
inline constexpr std::string_view StatePlay = "36";
inline constexpr std::string_view TakenEast = "20";
inline constexpr std::string_view TakenSouth = "21";
inline constexpr std::string_view TakenWest = "22";
inline constexpr std::string_view TakenNorth = "23";
inline constexpr std::string_view BidSouth = "28";
inline constexpr std::string_view BidNorth = "29";
inline constexpr std::string_view BidWest = "30";
inline constexpr std::string_view BidEast = "31";
inline constexpr std::string_view PlayedCount = "53";
inline constexpr std::string_view TrumpSuit = "54";
inline constexpr std::string_view TwosSplit = "57";
// Indexed by kingdom code 1..5; "580" is written as false and never read.
inline constexpr std::array<std::string_view, 6> KingdomUsed{"580", "581", "582",
                                                             "583", "584", "585"};
inline constexpr std::string_view MatchFirstSeat = "67";
// Closes every state text; the client redraws on it.
inline constexpr std::string_view EndOfState = "04";
inline constexpr std::string_view EndOfStateValue = "06";

// Match block: the history and what goes with it.
inline constexpr std::string_view HistoryCount = "59";
inline constexpr std::string_view Is63 = "68";
inline constexpr std::string_view IsMulti = "69";
inline constexpr std::string_view HistoryUsed = "60";
inline constexpr std::string_view HistoryOwner = "61";
inline constexpr std::string_view HistoryContract = "62";
inline constexpr std::string_view HistoryPointsEast = "63";
inline constexpr std::string_view HistoryPointsSouth = "64";
inline constexpr std::string_view HistoryPointsWest = "65";
inline constexpr std::string_view HistoryPointsNorth = "66";
inline constexpr std::string_view SeatNameEast = "16";
inline constexpr std::string_view SeatNameSouth = "17";
inline constexpr std::string_view SeatNameNorth = "18";
inline constexpr std::string_view SeatNameWest = "19";
inline constexpr std::string_view ScoreEast = "24";
inline constexpr std::string_view ScoreSouth = "25";
inline constexpr std::string_view ScoreNorth = "26";
inline constexpr std::string_view ScoreWest = "27";

// Network messages.
inline constexpr std::string_view Greeting = "Zelvar_ZizuRerer";
inline constexpr std::string_view Join = "03";  // password, "55" and the seat's digit
inline constexpr std::string_view JoinSeatMark = "55";
inline constexpr std::string_view SeatGranted = "37";
inline constexpr std::string_view JoinRefused = "56";
inline constexpr std::string_view PlayCard = "38";
inline constexpr std::string_view CutDeck = "39";
inline constexpr std::string_view Choice = "40";  // "01" from the master asks; a number answers
inline constexpr std::string_view RefreshMe = "41";
inline constexpr std::string_view MatchOver = "43";
inline constexpr std::string_view Yes = "01";
// Newer than the first peers, which ignore them: before "56", why the join is refused (a
// TAcgJoinRefusal); before "03", the joining player's own name; "01" from a seated player who
// leaves on purpose, whose seat is then not kept for its return.
inline constexpr std::string_view RefusalReason = "70";
inline constexpr std::string_view PlayerName = "71";
inline constexpr std::string_view Leaving = "72";

}  // namespace keys

// A per-seat value's key; the tables below list them in the order they are written.
struct TAcgSeatKey {
  TAcgSeat Seat;
  std::string_view Key;
};
using TAcgSeatKeys = std::array<TAcgSeatKey, SeatCount>;

inline constexpr TAcgSeatKeys TakenKeys{{{scEast, keys::TakenEast},
                                         {scSouth, keys::TakenSouth},
                                         {scWest, keys::TakenWest},
                                         {scNorth, keys::TakenNorth}}};
inline constexpr TAcgSeatKeys BidKeys{{{scSouth, keys::BidSouth},
                                       {scNorth, keys::BidNorth},
                                       {scWest, keys::BidWest},
                                       {scEast, keys::BidEast}}};
inline constexpr TAcgSeatKeys HistoryPointsKeys{{{scEast, keys::HistoryPointsEast},
                                                 {scSouth, keys::HistoryPointsSouth},
                                                 {scWest, keys::HistoryPointsWest},
                                                 {scNorth, keys::HistoryPointsNorth}}};
inline constexpr TAcgSeatKeys SeatNameKeys{{{scEast, keys::SeatNameEast},
                                            {scSouth, keys::SeatNameSouth},
                                            {scNorth, keys::SeatNameNorth},
                                            {scWest, keys::SeatNameWest}}};
inline constexpr TAcgSeatKeys ScoreKeys{{{scEast, keys::ScoreEast},
                                         {scSouth, keys::ScoreSouth},
                                         {scNorth, keys::ScoreNorth},
                                         {scWest, keys::ScoreWest}}};

// Writing. A value loses every ";", which would end its pair early and let the rest of a name
// pass for pairs of its own; "=" is harmless since a key ends at the first one.
std::string MakePair(std::string_view key, std::string_view value);
std::string IntText(std::int64_t value);
std::string BoolText(bool value);
std::string IndexedText(int index, std::string_view value);

// Reading, leniently: a text that is not a decimal 32-bit integer reads as 0.
std::int32_t ReadInt(std::string_view text);
// True for any non-zero number and for "True" in any case; false for anything else.
bool ReadBool(std::string_view text);

// Views into the text being read.
struct TAcgPair {
  std::string_view Key;
  std::string_view Value;
};

// Takes the first pair off the front of text. Without a ";" the rest of the text holds no pair:
// it is dropped and the answer is empty. A pair without "=" has an empty key and value.
std::optional<TAcgPair> TakePair(std::string_view& text);

// Splits an indexed value at its first "^" into index (read as a number) and the value after it.
// Without a "^" the index keeps what it held and the whole text is the value.
std::string_view TakeIndex(std::string_view value, std::int32_t& index);

}  // namespace zelvar
