// Texts cross the wire in the Windows-1256 code page, so that every peer reads Arabic names
// alike; the game itself speaks UTF-8. The sockets convert every message with these two.
#pragma once

#include <string>
#include <string_view>

namespace zelvar {

// A character with no Windows-1256 form, and each byte that is not UTF-8, travels as "?".
std::string ToWire(std::string_view utf8);
// Every Windows-1256 byte has a character; one the converter refuses reads as "?".
std::string FromWire(std::string_view cp1256);

}  // namespace zelvar
