/*
 * Builds and reads the three envelope kinds, and derives a session's id and keys from X25519 and
 * keyed BLAKE2b. A hello carries the client's two public keys. Both sides turn those keys and the
 * master's into one session id (SessionIdOf) and two direction keys (ClientSessionKeys or
 * MasterSessionKeys). The master's welcome carries its keys under a tag that WelcomeIsSealed
 * checks. After that, a TArChannel on each side seals and opens numbered envelopes, and its send
 * counter feeds both the header and the nonce. KindOf must pass an envelope before SessionOf,
 * KeyAt or Open read fixed offsets from it.
 */
#include "internet/uArEnvelope.h"

#include <sodium.h>

#include <cstring>

namespace zelvar {

namespace {

constexpr std::string_view SessionHashKey = "zelvar session id";
constexpr std::string_view KeysHashKey = "zelvar session keys v1";
// A sealed envelope's session id sits at offset 2 and its big-endian counter at 18, ending a
// 26-byte header.
constexpr std::size_t SessionAt = KindBytes;
constexpr std::size_t CounterAt = KindBytes + 16;

using TNonce = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Every key is used for one direction of one session, so its counter alone keeps nonces unique.
TNonce NonceOf(std::uint64_t counter) {
  // Counter 0x0102 gives 0x01 at index 22 and 0x02 at index 23; every other nonce byte stays zero.
  TNonce nonce{};
  for (std::size_t i = 0; i < 8; ++i) nonce[nonce.size() - 1 - i] = (counter >> (8 * i)) & 0xFF;
  return nonce;
}

std::string Header(TArKind kind) {
  return {static_cast<char>(EnvelopeVersion), static_cast<char>(kind)};
}

void Append(std::string& to, const unsigned char* bytes, std::size_t count) {
  to.append(reinterpret_cast<const char*>(bytes), count);
}

// Nothing when the other side's key is a point of small order: the exchange would give a known
// value, and crypto_scalarmult refuses it.
bool Exchange(unsigned char* out, const TArKey& secret, const TArKey& other) {
  return crypto_scalarmult(out, secret.data(), other.data()) == 0;
}

// exchanges: ephemeral-ephemeral, client ephemeral-master, client-master ephemeral, client-master.
std::optional<TArSessionKeys> KeysOf(std::array<unsigned char, 128>& exchanges,
                                     const TArKey& clientKey, const TArKey& clientEphemeral,
                                     const TArKey& masterKey, const TArKey& masterEphemeral) {
  crypto_generichash_state state;
  // Keyed BLAKE2b over the 128 exchange bytes, then the four public keys in one fixed order,
  // client side first, so both sides hash the same input. The first 32 bytes of output key the
  // client's direction and the last 32 the master's.
  crypto_generichash_init(&state, Bytes(KeysHashKey), KeysHashKey.size(), 64);
  crypto_generichash_update(&state, exchanges.data(), exchanges.size());
  for (const TArKey* key : {&clientKey, &clientEphemeral, &masterKey, &masterEphemeral})
    crypto_generichash_update(&state, key->data(), key->size());
  std::array<unsigned char, 64> both{};
  crypto_generichash_final(&state, both.data(), both.size());
  // The caller's exchange bytes are wiped here, as is the hash output below.
  sodium_memzero(exchanges.data(), exchanges.size());
  TArSessionKeys keys;
  std::memcpy(keys.ClientToMaster.data(), both.data(), 32);
  std::memcpy(keys.MasterToClient.data(), both.data() + 32, 32);
  sodium_memzero(both.data(), both.size());
  return keys;
}

}  // namespace

std::optional<TArKind> KindOf(std::string_view envelope) {
  if (envelope.size() < KindBytes || static_cast<unsigned char>(envelope[0]) != EnvelopeVersion)
    return std::nullopt;
  const auto kind = static_cast<TArKind>(envelope[1]);
  switch (kind) {
    case TArKind::Hello:
      // Each kind needs an exact length: 66 for a hello and 98 for a welcome. A sealed one needs
      // at least 43: the header, one packet byte and the tag. An unknown kind byte falls through
      // to nothing.
      if (envelope.size() == HelloBytes) return kind;
      break;
    case TArKind::Welcome:
      if (envelope.size() == WelcomeBytes) return kind;
      break;
    case TArKind::Sealed:
      if (envelope.size() >= SealedHeaderBytes + 1 + TagBytes) return kind;
      break;
  }
  return std::nullopt;
}

TArSessionId SessionOf(std::string_view envelope) {
  TArSessionId id{};
  // Reads without a length check, so it is only for an envelope that KindOf passed as a welcome or
  // a sealed one.
  std::memcpy(id.data(), envelope.data() + SessionAt, id.size());
  return id;
}

TArKey KeyAt(std::string_view envelope, std::size_t offset) {
  TArKey key{};
  // Reads without a length check; by the layout, a hello's keys start at 2 and 34, and a welcome's
  // at 18 and 50.
  std::memcpy(key.data(), envelope.data() + offset, key.size());
  return key;
}

TArSessionId SessionIdOf(const TArKey& clientKey, const TArKey& clientEphemeral) {
  EnsureSodium();
  crypto_generichash_state state;
  // The client's two public keys alone decide the id, so both sides reach it from the hello, and
  // each new ephemeral key names a new session.
  crypto_generichash_init(&state, Bytes(SessionHashKey), SessionHashKey.size(), 16);
  crypto_generichash_update(&state, clientKey.data(), clientKey.size());
  crypto_generichash_update(&state, clientEphemeral.data(), clientEphemeral.size());
  TArSessionId id{};
  crypto_generichash_final(&state, id.data(), id.size());
  return id;
}

std::optional<TArSessionKeys> ClientSessionKeys(const TArKeyPair& client,
                                                const TArKeyPair& ephemeral,
                                                const TArKey& masterKey,
                                                const TArKey& masterEphemeral) {
  EnsureSodium();
  std::array<unsigned char, 128> exchanges{};
  // Each slot pairs the same two keys that MasterSessionKeys uses from the other end, so the
  // X25519 results agree. The first refused exchange stops the chain, and the partial results are
  // wiped.
  if (!Exchange(exchanges.data(), ephemeral.Secret, masterEphemeral) ||
      !Exchange(exchanges.data() + 32, ephemeral.Secret, masterKey) ||
      !Exchange(exchanges.data() + 64, client.Secret, masterEphemeral) ||
      !Exchange(exchanges.data() + 96, client.Secret, masterKey)) {
    sodium_memzero(exchanges.data(), exchanges.size());
    return std::nullopt;
  }
  return KeysOf(exchanges, client.Public, ephemeral.Public, masterKey, masterEphemeral);
}

std::optional<TArSessionKeys> MasterSessionKeys(const TArKeyPair& master,
                                                const TArKeyPair& ephemeral,
                                                const TArKey& clientKey,
                                                const TArKey& clientEphemeral) {
  EnsureSodium();
  std::array<unsigned char, 128> exchanges{};
  if (!Exchange(exchanges.data(), ephemeral.Secret, clientEphemeral) ||
      !Exchange(exchanges.data() + 32, master.Secret, clientEphemeral) ||
      !Exchange(exchanges.data() + 64, ephemeral.Secret, clientKey) ||
      !Exchange(exchanges.data() + 96, master.Secret, clientKey)) {
    sodium_memzero(exchanges.data(), exchanges.size());
    return std::nullopt;
  }
  return KeysOf(exchanges, clientKey, clientEphemeral, master.Public, ephemeral.Public);
}

std::string MakeHello(const TArKey& clientKey, const TArKey& clientEphemeral) {
  std::string hello = Header(TArKind::Hello);
  Append(hello, clientKey.data(), clientKey.size());
  Append(hello, clientEphemeral.data(), clientEphemeral.size());
  return hello;
}

// The tag seals nothing but binds the whole welcome, under the first number of the master's
// direction.
std::string SealWelcome(const TArSessionId& id, const TArKey& masterKey,
                        const TArKey& masterEphemeral, const TArKey& masterToClient) {
  std::string welcome = Header(TArKind::Welcome);
  Append(welcome, id.data(), id.size());
  Append(welcome, masterKey.data(), masterKey.size());
  Append(welcome, masterEphemeral.data(), masterEphemeral.size());
  const TNonce nonce = NonceOf(0);
  std::array<unsigned char, TagBytes> tag{};
  unsigned long long tagLength = 0;
  unsigned char none = 0;  // libsodium wants a place even for nothing
  // Nothing is encrypted. The 82 bytes of header, id and keys are the associated data, so the tag
  // covers them all, and the 16-byte tag brings the welcome to 98 bytes.
  crypto_aead_xchacha20poly1305_ietf_encrypt_detached(&none, tag.data(), &tagLength, &none, 0,
                                                      Bytes(welcome), welcome.size(), nullptr,
                                                      nonce.data(), masterToClient.data());
  Append(welcome, tag.data(), tag.size());
  return welcome;
}

bool WelcomeIsSealed(std::string_view welcome, const TArKey& masterToClient) {
  const std::size_t signedBytes = WelcomeBytes - TagBytes;
  const TNonce nonce = NonceOf(0);
  unsigned char none = 0;
  // The tag at offset 82 must cover the first 82 bytes, so the welcome must already have passed
  // KindOf at 98 bytes.
  return crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
             &none, nullptr, &none, 0, Bytes(welcome) + signedBytes, Bytes(welcome), signedBytes,
             nonce.data(), masterToClient.data()) == 0;
}

