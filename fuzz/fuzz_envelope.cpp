// The master's side of the Internet relay fed a script: bytes of any kind on the master's
// subject, two players' handshakes and sealed texts of any bytes (their greetings and joins
// among them), envelopes altered, replayed or sealed for another session, players coming back
// with new sessions, and time passing. Every session event reaches a master table as the socket
// raises it. A spoiled envelope that opens, or a text that arrives changed, is a breach; so is a
// broken invariant of the table.
#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/uAcgCodePage.h"
#include "core/uAcgPairs.h"
#include "fuzz/uFuzzTable.h"
#include "internet/uArSessions.h"

namespace zelvar::fuzz {
namespace {

// libsodium's random bytes from a seed that every input starts again, so that an input replays
// alike: the ephemeral keys, and so every envelope, come out the same each time.
std::uint64_t RandomCalls = 0;
void DeterministicBytes(void* buffer, std::size_t size) {
  std::array<unsigned char, randombytes_SEEDBYTES> seed{};
  for (std::size_t i = 0; i < 8; ++i) seed[i] = static_cast<unsigned char>(RandomCalls >> (8 * i));
  ++RandomCalls;
  randombytes_buf_deterministic(buffer, size, seed.data());
}
std::uint32_t DeterministicRandom() {
  std::uint32_t value = 0;
  DeterministicBytes(&value, sizeof value);
  return value;
}
const char* DeterministicName() { return "zelvar fuzz"; }
randombytes_implementation Deterministic{DeterministicName, DeterministicRandom, nullptr,
                                         nullptr,           DeterministicBytes,  nullptr};

TArKeyPair FixedKeys(char digit) { return TArKeyPair::Of(*KeyFromHex(std::string(64, digit))); }

// A few steps of the table's own play at a time: enough to deal and wait for a seat, while the
// envelopes, not the game's play, take most of each input.
constexpr int StepsPerPause = 8;
constexpr int HeartbeatMs = 100;
constexpr int SilenceMs = 1000;

class TEnvelopeScript {
 public:
  explicit TEnvelopeScript(TFuzzInput& input) : FInput(input) {}

  void Start() {
    TAcgManager& m = FTable.Manager;
    m.SetStateConnection(scNetwork);
    m.SetTypeConnection(tcMaster);
    if (!m.IsMaster()) Breach("the master did not open");
    FTable.SetVariant(static_cast<TFuzzVariant>(FInput.Byte() % 5), 1);
    m.StartMatch();
    Settle(StepsPerPause);
  }

  void Next() {
    const int op = FInput.Byte();
    TPlayer& player = FPlayers[op / 16 % 2];
    switch (op % 10) {
      case 0: Deliver(FInput.Text(FInput.Byte() + 256 * (FInput.Byte() % 4))); break;
      case 1: Hello(player, true); break;
      case 2: Hello(player, false); break;
      case 3: Say(player, std::string(FInput.Text(FInput.Byte()))); break;
      case 4: Spoil(player); break;
      case 5: Replay(); break;
      case 6: Pass(FInput.Byte() * 20); break;
      case 7: Tell(player, std::string(FInput.Text(FInput.Byte()))); break;
      case 8: player.Guest.Receive(FInput.Text(FInput.Byte()), FNow); break;
      default: Join(player); break;
    }
    // The table's own play is another target's work: it moves on only as time passes.
    Settle(0);
  }

 private:
  struct TPlayer {
    explicit TPlayer(char digit) : Guest(FixedKeys(digit), GameCodeOf(FixedKeys('7').Public)) {}
    TArGuestSession Guest;
    int Session = 0;
    std::string LastSealed;
  };

  TFuzzServer& Server() { return *FTable.Host.Server; }

  TPlayer* PlayerOf(const std::string& token) {
    for (TPlayer& player : FPlayers) {
      if (player.Guest.Token() == token) return &player;
    }
    return nullptr;
  }

  // To the master's subject; what the master answers goes to the player it is for.
  TArHostEvent Deliver(std::string_view envelope) {
    TArHostEvent event = FHost.Receive(envelope, FNow);
    using TKind = TArHostEvent::TKind;
    if (event.Send) Answer(*event.Send);
    FTouched = FTouched || (event.Kind != TKind::Dropped && event.Kind != TKind::Answer);
    switch (event.Kind) {
      case TKind::Opened:
        if (event.Replaced != 0) Server().OnClientDisconnect(event.Replaced);
        for (TPlayer& player : FPlayers) {
          if (player.Session == event.Replaced) player.Session = 0;
        }
        Server().OnClientConnect(event.Session);
        break;
      case TKind::Text:
        FHost.Handled(event.Session);
        Server().OnClientRead(event.Session, FromWire(event.Text));
        break;
      case TKind::Closed: Server().OnClientDisconnect(event.Session); break;
      case TKind::Alive:
      case TKind::Dropped:
      case TKind::Answer: break;
    }
    return event;
  }

