#include "protocol/uAcgCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace zelvar {

namespace {

constexpr char WireCode[] = "WINDOWS-1256";
constexpr char GameCode[] = "UTF-8";
constexpr char Unknown = '?';

using TSpan = std::size_t (*)(std::string_view rest);

bool IsAsciiByte(char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }

bool IsAscii(std::string_view text) { return std::all_of(text.begin(), text.end(), IsAsciiByte); }

// The length of the well-formed UTF-8 character text starts with, 0 when it starts with none.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  // The second byte's range shuts out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || text.size() < length) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::size_t ByteSpan(std::string_view) { return 1; }

// A converter's output, grown as it fills.
class TOutput {
 public:
  explicit TOutput(std::size_t capacity) : FText(std::max<std::size_t>(capacity, 16), '\0') {}

  char** Next() { return &FNext; }
  std::size_t* Left() { return &FLeft; }
  void Grow() {
    const std::size_t used = Used();
    FText.resize(FText.size() * 2);
    FNext = FText.data() + used;
    FLeft = FText.size() - used;
  }
  void Put(char c) {
    if (FLeft == 0) Grow();
    *FNext++ = c;
    --FLeft;
  }
  std::string Take() {
    FText.resize(Used());
    return std::move(FText);
  }

 private:
  std::size_t Used() const { return static_cast<std::size_t>(FNext - FText.data()); }

  std::string FText;
  char* FNext = FText.data();
  std::size_t FLeft = FText.size();
};

// One open converter per direction and thread: opening one costs far more than a short message.
class TConverter {
 public:
  TConverter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
  ~TConverter() {
    if (Ready()) iconv_close(FHandle);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Each refused character becomes one "?", and the conversion resumes past the bytes span
  // counts for it (at least one), so it always ends.
  std::string Convert(std::string_view text, std::size_t bytesPerChar, TSpan span) {
    if (!Ready()) return AsciiOnly(text, span);
    TOutput out(text.size() * bytesPerChar);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
      if (iconv(FHandle, &in, &inLeft, out.Next(), out.Left()) != static_cast<std::size_t>(-1)) {
        break;
      }
      if (errno == E2BIG) {
        out.Grow();
        continue;
      }
      out.Put(Unknown);
      const std::size_t skipped = std::clamp<std::size_t>(span({in, inLeft}), 1, inLeft);
      in += skipped;
      inLeft -= skipped;
    }
    return out.Take();
  }

 private:
  bool Ready() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

  // A system without the code page's converter still carries plain ASCII.
  static std::string AsciiOnly(std::string_view text, TSpan span) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
      const bool ascii = IsAsciiByte(text[i]);
      out.push_back(ascii ? text[i] : Unknown);
      i += ascii ? 1 : std::max<std::size_t>(1, span(text.substr(i)));
    }
    return out;
  }

  iconv_t FHandle;
};

}  // namespace

std::string ToWire(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local TConverter converter(WireCode, GameCode);
  // A character the code page lacks is skipped whole; a stray byte alone.
  return converter.Convert(utf8, 1, CharacterLength);
}

std::string FromWire(std::string_view cp1256) {
  if (IsAscii(cp1256)) return std::string(cp1256);
  thread_local TConverter converter(GameCode, WireCode);
  // No Windows-1256 character takes more than three UTF-8 bytes.
  return converter.Convert(cp1256, 3, ByteSpan);
}

}  // namespace zelvar
