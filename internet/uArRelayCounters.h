// What an Internet socket has seen: envelopes dropped by reason, and what went in and out. The
// simulator and the tests read them; a drop is never printed.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "internet/uArEnvelope.h"

namespace zelvar {

struct TArRelayCounters {
  std::array<std::uint64_t, DropKinds> Dropped{};
  std::uint64_t EnvelopesIn = 0;
  std::uint64_t EnvelopesOut = 0;
  std::uint64_t BytesIn = 0;  // envelopes, as the relay carries them
  std::uint64_t BytesOut = 0;
  std::uint64_t MessagesIn = 0;   // texts handed to the game
  std::uint64_t MessagesOut = 0;  // texts the game sent
  std::uint64_t Unsent = 0;       // texts the game sent while no session was open
  std::uint64_t Sessions = 0;     // sessions opened
  std::uint64_t Overrun = 0;      // envelopes libnats dropped because the socket fell behind

  std::uint64_t DroppedFor(TArDrop why) const { return Dropped[static_cast<std::size_t>(why)]; }
  std::uint64_t AllDropped() const {
    std::uint64_t all = 0;
    for (const auto count : Dropped) all += count;
    return all;
  }
};

// The counters as the libnats threads and the event loop both add to them.
class TArCounting {
 public:
  void Drop(TArDrop why) { Add(FDropped[static_cast<std::size_t>(why)]); }
  void In(std::size_t bytes) {
    Add(FEnvelopesIn);
    Add(FBytesIn, bytes);
  }
  void Out(std::size_t bytes) {
    Add(FEnvelopesOut);
    Add(FBytesOut, bytes);
  }
  void MessageIn() { Add(FMessagesIn); }
  void MessageOut() { Add(FMessagesOut); }
  void Unsent() { Add(FUnsent); }
  void Opened() { Add(FSessions); }

  TArRelayCounters Read() const {
    TArRelayCounters c;
    for (std::size_t i = 0; i < DropKinds; ++i) c.Dropped[i] = FDropped[i].load();
    c.EnvelopesIn = FEnvelopesIn.load();
    c.EnvelopesOut = FEnvelopesOut.load();
    c.BytesIn = FBytesIn.load();
    c.BytesOut = FBytesOut.load();
    c.MessagesIn = FMessagesIn.load();
    c.MessagesOut = FMessagesOut.load();
    c.Unsent = FUnsent.load();
    c.Sessions = FSessions.load();
    return c;
  }

 private:
  using TCount = std::atomic<std::uint64_t>;
  static void Add(TCount& count, std::uint64_t by = 1) {
    count.fetch_add(by, std::memory_order_relaxed);
  }

  std::array<TCount, DropKinds> FDropped{};
  TCount FEnvelopesIn{0}, FEnvelopesOut{0}, FBytesIn{0}, FBytesOut{0};
  TCount FMessagesIn{0}, FMessagesOut{0}, FUnsent{0}, FSessions{0};
};

}  // namespace zelvar
