/*
 * Joins a master over the relay as a game socket. Open parses the code, builds a TArGuestSession
 * and starts a NATS link. The link's message and link callbacks run on libnats threads and reach
 * the session only through TShared and its mutex. Those threads answer an opened session with
 * Ready themselves and post every other event to the Qt event loop. There, Handle, LinkChanged and
 * the tick timer move the phase among Connecting, Connected, Returning and Closed. Release bumps
 * FAttempt, so any work posted or timed under an earlier attempt does nothing.
 */
#include "internet/uArInternetClientSocket.h"

#include <QTimer>
#include <algorithm>
#include <mutex>

#include "protocol/uAcgCodePage.h"
#include "internet/uArNatsLink.h"
#include "internet/uArRelayClock.h"
#include "internet/uArSessions.h"

namespace zelvar {

namespace {

// A hello that found no master yet is sent again this often: a master that was away for a moment
// hears it soon, and many clients coming back at once stay within its budget of hellos.
int HelloEveryMs(const TArInternetSettings& settings) {
  // A heartbeat of 5000 ms gives a hello every 1000 ms, and one of 100 ms gives a hello every 250
  // ms.
  return std::clamp(settings.HeartbeatMs, 250, 1000);
}

int TickMs(const TArInternetSettings& settings) {
  // Four ticks per heartbeat or silence limit, whichever is shorter, and never under 10 ms: 2000
  // and 10000 give 500.
  return std::max(10, std::min(settings.HeartbeatMs, settings.SilenceLimitMs) / 4);
}

}  // namespace

// What the libnats threads reach: the session, under the mutex, and the way to the event loop.
struct TArInternetClientSocket::TShared {
  std::mutex Mutex;
  std::unique_ptr<TArGuestSession> Guest;
  QObject* Context = nullptr;  // none while closed
  TArInternetClientSocket* Owner = nullptr;
  std::weak_ptr<bool> Alive;
  // The attempt this session belongs to; work posted under an older one is discarded on arrival.
  std::uint64_t Attempt = 0;
  std::string MasterSubject;
  TArCounting Counting;

  void Post(std::function<void(TArInternetClientSocket&)> work) {
    // Called with the mutex held and Context set. The lambda runs on Context's thread and checks
    // that the owner is alive before it reads the owner's attempt.
    QMetaObject::invokeMethod(
        Context,
        [owner = Owner, alive = Alive, attempt = Attempt, work = std::move(work)] {
          if (alive.expired() || attempt != owner->FAttempt) return;
          work(*owner);
        },
        Qt::QueuedConnection);
  }

  void Receive(std::string_view data, const TArPublish& publish) {
    Counting.In(data.size());
    // Counted and timed before the lock is taken; after Release, Context is null and the data is
    // ignored.
    const std::int64_t now = RelayNowMs();
    const std::lock_guard lock(Mutex);
    if (!Guest || Context == nullptr) return;
    TArGuestEvent event = Guest->Receive(data, now);
    using TKind = TArGuestEvent::TKind;
    if (event.Kind == TKind::Dropped) {
      Counting.Drop(event.Drop);
      return;
    }
    if (event.Kind == TKind::Alive) return;
    if (event.Kind == TKind::Opened) {
      // Ready goes out before the game hears of the session, so it precedes all the game sends.
      publish(MasterSubject, event.Send);
      Counting.Out(event.Send.size());
      Counting.Opened();
      // The copy that is posted carries no envelope.
      event.Send.clear();
    }
    Post([event = std::move(event)](TArInternetClientSocket& owner) { owner.Handle(event); });
  }

