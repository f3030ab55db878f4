/*
 * Runs both ends of a relay session as state driven by the caller's clock. On the master,
 * FSessions holds every session by id, open or half-open, and FOpen maps the number of each open
 * session back to its id. Hello adds a half-open session and answers with a welcome. A sealed
 * Ready on that session's channel opens it through Opened. Later texts are charged to its Budget
 * and Backlog until Handled, and Tick beats or ends it. On a client, NewHello starts an attempt,
 * and Welcome checks the master's key and seal before it builds the channel and returns the Ready
 * to send.
 */
#include "internet/uArSessions.h"

#include <algorithm>

namespace zelvar {

namespace {

// A welcome carries the master's public key 16 bytes after its kind and the master's ephemeral key
// in the 32 bytes after that. Welcome reads both keys at these offsets.
constexpr std::size_t MasterKeyAt = KindBytes + 16;
constexpr std::size_t MasterEphemeralAt = MasterKeyAt + 32;

// The master uses this token to address a client's subject. A client compares the token of the
// answering key with the token of its code.
std::string TokenOf(const TArKey& key) { return CodeToken(GameCodeOf(key)); }

}  // namespace

// Refills by the time since the last call, capped at the burst, then spends one token. With a rate
// of 20, an empty bucket gains 10 tokens after 500 ms. FLast starts at 0, so the first call
// refills to the burst. A clock that goes back adds nothing and leaves FLast where it was.
bool TArBudget::Take(std::int64_t nowMs) {
  if (nowMs > FLast) {
    FTokens = std::min(FBurst, FTokens + static_cast<double>(nowMs - FLast) * FRate / 1000.0);
    FLast = nowMs;
  }
  if (FTokens < 1.0) return false;
  FTokens -= 1.0;
  return true;
}

// --- The master's side

struct TArHostSessions::TSession {
  // The sending and receiving keys and the two numbers are the mirror of the client's channel,
  // which passes ClientToMaster first and then 0, 1.
  TSession(const TArSessionId& id, const TArSessionKeys& keys, const TArKey& clientKey,
           const TArHostLimits& limits, std::int64_t nowMs)
      : Channel(id, keys.MasterToClient, keys.ClientToMaster, 1, 0),
        ClientKey(clientKey),
        Token(TokenOf(clientKey)),
        Since(nowMs),
        LastHeard(nowMs),
        LastSent(nowMs),
        Budget(limits.EnvelopesPerSecond, limits.EnvelopeBurst) {}

