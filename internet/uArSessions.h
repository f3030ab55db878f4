// The two ends of the relay's sessions, as pure state: the master's table of clients and a
// client's one session. They read and write envelopes and keep no clock and no socket: the
// caller passes the time, publishes what they return and raises the game's events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internet/uArEnvelope.h"

namespace zelvar {

// A bucket of tokens: so many a second, up to a burst.
class TArBudget {
 public:
  TArBudget(double perSecond, double burst) : FRate(perSecond), FBurst(burst), FTokens(burst) {}
  bool Take(std::int64_t nowMs);

 private:
  double FRate;
  double FBurst;
  double FTokens;
  std::int64_t FLast = 0;
};

// What one client, or everybody at once, may cost the master. A legitimate client sends a few
// envelopes a second and one hello a session; these stop a flood long before the event loop sees
// it.
struct TArHostLimits {
  std::size_t MaxSessions = 32;  // open and half-open together
  double HellosPerSecond = 20;   // each costs the master five scalar multiplications
  double HelloBurst = 40;
  // A key that had a session has a budget of its own: a flood of new keys' hellos does not keep
  // a player who dropped from coming back.
  double ReturningHellosPerSecond = 2;
  double ReturningHelloBurst = 5;
  std::size_t RememberedKeys = 64;
  double EnvelopesPerSecond = 200;  // from one client, counted once opened
  double EnvelopeBurst = 500;
  std::size_t MaxBacklog = 256;     // one client's texts waiting for the event loop
  std::int64_t HalfOpenMs = 30000;  // a welcome not answered with Ready within this is forgotten
};

// An envelope for one client: its subject ends with the token.
struct TArOutgoing {
  std::string Token;
  std::string Envelope;
};

struct TArHostEvent {
  enum class TKind : std::uint8_t { Alive, Dropped, Answer, Opened, Text, Closed };
  TKind Kind = TKind::Alive;
  TArDrop Drop = TArDrop::Malformed;
  int Session = 0;
  // Opened: the same client's older session, closed by the new one.
  int Replaced = 0;
  // Answer: the welcome. Opened: the goodbye of the replaced session. Closed: the goodbye that
  // tells a client whose envelopes were lost to start again.
  std::optional<TArOutgoing> Send;
  std::string Text;
};

struct TArHostTick {
  std::vector<TArOutgoing> Send;  // heartbeats, and goodbyes to the silent
  std::vector<int> Silent;        // sessions closed for silence
};

class TArHostSessions {
 public:
  explicit TArHostSessions(const TArKeyPair& master, TArHostLimits limits = {});
  ~TArHostSessions();
  TArHostSessions(const TArHostSessions&) = delete;
  TArHostSessions& operator=(const TArHostSessions&) = delete;

  // One envelope from the master's subject.
  TArHostEvent Receive(std::string_view envelope, std::int64_t nowMs);
  // The packet sealed for an open session; nothing when it is not open.
  std::optional<TArOutgoing> Seal(int session, TArPacket packet, std::string_view payload,
                                  std::int64_t nowMs);
  // Says goodbye to an open session and forgets it.
  std::optional<TArOutgoing> End(int session, TArFarewell why, std::int64_t nowMs);
  // Goodbyes to every open session; every session is forgotten.
  std::vector<TArOutgoing> EndAll(TArFarewell why, std::int64_t nowMs);
  // One of the session's texts reached the game.
  void Handled(int session);
  // Heartbeats where nothing was sent for heartbeatMs, goodbyes where nothing was heard for
  // silenceMs, and half-open sessions too old forgotten.
  TArHostTick Tick(std::int64_t nowMs, int heartbeatMs, int silenceMs);
  std::optional<TArKey> ClientKey(int session) const;
  std::optional<std::string> Token(int session) const;
  std::size_t Sessions() const { return FSessions.size(); }

 private:
  struct TSession;
  TSession* OpenSession(int number);
  TArHostEvent Hello(std::string_view envelope, std::int64_t nowMs);
  TArHostEvent Sealed(std::string_view envelope, std::int64_t nowMs);
  TArHostEvent Opened(TSession& session, std::int64_t nowMs);
  // False when every place is taken by an open session.
  bool MakeRoom();
  bool HasOpenSession(const TArKey& clientKey) const;
  void Forget(const TArSessionId& id);

  TArKeyPair FMaster;
  TArHostLimits FLimits;
  TArBudget FHellos;
  std::map<TArKey, TArBudget> FReturning;
  std::map<TArSessionId, std::unique_ptr<TSession>> FSessions;
  std::map<int, TArSessionId> FOpen;
  int FNextNumber = 1;
};

struct TArGuestEvent {
  enum class TKind : std::uint8_t { Alive, Dropped, Opened, Text, Closed, Again };
  TKind Kind = TKind::Alive;
  TArDrop Drop = TArDrop::Malformed;
  std::string Send;  // Opened: the Ready to publish before anything else
  std::string Text;
};

// A client's side: one attempt or session at a time with the master the code names.
class TArGuestSession {
 public:
  // code: a game code in its written form (ParseGameCode).
  TArGuestSession(const TArKeyPair& identity, std::string_view code);
  ~TArGuestSession();
  TArGuestSession(const TArGuestSession&) = delete;
  TArGuestSession& operator=(const TArGuestSession&) = delete;

  // This client's token, which ends its subject.
  const std::string& Token() const { return FToken; }
  // Forgets any session and starts a new one with fresh ephemeral keys; its hello.
  const std::string& NewHello();
  // The hello of the attempt under way, to send again.
  const std::string& Hello() const { return FHello; }
  TArGuestEvent Receive(std::string_view envelope, std::int64_t nowMs);
  std::optional<std::string> Seal(TArPacket packet, std::string_view payload, std::int64_t nowMs);
  // The goodbye, when a session is open; the session is forgotten either way.
  std::optional<std::string> End(TArFarewell why);
  bool IsOpen() const { return FChannel != nullptr; }
  std::int64_t LastHeard() const { return FLastHeard; }
  std::int64_t LastSent() const { return FLastSent; }

 private:
  TArGuestEvent Welcome(std::string_view envelope, std::int64_t nowMs);

  TArKeyPair FIdentity;
  std::string FCodeToken;
  std::string FToken;
  TArKeyPair FEphemeral;
  TArSessionId FAttempt{};
  std::string FHello;
  std::unique_ptr<TArChannel> FChannel;
  std::int64_t FLastHeard = 0;
  std::int64_t FLastSent = 0;
};

}  // namespace zelvar
