/*
 * Runs several simulated games at once over a real relay and measures them. TTimedServer and
 * TTimedClient forward every call and callback to the Internet sockets, and record, by player key,
 * when the master sent each message and when the player read it. TLatencies pairs those two
 * moments by a hash of the text. PlayInternet builds the tables, shifts each socket's starting
 * point in the server list, drives every table from one event loop until none steps, and sums the
 * results and relay counters. PrintInternet writes them as one line.
 */
#include "sim/uSimInternet.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "internet/uArInternetClientSocket.h"
#include "internet/uArInternetLoopback.h"
#include "internet/uArInternetServerSocket.h"
#include "internet/uArInternetSettings.h"
#include "protocol/uAcgCodePage.h"
#include "sim/uSimLan.h"

namespace zelvar::sim {

namespace {

using TClock = std::chrono::steady_clock;

// The messages each remote player has coming, by its key, with the moment the master sent
// them: a player's socket finds its message there when it reads it.
struct TLatencies {
  // Coming holds, per player key, the (fingerprint, send time) pairs in send order; Ms collects
  // every latency measured.
  std::map<std::string, std::deque<std::pair<std::size_t, TClock::time_point>>> Coming;
  std::vector<double> Ms;

  static std::size_t Fingerprint(std::string_view text) {
    // Hashing the wire form compares sent and read text on the same bytes; equal texts share a
    // fingerprint, so a read matches the earliest pending one.
    return std::hash<std::string>()(ToWire(text));
  }

  void Sent(const std::string& key, std::string_view text) {
    const auto now = TClock::now();
    std::size_t at = 0;
    // Only messages ended by the delimiter are recorded: "a<D>b<D>" gives two entries, and text
    // after the last delimiter none.
    for (std::size_t end; (end = text.find(MessageDelimiter, at)) != std::string_view::npos;
         at = end + MessageDelimiter.size()) {
      Coming[key].emplace_back(Fingerprint(text.substr(at, end - at)), now);
    }
  }

  // Messages the clear marker threw away are passed over.
  void Read(const std::string& key, std::string_view text) {
    auto& coming = Coming[key];
    const std::size_t fingerprint = Fingerprint(text);
    const auto found = std::find_if(coming.begin(), coming.end(), [fingerprint](const auto& m) {
      return m.first == fingerprint;
    });
    // A read with no matching send adds no sample.
    if (found == coming.end()) return;
    Ms.push_back(std::chrono::duration<double, std::milli>(TClock::now() - found->second).count());
    // Entries before the match were never read, so they are erased with it and cannot be matched
    // by a later read.
    coming.erase(coming.begin(), found + 1);
  }
};

// The master's socket, noting when each message leaves.
class TTimedServer final : public TAcgServerSocket {
 public:
  TTimedServer(std::unique_ptr<TArInternetServerSocket> inner, TLatencies& latencies)
      : FInner(std::move(inner)), FLatencies(latencies) {
    // Each inner callback calls this wrapper's own, which the table sets after the wrapper is
    // built.
    FInner->OnClientConnect = [this](TAcgConnection c) {
      if (OnClientConnect) OnClientConnect(c);
    };
    FInner->OnClientDisconnect = [this](TAcgConnection c) {
      if (OnClientDisconnect) OnClientDisconnect(c);
    };
    FInner->OnClientRead = [this](TAcgConnection c, std::string_view text) {
      if (OnClientRead) OnClientRead(c, text);
    };
    FInner->OnDeadline = [this](TAcgConnection c) {
      if (OnDeadline) OnDeadline(c);
    };
  }
  bool Open(int port) override { return FInner->Open(port); }
  void Close() override { FInner->Close(); }
  bool Active() const override { return FInner->Active(); }
  void SendText(TAcgConnection connection, std::string_view text) override {
    // Recorded before sending so the send time comes first; an unknown connection gets an empty
    // key from PeerKey.
    FLatencies.Sent(FInner->PeerKey(connection), text);
    FInner->SendText(connection, text);
  }
  void Disconnect(TAcgConnection connection) override { FInner->Disconnect(connection); }
  std::string LocalAddress() const override { return FInner->LocalAddress(); }
  void SetDeadline(TAcgConnection connection, int ms) override {
    FInner->SetDeadline(connection, ms);
  }
  std::string PeerKey(TAcgConnection connection) const override {
    return FInner->PeerKey(connection);
  }
  const TArInternetServerSocket& Inner() const { return *FInner; }

