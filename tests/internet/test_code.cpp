// The game code: what a master shows and a joining player types.
#include <gtest/gtest.h>

#include "internet/uArGameCode.h"

namespace zelvar {
namespace {

TEST(GameCode, ANewSecretGivesACodeInFourGroupsThatReadsBackAsItself) {
  const std::string secret = NewSecret();
  ASSERT_EQ(secret.size(), 64u);
  const auto key = PublicKeyOf(secret);
  ASSERT_TRUE(key);
  const std::string code = GameCodeOf(*key);
  ASSERT_EQ(code.size(), CodeLength + 3);
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (i % 5 == 4)
      EXPECT_EQ(code[i], '-');
    else
      EXPECT_NE(CodeSymbols.find(code[i]), std::string_view::npos) << code;
  }
  EXPECT_EQ(ParseGameCode(code), code);
  EXPECT_NE(GameCodeOf(*PublicKeyOf(NewSecret())), code) << "every master has its own code";
}

// Players on another version must reach the same master: the code of a key never changes.
TEST(GameCode, TheCodeOfAFixedKeyIsPinned) {
  const auto key = PublicKeyOf(std::string(64, '1'));
  ASSERT_TRUE(key);
  EXPECT_EQ(GameCodeOf(*key), "VZC8-4EYW-KA7Z-C722");
}

TEST(GameCode, TypingSlipsAreReadAndAnythingElseIsNoCode) {
  struct TCase {
    const char* Typed;
    const char* Read;  // nullptr: no code
  };
  const TCase cases[] = {
      {"7KQ2-M9XD-4T1B-ZZ8R", "7KQ2-M9XD-4T1B-ZZ8R"},
      {"7kq2-m9xd-4t1b-zz8r", "7KQ2-M9XD-4T1B-ZZ8R"},
      {"7KQ2M9XD4T1BZZ8R", "7KQ2-M9XD-4T1B-ZZ8R"},
      {" 7KQ2 M9XD\t4T1B  ZZ8R ", "7KQ2-M9XD-4T1B-ZZ8R"},
      {"7KQ2-M9XD-4TIB-ZZ8R", "7KQ2-M9XD-4T1B-ZZ8R"},  // I for 1
      {"7KQ2-M9XD-4TlB-ZZ8R", "7KQ2-M9XD-4T1B-ZZ8R"},  // l for 1
      {"oKQ2-M9XD-4T1B-ZZ8R", "0KQ2-M9XD-4T1B-ZZ8R"},  // o for 0
      {"7KQ2-M9XD-4T1B-ZZ8", nullptr},                 // a symbol short
      {"7KQ2-M9XD-4T1B-ZZ8RR", nullptr},               // one too many
      {"7KQ2-M9XD-4T1B-ZZ8U", nullptr},                // U is no symbol
      {"7KQ2-M9XD-4T1B-ZZ8*", nullptr},
      {"", nullptr},
      {"192.168.1.20", nullptr},
  };
  for (const TCase& c : cases) {
    const auto read = ParseGameCode(c.Typed);
    if (c.Read == nullptr) {
      EXPECT_FALSE(read) << c.Typed;
      EXPECT_FALSE(IsGameCode(c.Typed));
    } else {
      EXPECT_EQ(read.value_or("none"), c.Read) << c.Typed;
    }
  }
}

TEST(GameCode, ASecretThatIsNoKeyHasNoCode) {
  for (const std::string& secret :
       {std::string(), std::string(63, 'a'), std::string(64, 'g'), std::string(66, 'a')}) {
    EXPECT_FALSE(PublicKeyOf(secret)) << secret;
  }
}

}  // namespace
}  // namespace zelvar
