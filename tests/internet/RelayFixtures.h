// What the relay tests share: short time limits, a pump of the event loop that fails a test when
// the network stalls, and a listener on every subject of the relay.
#pragma once

#include <gtest/gtest.h>
#include <nats/nats.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "internet/uArInternetLoopback.h"
#include "internet/uArInternetServerSocket.h"
#include "sim/uSimLan.h"

namespace zelvar::test {

// Short enough that a drop heals within a test, long enough for a loaded machine.
inline constexpr int HeartbeatMs = 100;
inline constexpr int SilenceLimitMs = 2000;

inline TArInternetSettings RelaySettings(std::vector<std::string> servers) {
  TArInternetSettings settings =
      sim::InternetSettings(std::move(servers), HeartbeatMs, SilenceLimitMs);
  settings.GiveUpMs = 15000;
  settings.ConnectTimeoutMs = 3000;
  settings.ReconnectWaitMs = 100;
  return settings;
}

inline sim::TSimOptions Options(sim::TSimGame game) {
  sim::TSimOptions options;
  options.Game = game;
  options.NilGuids = true;
  return options;
}

// Runs the event loop until done answers true, failing the test if nothing comes of it.
inline void PumpUntil(const std::function<bool()>& done, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the relay stalled";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

inline void PumpFor(std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  PumpUntil([until] { return std::chrono::steady_clock::now() > until; });
}

inline void StepUntil(sim::TSimLan& lan, const std::function<bool()>& done) {
  PumpUntil([&] { return done() || !lan.Step(); }, 120);
}
inline void StepToTheEnd(sim::TSimLan& lan) {
  StepUntil(lan, [] { return false; });
}

// The master's sockets as made for the table, so that a test can read their counters.
inline sim::TSimLanSockets Watched(sim::TSimLanSockets sockets, TArInternetServerSocket*& made) {
  sockets.Server = [inner = sockets.Server, &made] {
    auto socket = inner();
    made = static_cast<TArInternetServerSocket*>(socket.get());
    return socket;
  };
  return sockets;
}

// Hears everything published on the relay, as anybody connected to it could.
class TRelayListener {
 public:
  explicit TRelayListener(const std::string& url, const char* subject = ">") {
    natsConnection_ConnectTo(&FConnection, url.c_str());
    natsConnection_Subscribe(&FSubscription, FConnection, subject, &TRelayListener::Heard, this);
    natsSubscription_SetOnCompleteCB(FSubscription, &TRelayListener::Done, this);
    natsConnection_Flush(FConnection);
  }
  // Waits for the last call of the handler before the listener goes.
  ~TRelayListener() {
    natsSubscription_Unsubscribe(FSubscription);
    {
      std::unique_lock lock(FMutex);
      FDoneSignal.wait_for(lock, std::chrono::seconds(5), [this] { return FDone; });
    }
    natsSubscription_Destroy(FSubscription);
    natsConnection_Destroy(FConnection);
  }
  TRelayListener(const TRelayListener&) = delete;
  TRelayListener& operator=(const TRelayListener&) = delete;

  std::vector<std::string> Payloads() const {
    const std::lock_guard lock(FMutex);
    return FPayloads;
  }
  natsConnection* Connection() const { return FConnection; }

 private:
  static void Heard(natsConnection*, natsSubscription*, natsMsg* message, void* self) {
    auto* listener = static_cast<TRelayListener*>(self);
    const std::lock_guard lock(listener->FMutex);
    listener->FPayloads.emplace_back(natsMsg_GetData(message),
                                     static_cast<std::size_t>(natsMsg_GetDataLength(message)));
    natsMsg_Destroy(message);
  }
  static void Done(void* self) {
    auto* listener = static_cast<TRelayListener*>(self);
    const std::lock_guard lock(listener->FMutex);
    listener->FDone = true;
    listener->FDoneSignal.notify_all();
  }

  natsConnection* FConnection = nullptr;
  natsSubscription* FSubscription = nullptr;
  mutable std::mutex FMutex;
  std::condition_variable FDoneSignal;
  bool FDone = false;
  std::vector<std::string> FPayloads;
};

}  // namespace zelvar::test
