/*
 * Tests ToWire and FromWire, which turn the game's UTF-8 text into Windows-1256 bytes for the wire
 * and back. Text the code page can hold must survive both directions unchanged. Characters it
 * lacks and malformed UTF-8 become question marks.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/uAcgCodePage.h"

namespace zelvar {
namespace {

struct WireCase {
  const char* Name;
  std::string Game;  // UTF-8
  std::string Wire;  // Windows-1256
};

TEST(CodePage, TextsTravelInWindows1256AndBack) {
  const WireCase cases[] = {
      {"ascii", "Kareem;12!@#", "Kareem;12!@#"},
      {"arabic name", "كريم", "\xDF\xD1\xED\xE3"},
      {"mixed", "Ali علي 3", "Ali \xDA\xE1\xED 3"},
      {"euro sign", "€5",
       "\x80"
       "5"},
      {"empty", "", ""},
  };
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ToWire(c.Game), c.Wire);
    EXPECT_EQ(FromWire(c.Wire), c.Game);
  }
}

// A valid character outside the code page gives one mark however many bytes it takes, as the
// four-byte emoji shows. Each byte of a malformed or cut-off sequence gives its own mark, so the
// overlong case yields two and the surrogate case three.
TEST(CodePage, WhatTheCodePageLacksTravelsAsOneQuestionMarkEach) {
  const WireCase cases[] = {
      {"cjk", "a日本b", "a??b"},
      {"emoji", "\xF0\x9F\x82\xA1 ace", "? ace"},
      {"stray continuation byte", "x\x80y", "x?y"},
      {"lone lead byte",
       "\xC3"
       "A",
       "?A"},
      {"cut-off character at the end", "ok\xE6\x97", "ok??"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"encoded surrogate", "\xED\xA0\x80", "???"},
      {"refused between arabic", "ك日م", "\xDF?\xE3"},
  };
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ToWire(c.Game), c.Wire);
  }
}

TEST(CodePage, EveryWireByteReadsAsACharacter) {
  std::string all;
  // Zero is left out, and so is '?', since refused text turns into it. Every other byte must
  // decode to a real character and encode back to itself.
  for (int byte = 1; byte < 256; ++byte) {
    if (byte != '?') all.push_back(static_cast<char>(byte));
  }
  const std::string text = FromWire(all);
  EXPECT_EQ(text.find('?'), std::string::npos);
  EXPECT_EQ(ToWire(text), all);
}

TEST(CodePage, LongTextsConvertWhole) {
  std::string game;
  std::string wire;
  // 20000 repeats show long inputs are converted in full. Each repeat has one unknown character,
  // which gives one mark.
  for (int i = 0; i < 20000; ++i) {
    game += "كريم日";
    wire += "\xDF\xD1\xED\xE3?";
  }
  EXPECT_EQ(ToWire(game), wire);
  EXPECT_EQ(FromWire(wire).size(), std::string("كريم?").size() * 20000);
}

}  // namespace
}  // namespace zelvar
