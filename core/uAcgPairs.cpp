/*
 * Writes and reads the pair texts described in uAcgPairs.h. The writers build one pair or one
 * value text at a time, and the caller joins them. The readers walk a string_view: TakePair
 * consumes pairs off its front, and TakeIndex, ReadInt and ReadBool decode each value. Reading
 * never fails, because a malformed number becomes 0.
 */
#include "uAcgPairs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

namespace zelvar {

std::string MakePair(std::string_view key, std::string_view value) {
  std::string pair;
  pair.reserve(key.size() + value.size() + 2);
  pair.append(key);
  pair += '=';
  std::copy_if(value.begin(), value.end(), std::back_inserter(pair),
               [](char c) { return c != ';'; });
  pair += ';';
  return pair;
}

std::string IntText(std::int64_t value) { return std::to_string(value); }

std::string BoolText(bool value) { return value ? "-1" : "0"; }

std::string IndexedText(int index, std::string_view value) {
  std::string text = std::to_string(index);
  text += '^';
  text.append(value);
  return text;
}

std::int32_t ReadInt(std::string_view text) {
  // from_chars rejects a leading "+", so it is stripped here. "+7" reads 7, but "+-5" keeps its
  // "+" and reads 0.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text, an empty text and a number beyond 32 bits all read as 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

bool ReadBool(std::string_view text) {
  constexpr std::string_view trueWord = "true";
  // The text is lowered and compared with lowercase "true", so "TRUE" matches. "tru" fails on size
  // and falls through to ReadInt, which gives false.
  const bool isTrueWord =
      text.size() == trueWord.size() &&
      std::equal(text.begin(), text.end(), trueWord.begin(),
                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return isTrueWord || ReadInt(text) != 0;
}

std::optional<TAcgPair> TakePair(std::string_view& text) {
  const auto end = text.find(';');
  if (end == std::string_view::npos) {
    text = {};
    return std::nullopt;
  }
  const std::string_view pair = text.substr(0, end);
  // The front is consumed before the pair is split, so the caller's text moves past the ";" even
  // for a pair without "=".
  text.remove_prefix(end + 1);
  const auto equals = pair.find('=');
  if (equals == std::string_view::npos) return TAcgPair{};
  return TAcgPair{pair.substr(0, equals), pair.substr(equals + 1)};
}

std::string_view TakeIndex(std::string_view value, std::int32_t& index) {
  const auto caret = value.find('^');
  if (caret == std::string_view::npos) return value;
  index = ReadInt(value.substr(0, caret));
  return value.substr(caret + 1);
}

}  // namespace zelvar