  void Link(bool up) {
    const std::lock_guard lock(Mutex);
    if (Context == nullptr) return;
    Post([up](TArInternetClientSocket& owner) { owner.LinkChanged(up); });
  }
};

TArInternetClientSocket::TArInternetClientSocket(TArInternetSettings settings)
    : FSettings(std::move(settings)),
      FShared(std::make_shared<TShared>()),
      FContext(new QObject),
      FTick(new QTimer(FContext.get())),
      FDeadline(new QTimer(FContext.get())) {
  // With no readable secret, FIdentity stays empty and every Open fails with Other.
  if (const auto key = SecretKeyOf(FSettings.Secret)) FIdentity = TArKeyPair::Of(*key);
  FShared->Owner = this;
  FShared->Alive = FAlive;
  QObject::connect(FTick, &QTimer::timeout, FContext.get(), [this] { Tick(); });
  FDeadline->setSingleShot(true);
  QObject::connect(FDeadline, &QTimer::timeout, FContext.get(), [this] {
    if (FPhase != TPhase::Closed && OnDeadline) OnDeadline();
  });
  FBuffer.OnClear = [this] {
    if (OnClearString) OnClearString();
  };
  FBuffer.OnMessage = [this](std::string_view text) {
    FShared->Counting.MessageIn();
    // Each whole message from the buffer is counted and converted from the wire code page.
    if (OnReadString) OnReadString(FromWire(text));
  };
}

TArInternetClientSocket::~TArInternetClientSocket() { Release(); }

void TArInternetClientSocket::Open(const std::string& address, int) {
  // Release runs first, so nothing from a previous attempt survives.
  Release();
  FPhase = TPhase::Connecting;
  const auto code = ParseGameCode(address);
  if (!code) {
    Failed(TAcgSocketError::HostNotFound);
    return;
  }
  FProblem = SettingsProblem(FSettings);
  if (!FProblem.empty() || !FIdentity) {
    Failed(TAcgSocketError::Other);
    return;
  }
  FCode = *code;
  auto guest = std::make_unique<TArGuestSession>(*FIdentity, FCode);
  const std::string subject = ClientSubject(FCode, guest->Token());
  {
    // Set before the link starts, so the link's first messages already find the session and the
    // context.
    const std::lock_guard lock(FShared->Mutex);
    FShared->Guest = std::move(guest);
    FShared->Context = FContext.get();
    FShared->Attempt = FAttempt;
    FShared->MasterSubject = MasterSubject(FCode);
  }
  std::weak_ptr<TShared> shared = FShared;
  TArNatsLink::THandlers handlers;
  // The handlers hold TShared only weakly, so a callback after the socket is gone does nothing.
  handlers.Message = [shared](std::string_view data, const TArPublish& publish) {
    if (const auto held = shared.lock()) held->Receive(data, publish);
  };
  handlers.Link = [shared](bool up) {
    if (const auto held = shared.lock()) held->Link(up);
  };
  // In the background: Open returns at once, and libnats keeps trying the list.
  FLink = TArNatsLink::Start(FSettings, subject, std::move(handlers), true, FProblem);
  if (!FLink) {
    Failed(TAcgSocketError::Other);
    return;
  }
  SendHello(true);
  FTick->start(TickMs(FSettings));
  const std::weak_ptr<bool> alive = FAlive;
  // Only a Connecting attempt times out here; once Returning, GiveUpMs bounds the wait instead.
  QTimer::singleShot(FSettings.ConnectTimeoutMs, FContext.get(), [this, alive, attempt = FAttempt] {
    if (alive.expired() || attempt != FAttempt || FPhase != TPhase::Connecting) return;
    Failed(TAcgSocketError::TimedOut);
  });
}

void TArInternetClientSocket::Close() {
  if (FPhase == TPhase::Connected) {
    std::optional<std::string> goodbye;
    {
      const std::lock_guard lock(FShared->Mutex);
      goodbye = FShared->Guest->End(TArFarewell::Closed);
    }
    // The goodbye is sent before Release drops the link.
    if (goodbye) Publish(*goodbye);
  }
  Release();
}

bool TArInternetClientSocket::Active() const { return FPhase != TPhase::Closed; }

void TArInternetClientSocket::SendText(std::string_view text) {
  if (text.empty()) return;
  if (FPhase != TPhase::Connected) {
    // Text given while not connected is counted and lost.
    FShared->Counting.Unsent();
    return;
  }
  FShared->Counting.MessageOut();
  const std::string wire = ToWire(text);
  std::vector<std::string> envelopes;
  {
    const std::lock_guard lock(FShared->Mutex);
    const std::int64_t now = RelayNowMs();
    // The wire text is cut into payloads of MaxPayloadBytes, which is 16341 bytes: 40000 wire
    // bytes make envelopes of 16341, 16341 and 7318. A failed seal stops the rest, and publishing
    // waits until the lock is free.
    for (std::size_t at = 0; at < wire.size(); at += MaxPayloadBytes) {
      const std::string_view chunk = std::string_view(wire).substr(at, MaxPayloadBytes);
      auto sealed = FShared->Guest->Seal(TArPacket::Text, chunk, now);
      if (!sealed) break;
      envelopes.push_back(std::move(*sealed));
    }
  }
  for (const std::string& envelope : envelopes) Publish(envelope);
}

void TArInternetClientSocket::SetDeadline(int milliseconds) {
  // A zero or negative time, or a closed socket, stops the deadline.
  if (milliseconds > 0 && FPhase != TPhase::Closed)
    FDeadline->start(milliseconds);
  else
    FDeadline->stop();
}

TArRelayCounters TArInternetClientSocket::Counters() const {
  TArRelayCounters counters = FShared->Counting.Read();
  if (FLink) counters.Overrun = static_cast<std::uint64_t>(FLink->Overrun());
  return counters;
}

std::string TArInternetClientSocket::PublicKey() const {
  return FIdentity ? KeyHex(FIdentity->Public) : std::string();
}

void TArInternetClientSocket::Handle(const TArGuestEvent& event) {
  using TKind = TArGuestEvent::TKind;
  switch (event.Kind) {
    case TKind::Opened:
      if (FPhase != TPhase::Connecting && FPhase != TPhase::Returning) return;
      FPhase = TPhase::Connected;
      FReturningSince = 0;
      // Half a message of the last session never gets its end.
      FBuffer.Reset();
      if (OnConnect) OnConnect();
      return;
    case TKind::Text: {
      if (FPhase != TPhase::Connected) return;
      const std::weak_ptr<bool> alive = FAlive;
      const std::uint64_t attempt = FAttempt;
      // Append can call back into the game, which may close or reopen this socket, so alive and
      // attempt are read first and checked after; a false return ends the session only if this
      // attempt still stands.
      if (FBuffer.Append(event.Text)) return;
      if (alive.expired() || attempt != FAttempt) return;
      // A megabyte without the end of a message: whatever sends it is not a master.
      Release();
      if (OnDisconnect) OnDisconnect();
      return;
    }
    case TKind::Closed:
      Release();
      if (OnDisconnect) OnDisconnect();
      return;
    case TKind::Again: StartAgain(); return;
    case TKind::Alive:
    case TKind::Dropped: return;
  }
}

void TArInternetClientSocket::LinkChanged(bool up) {
  if (!up) {
    // Whatever the master sent meanwhile is lost with the server: a new session resends it all.
    if (FPhase == TPhase::Connected) StartAgain();
    return;
  }
  // The same hello again, not a new one, once the link is back.
  if (FPhase == TPhase::Connecting || FPhase == TPhase::Returning) SendHello(false);
}

void TArInternetClientSocket::Tick() {
  const std::int64_t now = RelayNowMs();
  if (FPhase == TPhase::Connected) {
    std::optional<std::string> beat;
    bool silent = false;
    {
      const std::lock_guard lock(FShared->Mutex);
      const TArGuestSession& guest = *FShared->Guest;
      // Silence past SilenceLimitMs starts a new session; otherwise a heartbeat goes out once
      // nothing has been sent for HeartbeatMs. Publishing waits until the lock is released.
      silent = now - guest.LastHeard() > FSettings.SilenceLimitMs;
      if (!silent && now - guest.LastSent() >= FSettings.HeartbeatMs)
        beat = FShared->Guest->Seal(TArPacket::Heartbeat, {}, now);
    }
    if (silent) StartAgain();
    if (beat) Publish(*beat);
    return;
  }
  // Returning for longer than GiveUpMs ends the socket for good.
  if (FPhase == TPhase::Returning && now - FReturningSince > FSettings.GiveUpMs) {
    Release();
    if (OnDisconnect) OnDisconnect();
    return;
  }
  // While Connecting or Returning, the same hello goes out again at the hello pace.
  if (now - FLastHello >= HelloEveryMs(FSettings)) SendHello(false);
}

void TArInternetClientSocket::StartAgain() {
  std::optional<std::string> goodbye;
  {
    const std::lock_guard lock(FShared->Mutex);
    // The master frees the old connection at once if it still hears this one.
    goodbye = FShared->Guest->End(TArFarewell::Again);
  }
  if (goodbye) Publish(*goodbye);
  FPhase = TPhase::Returning;
  FBuffer.Reset();
  // Kept from the first break, so repeated restarts do not extend the give-up time.
  if (FReturningSince == 0) FReturningSince = RelayNowMs();
  // A fresh hello from NewHello, for the new session.
  SendHello(true);
}

void TArInternetClientSocket::SendHello(bool fresh) {
  std::string hello;
  {
    const std::lock_guard lock(FShared->Mutex);
    hello = fresh ? FShared->Guest->NewHello() : FShared->Guest->Hello();
  }
  // Tick spaces further hellos from this time.
  FLastHello = RelayNowMs();
  Publish(hello);
}

void TArInternetClientSocket::Publish(const std::string& envelope) {
  if (!FLink) return;
  FLink->Publish(FShared->MasterSubject, envelope);
  // Counted only when a link exists to send the envelope.
  FShared->Counting.Out(envelope.size());
}

void TArInternetClientSocket::Failed(TAcgSocketError error) {
  Release();
  // Raised from the event loop, so that Open has returned before its caller hears of a failure.
  const std::weak_ptr<bool> alive = FAlive;
  // The attempt is read after Release has bumped it, so a later Open or Close cancels this report.
  QTimer::singleShot(0, FContext.get(), [this, alive, error, attempt = FAttempt] {
    if (alive.expired() || attempt != FAttempt) return;
    if (OnError) OnError(error);
  });
}

void TArInternetClientSocket::Release() {
  // Makes every posted task, timer lambda and failure report of this attempt stale.
  ++FAttempt;
  FPhase = TPhase::Closed;
  FReturningSince = 0;
  FTick->stop();
  FDeadline->stop();
  FBuffer.Reset();
  {
    const std::lock_guard lock(FShared->Mutex);
    // Cleared before the link goes, so a libnats callback arriving meanwhile posts nothing.
    FShared->Context = nullptr;
  }
  // Sends a goodbye still queued before it lets go of the connection.
  FLink.reset();
  const std::lock_guard lock(FShared->Mutex);
  // The session goes last, after the link has made its final sends.
  FShared->Guest.reset();
}

}  // namespace zelvar
