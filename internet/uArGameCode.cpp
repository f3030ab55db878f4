/*
 * Turns a master's public key into the 16-symbol code players type, and reads typed text back into
 * that written form. It also makes X25519 key pairs and hex forms of keys, and builds the relay
 * subjects from a code. GameCodeOf only goes from key to code; ParseGameCode only normalises text
 * and knows nothing of keys.
 */
#include "internet/uArGameCode.h"

#include <sodium.h>

#include <cctype>
#include <stdexcept>

namespace zelvar {

namespace {

// Keys BLAKE2b for codes alone, so that no other hash of the same key reads as a code.
constexpr std::string_view CodeHashKey = "zelvar game code";
constexpr std::size_t CodeBytes = 10;
constexpr std::size_t GroupLength = 4;

// The symbol a typed character stands for; 0 for a separator, -1 for none.
int SymbolOf(char typed) {
  // Separators map to 0 and unknown characters to -1; a symbol's own character code is positive,
  // so it cannot be confused with either.
  if (typed == ' ' || typed == '-' || typed == '\t') return 0;
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  // Input is upper-cased first, so i, l and o are mapped too; U is no symbol and gives -1.
  if (c == 'I' || c == 'L') c = '1';
  if (c == 'O') c = '0';
  return CodeSymbols.find(c) == std::string_view::npos ? -1 : c;
}

}  // namespace

void EnsureSodium() {
  // sodium_init may be called from any thread, any number of times.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string NewSecret() {
  EnsureSodium();
  TArKey secret;
  randombytes_buf(secret.data(), secret.size());
  std::string hex = KeyHex(secret);
  // Only the hex form leaves; the binary secret is wiped.
  sodium_memzero(secret.data(), secret.size());
  return hex;
}

TArKeyPair TArKeyPair::New() {
  EnsureSodium();
  TArKeyPair pair;
  randombytes_buf(pair.Secret.data(), pair.Secret.size());
  crypto_scalarmult_base(pair.Public.data(), pair.Secret.data());
  return pair;
}

TArKeyPair TArKeyPair::Of(const TArKey& secret) {
  TArKeyPair pair;
  pair.Secret = secret;
  pair.Public = PublicKeyOf(secret);
  return pair;
}

std::optional<TArKey> SecretKeyOf(std::string_view secretHex) { return KeyFromHex(secretHex); }

TArKey PublicKeyOf(const TArKey& secretKey) {
  EnsureSodium();
  TArKey publicKey;
  crypto_scalarmult_base(publicKey.data(), secretKey.data());
  return publicKey;
}

std::optional<TArKey> PublicKeyOf(std::string_view secretHex) {
  const auto secret = SecretKeyOf(secretHex);
  if (!secret) return std::nullopt;
  return PublicKeyOf(*secret);
}

std::string GameCodeOf(const TArKey& publicKey) {
  EnsureSodium();
  // crypto_generichash_BYTES_MIN is 16 bytes; only the first 10, which are 80 bits, are used.
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
  crypto_generichash(hash.data(), hash.size(), publicKey.data(), publicKey.size(),
                     reinterpret_cast<const unsigned char*>(CodeHashKey.data()),
                     CodeHashKey.size());
  std::string code;
  unsigned bits = 0;
  int held = 0;
  for (std::size_t i = 0; i < CodeBytes; ++i) {
    // Bytes are shifted into a bit buffer, and five bits are taken from the top of what is held. A
    // first byte of 0xFF gives symbol 31, Z, and leaves three bits. Eighty bits split evenly into
    // fives, so nothing is left over.
    bits = (bits << 8) | hash[i];
    held += 8;
    while (held >= 5) {
      held -= 5;
      // A dash goes in when the code has 4, 9 or 14 characters, giving four groups of four.
      if (code.size() % (GroupLength + 1) == GroupLength) code += '-';
      code += CodeSymbols[(bits >> held) & 31u];
    }
  }
  return code;
}

std::optional<std::string> ParseGameCode(std::string_view typed) {
  std::string symbols;
  for (const char c : typed) {
    const int symbol = SymbolOf(c);
    if (symbol < 0) return std::nullopt;
    if (symbol == 0) continue;
    // A seventeenth symbol is refused at once.
    if (symbols.size() == CodeLength) return std::nullopt;
    symbols += static_cast<char>(symbol);
  }
  if (symbols.size() != CodeLength) return std::nullopt;
  std::string code;
  // For example, 'ab12 cd34-ef56gh78' reads as AB12-CD34-EF56-GH78.
  for (std::size_t i = 0; i < CodeLength; i += GroupLength) {
    if (!code.empty()) code += '-';
    code += symbols.substr(i, GroupLength);
  }
  return code;
}

bool IsGameCode(std::string_view typed) { return ParseGameCode(typed).has_value(); }

std::string CodeToken(std::string_view code) {
  std::string token;
  for (const char c : code) {
    if (c != '-') token += c;
  }
  return token;
}

std::string MasterSubject(std::string_view code) { return "zelvar." + CodeToken(code) + ".m"; }

std::string ClientSubject(std::string_view code, std::string_view clientToken) {
  return "zelvar." + CodeToken(code) + ".c." + std::string(clientToken);
}

std::string KeyHex(const TArKey& key) {
  // The buffer has one more byte for the terminator that sodium_bin2hex writes, and that byte is
  // popped after.
  std::string hex(key.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
  hex.pop_back();
  return hex;
}

std::optional<TArKey> KeyFromHex(std::string_view hex) {
  if (hex.size() != 64) return std::nullopt;
  TArKey key;
  std::size_t length = 0;
  const char* end = nullptr;
  // No characters are ignored, the result must be exactly 32 bytes, and the parse must reach the
  // end of the text.
  if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, &end) != 0 ||
      length != key.size() || end != hex.data() + hex.size())
    return std::nullopt;
  return key;
}

}  // namespace zelvar