  void Answer(const TArOutgoing& outgoing) {
    TPlayer* player = PlayerOf(outgoing.Token);
    if (player == nullptr) return;
    const TArGuestEvent event = player->Guest.Receive(outgoing.Envelope, FNow);
    if (event.Kind != TArGuestEvent::TKind::Opened) return;
    const TArHostEvent opened = Deliver(event.Send);
    if (opened.Kind == TArHostEvent::TKind::Opened) player->Session = opened.Session;
  }

  // A new hello, or the last one again.
  void Hello(TPlayer& player, bool fresh) {
    const std::string hello =
        fresh || player.Guest.Hello().empty() ? player.Guest.NewHello() : player.Guest.Hello();
    Deliver(hello);
  }

  // A text of the player's, which must reach the game as it was sealed or not at all.
  void Say(TPlayer& player, const std::string& text) {
    const auto sealed = player.Guest.Seal(TArPacket::Text, text, FNow);
    if (!sealed) return;
    player.LastSealed = *sealed;
    const TArHostEvent event = Deliver(*sealed);
    if (event.Kind == TArHostEvent::TKind::Text && event.Text != text)
      Breach("a text arrived changed");
    if (event.Kind == TArHostEvent::TKind::Text || event.Kind == TArHostEvent::TKind::Alive)
      FDelivered.push_back(*sealed);
  }

  // The greeting and the join, as the game sends them.
  void Join(TPlayer& player) {
    const char digit = "134"[FInput.Byte() % 3];
    Say(player, MakePair(keys::Greeting, keys::Yes));
    const std::string password = WirePassword(FTable.Manager.Network.Password());
    Say(player, MakePair(keys::Join, password + std::string(keys::JoinSeatMark) + digit));
  }

  void Spoil(TPlayer& player) {
    if (player.LastSealed.empty()) return;
    std::string spoiled = player.LastSealed;
    const std::size_t at = FInput.Byte() % spoiled.size();
    const auto flip = static_cast<char>(FInput.Byte() | 1);
    spoiled[at] = static_cast<char>(spoiled[at] ^ flip);
    // A spoiled hello may still be answered; nothing spoiled may open.
    const TArHostEvent event = Deliver(spoiled);
    if (event.Kind != TArHostEvent::TKind::Dropped && event.Kind != TArHostEvent::TKind::Answer)
      Breach("a spoiled envelope opened");
  }

  void Replay() {
    if (FDelivered.empty()) return;
    const TArHostEvent event = Deliver(FDelivered[FInput.Byte() % FDelivered.size()]);
    if (event.Kind != TArHostEvent::TKind::Dropped) Breach("a replayed envelope opened");
  }

  // The master's text to a player, which must arrive as it was sealed.
  void Tell(TPlayer& player, const std::string& text) {
    if (player.Session == 0) return;
    const auto sealed = FHost.Seal(player.Session, TArPacket::Text, text, FNow);
    if (!sealed) return;
    const TArGuestEvent event = player.Guest.Receive(sealed->Envelope, FNow);
    if (event.Kind == TArGuestEvent::TKind::Text && event.Text != text)
      Breach("a text of the master's arrived changed");
  }

  void Pass(int milliseconds) {
    FNow += milliseconds;
    FTable.RunSteps(milliseconds / 100 % StepsPerPause);
    FTouched = true;
    const TArHostTick tick = FHost.Tick(FNow, HeartbeatMs, SilenceMs);
    for (const TArOutgoing& outgoing : tick.Send) Answer(outgoing);
    for (const int session : tick.Silent) Server().OnClientDisconnect(session);
  }

  // The connections the master closed are told goodbye and report closed; pauses run out. The
  // invariants are checked whenever something reached the table (most envelopes never do).
  void Settle(int steps) {
    while (!Server().Dropped.empty()) {
      const TAcgConnection gone = Server().Dropped.back();
      Server().Dropped.pop_back();
      if (const auto goodbye = FHost.End(gone, TArFarewell::Closed, FNow)) Answer(*goodbye);
      Server().OnClientDisconnect(gone);
    }
    if (FTouched) CheckInvariants(FTable.Manager);
    FTouched = false;
    FTable.RunSteps(steps);
  }

  TFuzzInput& FInput;
  TFuzzTable FTable;
  std::int64_t FNow = 1000;
  TArHostSessions FHost{FixedKeys('7')};
  std::array<TPlayer, 2> FPlayers{TPlayer('a'), TPlayer('b')};
  std::vector<std::string> FDelivered;
  bool FTouched = true;
};

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  randombytes_set_implementation(&zelvar::fuzz::Deterministic);
  zelvar::EnsureSodium();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zelvar::fuzz::RandomCalls = 0;
  zelvar::fuzz::TFuzzInput input(data, size);
  zelvar::fuzz::TEnvelopeScript script(input);
  script.Start();
  while (!input.Empty()) script.Next();
  return 0;
}