 private:
  std::unique_ptr<TArInternetServerSocket> FInner;
  TLatencies& FLatencies;
};

// A remote player's socket, noting when each message arrives.
class TTimedClient final : public TAcgClientSocket {
 public:
  TTimedClient(std::unique_ptr<TArInternetClientSocket> inner, TLatencies& latencies)
      : FInner(std::move(inner)), FKey(FInner->PublicKey()), FLatencies(latencies) {
    FInner->OnConnect = [this] {
      if (OnConnect) OnConnect();
    };
    FInner->OnDisconnect = [this] {
      if (OnDisconnect) OnDisconnect();
    };
    FInner->OnError = [this](TAcgSocketError error) {
      if (OnError) OnError(error);
    };
    FInner->OnReadString = [this](std::string_view text) {
      // Noted before the game's handler runs, so the game's own handling time is not part of the
      // latency.
      FLatencies.Read(FKey, text);
      if (OnReadString) OnReadString(text);
    };
    FInner->OnClearString = [this] {
      if (OnClearString) OnClearString();
    };
    FInner->OnDeadline = [this] {
      if (OnDeadline) OnDeadline();
    };
  }
  void Open(const std::string& address, int port) override { FInner->Open(address, port); }
  void Close() override { FInner->Close(); }
  bool Active() const override { return FInner->Active(); }
  void SendText(std::string_view text) override { FInner->SendText(text); }
  void SetDeadline(int ms) override { FInner->SetDeadline(ms); }
  const TArInternetClientSocket& Inner() const { return *FInner; }