  TArChannel Channel;
  TArKey ClientKey;
  std::string Token;
  int Number = 0;       // 0 until Ready opens it
  std::string Welcome;  // while half-open, answered again to the same hello
  std::int64_t Since;
  std::int64_t LastHeard;
  std::int64_t LastSent;
  TArBudget Budget;
  // Texts handed to the game that Handled has not yet counted down. Sealed refuses more once this
  // reaches MaxBacklog.
  std::size_t Backlog = 0;
};

TArHostSessions::TArHostSessions(const TArKeyPair& master, TArHostLimits limits)
    : FMaster(master), FLimits(limits), FHellos(limits.HellosPerSecond, limits.HelloBurst) {
  EnsureSodium();
}

TArHostSessions::~TArHostSessions() = default;

// The size is checked before the kind, so an oversized envelope is never parsed.
TArHostEvent TArHostSessions::Receive(std::string_view envelope, std::int64_t nowMs) {
  TArHostEvent event;
  event.Kind = TArHostEvent::TKind::Dropped;
  if (envelope.size() > MaxEnvelopeBytes) {
    event.Drop = TArDrop::TooLarge;
    return event;
  }
  const auto kind = KindOf(envelope);
  if (kind == TArKind::Hello) return Hello(envelope, nowMs);
  if (kind == TArKind::Sealed) return Sealed(envelope, nowMs);
  // A welcome has no business on the master's subject.
  event.Drop = TArDrop::Malformed;
  return event;
}

// The budget is taken before the session table is consulted, so a resent hello for a known attempt
// costs as much as a new one.
TArHostEvent TArHostSessions::Hello(std::string_view envelope, std::int64_t nowMs) {
  TArHostEvent event;
  event.Kind = TArHostEvent::TKind::Dropped;
  const TArKey clientKey = KeyAt(envelope, KindBytes);
  const TArKey clientEphemeral = KeyAt(envelope, KindBytes + 32);
  const TArSessionId id = SessionIdOf(clientKey, clientEphemeral);
  // Every answer counts, so that a replayed hello cannot make the master a loudspeaker.
  const auto returning = FReturning.find(clientKey);
  TArBudget& budget = returning == FReturning.end() ? FHellos : returning->second;
  if (!budget.Take(nowMs)) {
    event.Drop = TArDrop::Flood;
    return event;
  }
  // The same identity key and ephemeral key give the same id. If that session is already open, the
  // hello can only be a replay.
  if (const auto found = FSessions.find(id); found != FSessions.end()) {
    const TSession& session = *found->second;
    if (session.Number != 0) {
      event.Drop = TArDrop::Replayed;
      return event;
    }
    // The client did not hear the welcome, or someone replays its hello: the same answer.
    event.Kind = TArHostEvent::TKind::Answer;
    event.Send = TArOutgoing{session.Token, session.Welcome};
    return event;
  }
  // A new hello abandons the key's last half-open session; a player whose last session is still
  // open comes back in any case, as it replaces that one.
  std::erase_if(FSessions, [&clientKey](const auto& entry) {
    return entry.second->Number == 0 && entry.second->ClientKey == clientKey;
  });
  if (!HasOpenSession(clientKey) && !MakeRoom()) {
    event.Drop = TArDrop::Flood;
    return event;
  }
  // The master uses a fresh ephemeral key for each attempt. If key agreement fails, nothing is
  // stored.
  const TArKeyPair ephemeral = TArKeyPair::New();
  const auto keys = MasterSessionKeys(FMaster, ephemeral, clientKey, clientEphemeral);
  if (!keys) {
    event.Drop = TArDrop::Malformed;
    return event;
  }
  auto session = std::make_unique<TSession>(id, *keys, clientKey, FLimits, nowMs);
  // The welcome is kept so that a repeated hello gets the very same bytes. Opened clears it.
  session->Welcome = SealWelcome(id, FMaster.Public, ephemeral.Public, keys->MasterToClient);
  event.Kind = TArHostEvent::TKind::Answer;
  event.Send = TArOutgoing{session->Token, session->Welcome};
  FSessions.emplace(id, std::move(session));
  return event;
}

// Only half-open sessions are evicted, and the one with the smallest Since goes first. If all 32
// default places are open, the hello is refused.
bool TArHostSessions::MakeRoom() {
  if (FSessions.size() < FLimits.MaxSessions) return true;
  // The oldest half-open session makes room: a client that meant it has answered long ago.
  auto oldest = FSessions.end();
  for (auto it = FSessions.begin(); it != FSessions.end(); ++it) {
    if (it->second->Number == 0 &&
        (oldest == FSessions.end() || it->second->Since < oldest->second->Since))
      oldest = it;
  }
  if (oldest == FSessions.end()) return false;
  FSessions.erase(oldest);
  return true;
}

// at() relies on every id in FOpen still being in FSessions. Forget removes a session from both
// maps together.
bool TArHostSessions::HasOpenSession(const TArKey& clientKey) const {
  return std::any_of(FOpen.begin(), FOpen.end(), [&](const auto& open) {
    return FSessions.at(open.second)->ClientKey == clientKey;
  });
}

TArHostEvent TArHostSessions::Sealed(std::string_view envelope, std::int64_t nowMs) {
  TArHostEvent event;
  event.Kind = TArHostEvent::TKind::Dropped;
  const auto found = FSessions.find(SessionOf(envelope));
  if (found == FSessions.end()) {
    event.Drop = TArDrop::UnknownSession;
    return event;
  }
  TSession& session = *found->second;
  // LastHeard moves only after the channel has accepted the envelope, so forged envelopes cannot
  // keep a session alive.
  TArChannel::TOpened opened = session.Channel.Open(envelope);
  if (opened.Drop) {
    event.Drop = *opened.Drop;
    return event;
  }
  session.LastHeard = nowMs;
  if (session.Number == 0) {
    // A half-open session accepts nothing but a gap-free Ready. Anything else is dropped, and the
    // session stays half-open until Tick forgets it.
    if (opened.Packet != TArPacket::Ready || opened.Gap) {
      event.Drop = TArDrop::Malformed;
      return event;
    }
    return Opened(session, nowMs);
  }
  event.Session = session.Number;
  if (opened.Gap) {
    // Something this client sent never came: its stream has a hole, so it starts again.
    event.Kind = TArHostEvent::TKind::Closed;
    event.Send = End(session.Number, TArFarewell::Again, nowMs);
    return event;
  }
  // Counted after the seal is checked: nobody else can spend a client's budget.
  if (!session.Budget.Take(nowMs)) {
    event.Drop = TArDrop::Flood;
    return event;
  }
  switch (opened.Packet) {
    case TArPacket::Text:
      // Above the cap the text is dropped but the session stays open. Handled lowers the count as
      // the game consumes texts.
      if (session.Backlog >= FLimits.MaxBacklog) {
        event.Drop = TArDrop::Backlog;
        return event;
      }
      ++session.Backlog;
      event.Kind = TArHostEvent::TKind::Text;
      event.Text = std::move(opened.Payload);
      return event;
    case TArPacket::Goodbye:
      event.Kind = TArHostEvent::TKind::Closed;
      // Passes its own copy of the id rather than a reference into the entry that Forget erases.
      Forget(TArSessionId(found->first));
      return event;
    case TArPacket::Ready:
    case TArPacket::Heartbeat: break;
  }
  event.Kind = TArHostEvent::TKind::Alive;
  return event;
}

// The new session is not in FOpen yet, so the loop can only match an older session of the same
// key.
TArHostEvent TArHostSessions::Opened(TSession& session, std::int64_t nowMs) {
  TArHostEvent event;
  event.Kind = TArHostEvent::TKind::Opened;
  // One key, one session: a client coming back replaces what is left of its last one.
  for (const auto& [number, id] : FOpen) {
    if (FSessions.at(id)->ClientKey == session.ClientKey) event.Replaced = number;
  }
  if (event.Replaced != 0) event.Send = End(event.Replaced, TArFarewell::Closed, nowMs);
  if (!FReturning.contains(session.ClientKey)) {
    // When the map is full, this evicts the entry with the smallest key in map order, not the
    // least recently seen one.
    if (FReturning.size() >= FLimits.RememberedKeys) FReturning.erase(FReturning.begin());
    FReturning.emplace(session.ClientKey,
                       TArBudget(FLimits.ReturningHellosPerSecond, FLimits.ReturningHelloBurst));
  }
  // Numbers start at 1 and only grow, so 0 keeps meaning half-open, and a number is never reused
  // within one table.
  session.Number = FNextNumber++;
  session.Welcome.clear();
  FOpen.emplace(session.Number, session.Channel.Id());
  event.Session = session.Number;
  return event;
}

// Null for any number that is not open, including a session that has been ended.
TArHostSessions::TSession* TArHostSessions::OpenSession(int number) {
  const auto found = FOpen.find(number);
  return found == FOpen.end() ? nullptr : FSessions.at(found->second).get();
}

std::optional<TArOutgoing> TArHostSessions::Seal(int session, TArPacket packet,
                                                 std::string_view payload, std::int64_t nowMs) {
  TSession* open = OpenSession(session);
  if (open == nullptr) return std::nullopt;
  open->LastSent = nowMs;
  return TArOutgoing{open->Token, open->Channel.Seal(packet, payload)};
}

// The farewell reason is the goodbye's one-byte payload. A session is forgotten only when it was
// open and the goodbye could be sealed.
std::optional<TArOutgoing> TArHostSessions::End(int session, TArFarewell why, std::int64_t nowMs) {
  const char farewell = static_cast<char>(why);
  auto goodbye = Seal(session, TArPacket::Goodbye, {&farewell, 1}, nowMs);
  // Copies the id out of FOpen, since Forget erases that entry.
  if (goodbye) Forget(TArSessionId(FOpen.at(session)));
  return goodbye;
}

// Each pass ends the first open session, and Forget removes it from FOpen, so the loop shrinks
// FOpen to empty. Half-open sessions are then dropped without a goodbye.
std::vector<TArOutgoing> TArHostSessions::EndAll(TArFarewell why, std::int64_t nowMs) {
  std::vector<TArOutgoing> goodbyes;
  while (!FOpen.empty()) {
    if (auto goodbye = End(FOpen.begin()->first, why, nowMs)) goodbyes.push_back(*goodbye);
  }
  FSessions.clear();
  return goodbyes;
}

// Does nothing for a session that has closed or has no backlog.
void TArHostSessions::Handled(int session) {
  if (TSession* open = OpenSession(session); open && open->Backlog > 0) --open->Backlog;
}

// Takes a copy of the numbers first because End erases from FOpen during the loop. Silence is
// tested before the heartbeat, so a silent session gets a goodbye and no beat. For example, with
// heartbeat 5000 and silence 15000, a session last heard 16000 ms ago is ended, while one heard
// recently but last sent to 6000 ms ago gets a heartbeat.
TArHostTick TArHostSessions::Tick(std::int64_t nowMs, int heartbeatMs, int silenceMs) {
  TArHostTick tick;
  std::vector<int> open;
  for (const auto& [number, id] : FOpen) open.push_back(number);
  for (const int number : open) {
    const TSession& session = *OpenSession(number);
    if (nowMs - session.LastHeard > silenceMs) {
      // It may only be deaf one way: told to start again, it comes back to its seat.
      if (auto goodbye = End(number, TArFarewell::Again, nowMs)) tick.Send.push_back(*goodbye);
      tick.Silent.push_back(number);
    } else if (nowMs - session.LastSent >= heartbeatMs) {
      if (auto beat = Seal(number, TArPacket::Heartbeat, {}, nowMs)) tick.Send.push_back(*beat);
    }
  }
  // Half-open sessions expire by their age since the hello, not by when they were last heard.
  std::erase_if(FSessions, [this, nowMs](const auto& entry) {
    return entry.second->Number == 0 && nowMs - entry.second->Since > FLimits.HalfOpenMs;
  });
  return tick;
}

// Half-open sessions have no number, so this gives nothing for them.
std::optional<TArKey> TArHostSessions::ClientKey(int session) const {
  const auto found = FOpen.find(session);
  if (found == FOpen.end()) return std::nullopt;
  return FSessions.at(found->second)->ClientKey;
}

std::optional<std::string> TArHostSessions::Token(int session) const {
  const auto found = FOpen.find(session);
  if (found == FOpen.end()) return std::nullopt;
  return FSessions.at(found->second)->Token;
}

// A half-open session has Number 0, which is never a key of FOpen, so the FOpen erase does nothing
// for it.
void TArHostSessions::Forget(const TArSessionId& id) {
  const auto found = FSessions.find(id);
  if (found == FSessions.end()) return;
  FOpen.erase(found->second->Number);
  FSessions.erase(found);
}

// --- A client's side

TArGuestSession::TArGuestSession(const TArKeyPair& identity, std::string_view code)
    : FIdentity(identity), FCodeToken(CodeToken(code)), FToken(TokenOf(identity.Public)) {}

TArGuestSession::~TArGuestSession() = default;

// Any welcome to an earlier attempt now fails the FAttempt check in Welcome.
const std::string& TArGuestSession::NewHello() {
  FChannel.reset();
  FEphemeral = TArKeyPair::New();
  FAttempt = SessionIdOf(FIdentity.Public, FEphemeral.Public);
  FHello = MakeHello(FIdentity.Public, FEphemeral.Public);
  return FHello;
}

TArGuestEvent TArGuestSession::Receive(std::string_view envelope, std::int64_t nowMs) {
  TArGuestEvent event;
  event.Kind = TArGuestEvent::TKind::Dropped;
  if (envelope.size() > MaxEnvelopeBytes) {
    event.Drop = TArDrop::TooLarge;
    return event;
  }
  const auto kind = KindOf(envelope);
  if (kind == TArKind::Welcome) return Welcome(envelope, nowMs);
  if (kind != TArKind::Sealed) {
    event.Drop = TArDrop::Malformed;
    return event;
  }
  // A sealed envelope must belong to the channel open right now. Envelopes from ended or earlier
  // sessions count as unknown.
  if (!FChannel || SessionOf(envelope) != FChannel->Id()) {
    event.Drop = TArDrop::UnknownSession;
    return event;
  }
  TArChannel::TOpened opened = FChannel->Open(envelope);
  if (opened.Drop) {
    event.Drop = *opened.Drop;
    return event;
  }
  FLastHeard = nowMs;
  // The channel is dropped, so every further envelope of this session is unknown until NewHello.
  if (opened.Gap) {
    // The master's stream has a hole: what follows cannot be trusted to make sense.
    FChannel.reset();
    event.Kind = TArGuestEvent::TKind::Again;
    return event;
  }
  switch (opened.Packet) {
    case TArPacket::Text:
      event.Kind = TArGuestEvent::TKind::Text;
      event.Text = std::move(opened.Payload);
      return event;
    case TArPacket::Goodbye: {
      FChannel.reset();
      // Only a payload of exactly the Again byte asks the client to start again. Any other
      // farewell means closed.
      const bool again =
          opened.Payload.size() == 1 && opened.Payload[0] == static_cast<char>(TArFarewell::Again);
      event.Kind = again ? TArGuestEvent::TKind::Again : TArGuestEvent::TKind::Closed;
      return event;
    }
    case TArPacket::Heartbeat: event.Kind = TArGuestEvent::TKind::Alive; return event;
    // A Ready is something only the client sends, so one arriving from the master is malformed.
    case TArPacket::Ready: break;
  }
  event.Drop = TArDrop::Malformed;
  return event;
}

TArGuestEvent TArGuestSession::Welcome(std::string_view envelope, std::int64_t nowMs) {
  TArGuestEvent event;
  event.Kind = TArGuestEvent::TKind::Dropped;
  // Checks run from cheap to costly: attempt, duplicate, code token, key agreement, and only then
  // the seal.
  if (FHello.empty() || SessionOf(envelope) != FAttempt) {
    event.Drop = TArDrop::UnknownSession;
    return event;
  }
  if (FChannel) {
    event.Drop = TArDrop::Replayed;
    return event;
  }
  const TArKey masterKey = KeyAt(envelope, MasterKeyAt);
  // Whoever answers must hold the key the code was made from; the hash costs next to nothing.
  if (TokenOf(masterKey) != FCodeToken) {
    event.Drop = TArDrop::WrongHost;
    return event;
  }
  const auto keys =
      ClientSessionKeys(FIdentity, FEphemeral, masterKey, KeyAt(envelope, MasterEphemeralAt));
  if (!keys) {
    event.Drop = TArDrop::Malformed;
    return event;
  }
  if (!WelcomeIsSealed(envelope, keys->MasterToClient)) {
    event.Drop = TArDrop::BadSeal;
    return event;
  }
  // The client's channel mirrors the master's: ClientToMaster is used for sending, and the numbers
  // are 0 and 1 rather than 1 and 0.
  FChannel =
      std::make_unique<TArChannel>(FAttempt, keys->ClientToMaster, keys->MasterToClient, 0, 1);
  FLastHeard = nowMs;
  FLastSent = nowMs;
  event.Kind = TArGuestEvent::TKind::Opened;
  // Sealed straight on the channel. FLastSent was already set to nowMs just above.
  event.Send = FChannel->Seal(TArPacket::Ready, {});
  return event;
}

// Gives nothing when no session is open. Only a successful seal moves LastSent.
std::optional<std::string> TArGuestSession::Seal(TArPacket packet, std::string_view payload,
                                                 std::int64_t nowMs) {
  if (!FChannel) return std::nullopt;
  FLastSent = nowMs;
  return FChannel->Seal(packet, payload);
}

std::optional<std::string> TArGuestSession::End(TArFarewell why) {
  if (!FChannel) return std::nullopt;
  const char farewell = static_cast<char>(why);
  // The goodbye is sealed before the channel is reset, since the reset makes sealing impossible.
  std::string goodbye = FChannel->Seal(TArPacket::Goodbye, {&farewell, 1});
  FChannel.reset();
  return goodbye;
}

}  // namespace zelvar
