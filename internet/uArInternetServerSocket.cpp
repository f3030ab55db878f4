/*
 * Runs the master's side of the relay. Libnats threads hand each envelope to TShared::Receive.
 * Under the mutex it lets TArHostSessions decide, publishes handshake replies and heartbeat
 * answers at once, and posts only the events the game must see to the event loop. There Handle
 * turns them into connect, read and disconnect callbacks. Outgoing texts, goodbyes and heartbeats
 * are sealed under the same mutex but published after it is released. FSession, bumped by every
 * Close, and the FAlive weak pointer let queued work notice that the socket was closed or
 * destroyed in between.
 */
#include "internet/uArInternetServerSocket.h"

#include <QTimer>
#include <algorithm>
#include <mutex>

#include "internet/uArNatsLink.h"
#include "internet/uArRelayClock.h"
#include "internet/uArSessions.h"
#include "protocol/uAcgCodePage.h"

namespace zelvar {

// What the libnats threads reach: the sessions, under the mutex, and the way to the event loop.
struct TArInternetServerSocket::TShared {
  // Guards Sessions, Context and Session, which the libnats threads and the event loop both touch.
  std::mutex Mutex;
  std::unique_ptr<TArHostSessions> Sessions;
  QObject* Context = nullptr;  // none once the socket is closed
  TArInternetServerSocket* Owner = nullptr;
  std::weak_ptr<bool> Alive;
  // The owner's FSession as of Open; each posted event carries it so Handle runs only for the link
  // it came from.
  std::uint64_t Session = 0;
  std::string Code;
  TArCounting Counting;