 private:
  std::unique_ptr<TArInternetClientSocket> FInner;
  std::string FKey;
  TLatencies& FLatencies;
};

// One game: its table, and the sockets it made, to read their counters.
struct TGame {
  // Non-owning pointers, kept to read the counters after the run.
  std::vector<TTimedServer*> Masters;
  std::vector<TTimedClient*> Players;
  std::unique_ptr<TSimLan> Lan;
};

// With servers A, B, C and by 4 the list is B, C, A, so sockets do not all try the same server
// first.
std::vector<std::string> Turned(const std::vector<std::string>& servers, std::size_t by) {
  std::vector<std::string> turned;
  for (std::size_t k = 0; k < servers.size(); ++k)
    turned.push_back(servers[(k + by) % servers.size()]);
  return turned;
}

TArInternetSettings Settings(const std::vector<std::string>& servers) {
  // A default-constructed settings object supplies the default heartbeat and silence limits.
  return InternetSettings(servers, TArInternetSettings{}.HeartbeatMs,
                          TArInternetSettings{}.SilenceLimitMs);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  // The index is truncated: with 5 values, share 0.5 gives 2, share 0.99 gives 3 and share 1.0
  // gives 4, the maximum. nth_element works on the copy passed in.
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}

}  // namespace

TSimInternetResult PlayInternet(const TSimOptions& options, const std::vector<std::string>& servers,
                                int games) {
  TLatencies latencies;
  std::ostringstream quiet;
  // Sized once up front, because the factories capture references to its elements and a
  // reallocation would leave them dangling.
  std::vector<TGame> tables(static_cast<std::size_t>(games));
  std::size_t turn = 0;
  for (TGame& game : tables) {
    // The master takes the list turned by turn, and its three clients the lists turned by turn + 1
    // to turn + 3.
    TSimLanSockets inner =
        InternetSockets(Settings(Turned(servers, turn)),
                        {Settings(Turned(servers, turn + 1)), Settings(Turned(servers, turn + 2)),
                         Settings(Turned(servers, turn + 3))});
    // The next game starts four positions further on, one per socket.
    turn += 4;
    TSimLanSockets sockets;
    sockets.Address = inner.Address;
    sockets.Server = [&game, &latencies, make = inner.Server] {
      std::unique_ptr<TArInternetServerSocket> socket(
          static_cast<TArInternetServerSocket*>(make().release()));
      auto timed = std::make_unique<TTimedServer>(std::move(socket), latencies);
      game.Masters.push_back(timed.get());
      return std::unique_ptr<TAcgServerSocket>(std::move(timed));
    };
    sockets.Client = [&game, &latencies, make = inner.Client] {
      std::unique_ptr<TArInternetClientSocket> socket(
          static_cast<TArInternetClientSocket*>(make().release()));
      auto timed = std::make_unique<TTimedClient>(std::move(socket), latencies);
      game.Players.push_back(timed.get());
      return std::unique_ptr<TAcgClientSocket>(std::move(timed));
    };
    game.Lan = std::make_unique<TSimLan>(
        options, 3, std::move(sockets),
        options.Trace ? static_cast<std::ostream&>(std::cout) : static_cast<std::ostream&>(quiet));
    game.Lan->Connect(0);
    game.Lan->PlayMatches(options.Matches);
  }
  const auto start = TClock::now();
  RunEventLoop([&] {
    bool going = false;
    // Step is called before the ||, so every table steps each round even after one has reported
    // that it is still going.
    for (TGame& game : tables) going = game.Lan->Step() || going;
    return going;
  });
  TSimInternetResult result;
  // Only the event-loop run is timed, not the setup.
  result.Seconds = std::chrono::duration<double>(TClock::now() - start).count();
  for (const TGame& game : tables) {
    const TSimResult& r = game.Lan->Result();
    result.Games.Matches += r.Matches;
    result.Deals += r.Deals;
    for (std::size_t seat = 0; seat < r.Wins.size(); ++seat)
      result.Games.Wins[seat] += r.Wins[seat];
    for (const TTimedServer* master : game.Masters) {
      const TArRelayCounters c = master->Inner().Counters();
      // Texts, envelopes and bytes are counted at the masters only, since each message passes
      // through one of them; drops are summed from both sides.
      result.Texts += c.MessagesIn + c.MessagesOut;
      result.Envelopes += c.EnvelopesIn + c.EnvelopesOut;
      result.Bytes += c.BytesIn + c.BytesOut;
      result.Dropped += c.AllDropped();
    }
    for (const TTimedClient* player : game.Players) {
      const TArRelayCounters c = player->Inner().Counters();
      result.Dropped += c.AllDropped();
      // Sessions after a player's first are returns: 3 sessions count 2, and 0 counts 0 instead of
      // wrapping around.
      result.Returns += c.Sessions > 0 ? c.Sessions - 1 : 0;
    }
  }
  result.LatencyMs = std::move(latencies.Ms);
  return result;
}

void PrintInternet(std::ostream& out, const TSimInternetResult& r) {
  // At least 1, so the per-deal figures do not divide by zero when no deal was played.
  const double deals = std::max(1, r.Deals);
  char line[512];
  std::snprintf(line, sizeof line,
                "internet matches %d deals %d seconds %.3f latency-ms p50 %.2f p99 %.2f max %.2f "
                "samples %zu per-deal texts %.0f envelopes %.0f bytes %.0f dropped %llu returns "
                "%llu\n",
                r.Games.Matches, r.Deals, r.Seconds, Percentile(r.LatencyMs, 0.5),
                Percentile(r.LatencyMs, 0.99), Percentile(r.LatencyMs, 1.0), r.LatencyMs.size(),
                static_cast<double>(r.Texts) / deals, static_cast<double>(r.Envelopes) / deals,
                static_cast<double>(r.Bytes) / deals, static_cast<unsigned long long>(r.Dropped),
                static_cast<unsigned long long>(r.Returns));
  out << line;
}

std::vector<std::string> InternetServers(std::string_view setting) { return ServerList(setting); }

}  // namespace zelvar::sim