TArChannel::TArChannel(const TArSessionId& id, const TArKey& sendKey, const TArKey& receiveKey,
                       std::uint64_t firstSend, std::uint64_t firstReceive)
    : FId(id),
      FSendKey(sendKey),
      FReceiveKey(receiveKey),
      FNextSend(firstSend),
      FNextReceive(firstReceive) {}

TArChannel::~TArChannel() {
  // Both direction keys are wiped when the channel goes.
  sodium_memzero(FSendKey.data(), FSendKey.size());
  sodium_memzero(FReceiveKey.data(), FReceiveKey.size());
}

std::string TArChannel::Seal(TArPacket packet, std::string_view payload) {
  std::string envelope = Header(TArKind::Sealed);
  Append(envelope, FId.data(), FId.size());
  // The first envelope uses firstSend, and the one number goes into both the header and the nonce.
  const std::uint64_t counter = FNextSend++;
  for (int i = 7; i >= 0; --i) envelope += static_cast<char>((counter >> (8 * i)) & 0xFF);
  std::string plain(1, static_cast<char>(packet));
  plain.append(payload);
  // The envelope is sized before the pointer is taken, so the pointer stays valid and the cipher
  // text and tag land in place after the header. A 5-byte payload makes a 48-byte envelope. The
  // header is associated data, so a changed id or counter breaks the seal.
  envelope.resize(SealedHeaderBytes + plain.size() + TagBytes);
  const TNonce nonce = NonceOf(counter);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      Bytes(envelope) + SealedHeaderBytes, &written, Bytes(plain), plain.size(), Bytes(envelope),
      SealedHeaderBytes, nullptr, nonce.data(), FSendKey.data());
  return envelope;
}

