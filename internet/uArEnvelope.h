// Envelopes: what travels through the relay. Only the hello and the welcome that open a session
// are not sealed; everything after them is sealed with XChaCha20-Poly1305 under the session's key
// for its direction, and numbered. A receiver opens only the next numbers of its own session:
// a replayed, reordered, altered or wrongly keyed envelope is dropped and counted. Pure C++ over
// libsodium, so that the fuzzer and the tests drive it without a relay.
//
//   hello    01 01 client-key(32) client-ephemeral(32)
//   welcome  01 02 session(16) master-key(32) master-ephemeral(32) tag(16)
//   sealed   01 03 session(16) counter(8, big-endian) sealed(packet(1) payload, 16-byte tag)
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "internet/uArGameCode.h"

namespace zelvar {

// No envelope is larger. The largest message a master sends (the history text near a match's
// end: 3.5 kB in the simulator's matches of every variant, with long Arabic names) fits four
// times over; a longer text is cut into envelopes of this size and the client's receive buffer
// joins them. The relay's max_payload (dist/nats) is this size.
inline constexpr std::size_t MaxEnvelopeBytes = 16384;

enum class TArDrop : std::uint8_t {
  TooLarge,        // over MaxEnvelopeBytes, dropped before any work
  Malformed,       // not one of our envelopes, cut short, or a key that is no key
  UnknownSession,  // no session of this side has that number
  BadSeal,         // altered, or sealed with another key
  Replayed,        // its counter is not past the last one opened
  WrongHost,       // a welcome from a key that does not hash to the game code
  Flood,           // beyond the budget of hellos or of one client's envelopes
  Backlog,         // beyond what one client may have waiting for the event loop
};
inline constexpr std::size_t DropKinds = 8;

// What an opened envelope holds.
enum class TArPacket : std::uint8_t {
  Ready = 1,      // the client's first: it proves it holds its key, and the session opens
  Text = 2,       // game text, in the wire's code page
  Heartbeat = 3,  // nothing to say, but still there
  Goodbye = 4,    // one byte: TArFarewell
};

enum class TArFarewell : std::uint8_t {
  Closed = 1,  // the game closed the connection
  Again = 2,   // the session broke: the client makes a new one
};

enum class TArKind : std::uint8_t { Hello = 1, Welcome = 2, Sealed = 3 };

using TArSessionId = std::array<unsigned char, 16>;

inline constexpr unsigned char EnvelopeVersion = 1;
inline constexpr std::size_t KindBytes = 2;
inline constexpr std::size_t HelloBytes = KindBytes + 64;
inline constexpr std::size_t TagBytes = 16;
inline constexpr std::size_t WelcomeBytes = KindBytes + 16 + 64 + TagBytes;
inline constexpr std::size_t SealedHeaderBytes = KindBytes + 16 + 8;
// The most payload one sealed envelope carries.
inline constexpr std::size_t MaxPayloadBytes = MaxEnvelopeBytes - SealedHeaderBytes - 1 - TagBytes;

// The kind of an envelope of the right size for it; nothing for anything else.
std::optional<TArKind> KindOf(std::string_view envelope);
// The session a welcome or sealed envelope belongs to.
TArSessionId SessionOf(std::string_view envelope);

// A session is named by the client's two keys.
TArSessionId SessionIdOf(const TArKey& clientKey, const TArKey& clientEphemeral);

struct TArSessionKeys {
  TArKey ClientToMaster{};
  TArKey MasterToClient{};
};

// The keys both sides reach: each of the four Diffie-Hellman exchanges between the client's and
// the master's long-term and ephemeral keys goes in, so that only the holders of both long-term
// secrets agree, and the ephemeral ones keep a past session safe should a secret leak later.
// Nothing when a public key is no usable key.
std::optional<TArSessionKeys> ClientSessionKeys(const TArKeyPair& client,
                                                const TArKeyPair& ephemeral,
                                                const TArKey& masterKey,
                                                const TArKey& masterEphemeral);
std::optional<TArSessionKeys> MasterSessionKeys(const TArKeyPair& master,
                                                const TArKeyPair& ephemeral,
                                                const TArKey& clientKey,
                                                const TArKey& clientEphemeral);

// One session's two directions, on either side.
class TArChannel {
 public:
  TArChannel(const TArSessionId& id, const TArKey& sendKey, const TArKey& receiveKey,
             std::uint64_t firstSend, std::uint64_t firstReceive);
  ~TArChannel();
  TArChannel(const TArChannel&) = delete;
  TArChannel& operator=(const TArChannel&) = delete;

  struct TOpened {
    std::optional<TArDrop> Drop;
    // Opened, but envelopes before it never came: the stream has a hole and the session is over.
    bool Gap = false;
    TArPacket Packet = TArPacket::Heartbeat;
    std::string Payload;
  };

  std::string Seal(TArPacket packet, std::string_view payload);
  // A sealed envelope of this session (KindOf and SessionOf already read).
  TOpened Open(std::string_view envelope);
  const TArSessionId& Id() const { return FId; }

 private:
  TArSessionId FId;
  TArKey FSendKey;
  TArKey FReceiveKey;
  std::uint64_t FNextSend;
  std::uint64_t FNextReceive;
};

// The welcome's tag: the master's proof that it holds the key the code names.
std::string SealWelcome(const TArSessionId& id, const TArKey& masterKey,
                        const TArKey& masterEphemeral, const TArKey& masterToClient);
bool WelcomeIsSealed(std::string_view welcome, const TArKey& masterToClient);
std::string MakeHello(const TArKey& clientKey, const TArKey& clientEphemeral);
// The keys a hello or a welcome carries.
TArKey KeyAt(std::string_view envelope, std::size_t offset);

}  // namespace zelvar