  // On a libnats thread. Only what the game must hear goes to the event loop: a dropped
  // envelope costs one look at its size and kind, or one failed opening.
  void Receive(std::string_view data, const TArPublish& publish) {
    // Counted before the lock and the Context check, so bytes arriving after Close still show in
    // the counters.
    Counting.In(data.size());
    const std::int64_t now = RelayNowMs();
    const std::lock_guard lock(Mutex);
    // Close sets Context to null, so envelopes arriving after it are dropped without being opened.
    if (!Sessions || Context == nullptr) return;
    TArHostEvent event = Sessions->Receive(data, now);
    using TKind = TArHostEvent::TKind;
    if (event.Kind == TKind::Dropped) {
      Counting.Drop(event.Drop);
      return;
    }
    // A reply the sessions want sent is published right here on the libnats thread and then reset,
    // so the event posted to the game does not carry it too.
    if (event.Send) {
      publish(ClientSubject(Code, event.Send->Token), event.Send->Envelope);
      Counting.Out(event.Send->Envelope.size());
      event.Send.reset();
    }
    // Alive and Answer need nothing from the game; any reply they called for was just published.
    if (event.Kind == TKind::Alive || event.Kind == TKind::Answer) return;
    if (event.Kind == TKind::Opened) Counting.Opened();
    QMetaObject::invokeMethod(
        Context,
        [owner = Owner, alive = Alive, session = Session, event = std::move(event)] {
          // An expired pointer means the socket was destroyed, and a changed FSession means Close
          // ran after the post; either way the event belongs to a link that is gone.
          if (alive.expired() || session != owner->FSession) return;
          owner->Handle(event);
        },
        Qt::QueuedConnection);
  }
};

namespace {

// Often enough that a heartbeat is never much later than due.
int TickMs(const TArInternetSettings& settings) {
  // With the defaults, min(5000, 15000) / 4 = 1250 ms; with HeartbeatMs 20 the quotient 5 is
  // raised to the floor of 10 ms.
  return std::max(10, std::min(settings.HeartbeatMs, settings.SilenceLimitMs) / 4);
}

}  // namespace

TArInternetServerSocket::TArInternetServerSocket(TArInternetSettings settings)
    : FSettings(std::move(settings)),
      FShared(std::make_shared<TShared>()),
      FContext(new QObject),
      FTick(new QTimer(FContext.get())),
      FDeadlines(FContext.get()) {
  // A secret that is not a key leaves FCode empty and Sessions null; Receive then ignores every
  // envelope.
  if (const auto key = SecretKeyOf(FSettings.Secret)) {
    const TArKeyPair master = TArKeyPair::Of(*key);
    FCode = GameCodeOf(master.Public);
    FShared->Sessions = std::make_unique<TArHostSessions>(master);
  }
  FShared->Owner = this;
  FShared->Alive = FAlive;
  FShared->Code = FCode;
  QObject::connect(FTick, &QTimer::timeout, FContext.get(), [this] { Tick(); });
  FDeadlines.Expired = [this](TAcgConnection connection) {
    if (OnDeadline) OnDeadline(connection);
  };
}

TArInternetServerSocket::~TArInternetServerSocket() { Close(); }

bool TArInternetServerSocket::Open(int) {
  Close();
  {
    const std::lock_guard lock(FShared->Mutex);
    FShared->Context = FContext.get();
    FShared->Session = FSession;
  }
  // The handler holds only a weak pointer, so a libnats thread calling after the socket is gone
  // finds nothing to use.
  std::weak_ptr<TShared> shared = FShared;
  TArNatsLink::THandlers handlers;
  handlers.Message = [shared](std::string_view data, const TArPublish& publish) {
    if (const auto held = shared.lock()) held->Receive(data, publish);
  };
  // On failure FProblem holds the reason, which Problem() reports.
  FLink = TArNatsLink::Start(FSettings, MasterSubject(FCode), std::move(handlers), false, FProblem);
  if (!FLink) {
    // Close resets Context and bumps FSession, so nothing from the failed attempt reaches the
    // game.
    Close();
    return false;
  }
  FTick->start(TickMs(FSettings));
  return true;
}

void TArInternetServerSocket::Close() {
  // Bumped first, so anything already queued for the old link is void before the goodbyes go out.
  ++FSession;
  FTick->stop();
  std::vector<TArOutgoing> goodbyes;
  {
    const std::lock_guard lock(FShared->Mutex);
    FShared->Context = nullptr;
    // The goodbyes are only collected under the lock and are sent after it is released, while
    // FLink still exists.
    if (FShared->Sessions) goodbyes = FShared->Sessions->EndAll(TArFarewell::Closed, RelayNowMs());
  }
  for (const TArOutgoing& goodbye : goodbyes) Publish(goodbye.Token, goodbye.Envelope);
  // Sends the goodbyes before it lets go of the connection.
  FLink.reset();
  // Forgetting the connections means no OnClientDisconnect is ever raised for them.
  FKnown.clear();
  FDeadlines.ForgetAll();
}

bool TArInternetServerSocket::Active() const { return FLink != nullptr; }

void TArInternetServerSocket::SendText(TAcgConnection connection, std::string_view text) {
  // Connections the game was not told of, and empty texts, send nothing.
  if (!FKnown.contains(connection) || text.empty()) return;
  FShared->Counting.MessageOut();
  const std::string wire = ToWire(text);
  std::vector<TArOutgoing> envelopes;
  {
    const std::lock_guard lock(FShared->Mutex);
    const std::int64_t now = RelayNowMs();
    // The wire text is cut into MaxPayloadBytes pieces, each sealed as its own envelope: a text
    // 2.5 payloads long makes three. When a seal fails the rest is not sealed, and the pieces
    // already sealed are still published.
    for (std::size_t at = 0; at < wire.size(); at += MaxPayloadBytes) {
      const std::string_view chunk = std::string_view(wire).substr(at, MaxPayloadBytes);
      auto sealed = FShared->Sessions->Seal(connection, TArPacket::Text, chunk, now);
      if (!sealed) break;
      envelopes.push_back(std::move(*sealed));
    }
  }
  for (const TArOutgoing& envelope : envelopes) Publish(envelope.Token, envelope.Envelope);
}

void TArInternetServerSocket::Disconnect(TAcgConnection connection) {
  // False when the connection was already released, which keeps OnClientDisconnect to one per
  // connection.
  if (!Release(connection)) return;
  std::optional<TArOutgoing> goodbye;
  {
    const std::lock_guard lock(FShared->Mutex);
    goodbye = FShared->Sessions->End(connection, TArFarewell::Closed, RelayNowMs());
  }
  if (goodbye) Publish(goodbye->Token, goodbye->Envelope);
  // Raised later, so that a caller in the middle of a handler is not re-entered.
  const std::weak_ptr<bool> alive = FAlive;
  // Deferred through the context; skipped if the socket was destroyed or closed meanwhile.
  QTimer::singleShot(0, FContext.get(), [this, alive, session = FSession, connection] {
    if (alive.expired() || session != FSession) return;
    if (OnClientDisconnect) OnClientDisconnect(connection);
  });
}

std::string TArInternetServerSocket::LocalAddress() const { return FCode; }

void TArInternetServerSocket::SetDeadline(TAcgConnection connection, int milliseconds) {
  if (!FKnown.contains(connection)) return;
  FDeadlines.Set(connection, milliseconds);
}

std::string TArInternetServerSocket::PeerKey(TAcgConnection connection) const {
  // Empty for an unknown connection, or when the sessions hold no key for it.
  if (!FKnown.contains(connection)) return {};
  const std::lock_guard lock(FShared->Mutex);
  const auto key = FShared->Sessions->ClientKey(connection);
  return key ? KeyHex(*key) : std::string();
}

TArRelayCounters TArInternetServerSocket::Counters() const {
  TArRelayCounters counters = FShared->Counting.Read();
  // Overrun comes from the live link only; without one the field stays as Counting reports it.
  if (FLink) counters.Overrun = static_cast<std::uint64_t>(FLink->Overrun());
  return counters;
}

void TArInternetServerSocket::Handle(const TArHostEvent& event) {
  using TKind = TArHostEvent::TKind;
  switch (event.Kind) {
    case TKind::Opened:
      // The seat a returning client held is free before it asks for it again.
      if (event.Replaced != 0 && Release(event.Replaced) && !RaiseDisconnect(event.Replaced))
        return;
      FKnown.insert(event.Session);
      if (OnClientConnect) OnClientConnect(event.Session);
      return;
    case TKind::Text: {
      {
        const std::lock_guard lock(FShared->Mutex);
        // Sessions is told the text was handled before the FKnown check, so this happens even for
        // a connection the game has already let go.
        FShared->Sessions->Handled(event.Session);
      }
      if (!FKnown.contains(event.Session)) return;
      FShared->Counting.MessageIn();
      if (OnClientRead) OnClientRead(event.Session, FromWire(event.Text));
      return;
    }
    case TKind::Closed:
      if (Release(event.Session)) RaiseDisconnect(event.Session);
      return;
    case TKind::Alive:
    case TKind::Dropped:
    case TKind::Answer: return;
  }
}

void TArInternetServerSocket::Tick() {
  TArHostTick tick;
  {
    const std::lock_guard lock(FShared->Mutex);
    // Tick hands back the heartbeats to send and the connections that have been silent too long.
    tick = FShared->Sessions->Tick(RelayNowMs(), FSettings.HeartbeatMs, FSettings.SilenceLimitMs);
  }
  for (const TArOutgoing& envelope : tick.Send) Publish(envelope.Token, envelope.Envelope);
  for (const int connection : tick.Silent) {
    // Stops when a handler closed or destroyed the socket; the remaining silent connections are
    // then not reported.
    if (Release(connection) && !RaiseDisconnect(connection)) return;
  }
}

void TArInternetServerSocket::Publish(const std::string& token, const std::string& envelope) {
  // Without a link the envelope is dropped and not counted.
  if (!FLink) return;
  FLink->Publish(ClientSubject(FCode, token), envelope);
  FShared->Counting.Out(envelope.size());
}

bool TArInternetServerSocket::Release(TAcgConnection connection) {
  // erase returns how many it removed; zero means the connection was already released or never
  // known.
  if (FKnown.erase(connection) == 0) return false;
  FDeadlines.Forget(connection);
  return true;
}

bool TArInternetServerSocket::RaiseDisconnect(TAcgConnection connection) {
  const std::weak_ptr<bool> alive = FAlive;
  const std::uint64_t session = FSession;
  if (OnClientDisconnect) OnClientDisconnect(connection);
  // The checks come after the handler: an expired pointer means it destroyed the socket, a new
  // FSession means it called Close. Short-circuiting keeps FSession from being read on a destroyed
  // object.
  return !alive.expired() && session == FSession;
}

}  // namespace zelvar
