// The game code players type to join a table over the Internet. A master keeps one long-term key
// pair; its code is the first 80 bits of the BLAKE2b hash of the public key, written in 16
// base-32 symbols ("7KQ2-M9XD-4T1B-ZZ8R"). A client trusts only a master whose key hashes to the
// code it was given, so nobody else on the relay can pose as the host.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

using TArKey = std::array<unsigned char, 32>;

// An X25519 key pair: a long-term identity, or the ephemeral keys of one session.
struct TArKeyPair {
  TArKey Public{};
  TArKey Secret{};
  static TArKeyPair New();
  static TArKeyPair Of(const TArKey& secret);
};

// Symbols of the code: digits and capitals without I, L, O and U, which read like 1, 0 and V.
inline constexpr std::string_view CodeSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr std::size_t CodeLength = 16;  // 80 bits, 5 to a symbol

// Starts libsodium once per process; throws when it cannot (no random source).
void EnsureSodium();

// A new long-term secret as the settings keep it: 64 hex digits.
std::string NewSecret();
// The secret key a settings text holds; nothing when it is not 64 hex digits.
std::optional<TArKey> SecretKeyOf(std::string_view secretHex);
// The public key of a secret key or of a settings text.
TArKey PublicKeyOf(const TArKey& secretKey);
std::optional<TArKey> PublicKeyOf(std::string_view secretHex);

// The code of a public key, in four groups of four.
std::string GameCodeOf(const TArKey& publicKey);
// The code as typed, in its written form: lower case, spaces, missing dashes, I or L for 1 and
// O for 0 are all read; nothing when the text is no code.
std::optional<std::string> ParseGameCode(std::string_view typed);
bool IsGameCode(std::string_view typed);
// The 16 symbols alone, as they stand in the relay's subjects.
std::string CodeToken(std::string_view code);

// The relay's subjects of a game: the master listens on the first, each client on its own.
std::string MasterSubject(std::string_view code);
std::string ClientSubject(std::string_view code, std::string_view clientToken);

std::string KeyHex(const TArKey& key);
std::optional<TArKey> KeyFromHex(std::string_view hex);

}  // namespace zelvar