TArChannel::TOpened TArChannel::Open(std::string_view envelope) {
  TOpened opened;
  std::uint64_t counter = 0;
  // Reads the counter at 18 without a length check, relying on KindOf as the header states.
  for (std::size_t i = 0; i < 8; ++i)
    counter = (counter << 8) | static_cast<unsigned char>(envelope[CounterAt + i]);
  // Old numbers cost nothing to refuse.
  if (counter < FNextReceive) {
    opened.Drop = TArDrop::Replayed;
    return opened;
  }
  const std::size_t sealedBytes = envelope.size() - SealedHeaderBytes;
  std::string plain(sealedBytes - TagBytes, '\0');
  unsigned long long length = 0;
  const TNonce nonce = NonceOf(counter);
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          Bytes(plain), &length, nullptr, Bytes(envelope) + SealedHeaderBytes, sealedBytes,
          Bytes(envelope), SealedHeaderBytes, nonce.data(), FReceiveKey.data()) != 0) {
    opened.Drop = TArDrop::BadSeal;
    return opened;
  }
  // The counter moves only once the seal holds, so a forged high number cannot push it forward.
  // With FNextReceive at 5, counter 7 opens with Gap set and leaves 8; a late 6 is then refused as
  // replayed.
  opened.Gap = counter != FNextReceive;
  FNextReceive = counter + 1;
  // An authentic envelope with an unknown packet byte has still used up its number.
  const auto packet = static_cast<TArPacket>(plain[0]);
  if (packet < TArPacket::Ready || packet > TArPacket::Goodbye) {
    opened.Drop = TArDrop::Malformed;
    return opened;
  }
  opened.Packet = packet;
  opened.Payload = plain.substr(1);
  return opened;
}

}  // namespace zelvar
