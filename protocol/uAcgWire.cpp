#include "protocol/uAcgWire.h"

#include <algorithm>

#include "core/uAcgManager.h"
#include "protocol/uAcgCodePage.h"

namespace zelvar {

namespace {

void Erase(std::string& text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string WithoutMarkers(std::string text) {
  // Erasing one marker can join the halves of another around it.
  std::size_t size = 0;
  while (size != text.size()) {
    size = text.size();
    Erase(text, MessageDelimiter);
    Erase(text, ClearMarker);
  }
  return text;
}

std::string WirePassword(std::string_view password) {
  std::string safe(password);
  std::erase(safe, ';');
  // Compared as it arrives: characters without a form in the code page travel as "?".
  return FromWire(ToWire(WithoutMarkers(safe)));
}

std::string CleanPlayerName(std::string_view name) {
  std::string safe = WithoutMarkers(std::string(name));
  std::erase_if(safe, [](char c) { return c == ';' || (static_cast<unsigned char>(c) < ' '); });
  return CutSeatName(Trimmed(safe));
}

}  // namespace zelvar
