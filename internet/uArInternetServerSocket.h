// The master's socket over the Internet relay: it subscribes to its game code's subject and
// serves the clients that complete the handshake there. The game sees it as it sees the LAN
// socket: a connection per client session, whole texts in UTF-8, deadlines on the event loop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/uAcgSockets.h"
#include "internet/uArInternetSettings.h"
#include "internet/uArRelayCounters.h"
#include "net/uArDeadlines.h"
#include "net/uArDeleteLater.h"

class QTimer;

namespace zelvar {

class TArNatsLink;
struct TArHostEvent;

// Each client session that completes the handshake is a connection (OnClientConnect). A client
// that returns with the same long-term key makes a new connection, and its old one, if the
// master still holds it, is disconnected first (OnClientDisconnect). A client silent for
// SilenceLimitMs, or whose envelopes went missing, is disconnected and told to start again.
class TArInternetServerSocket final : public TAcgServerSocket {
 public:
  explicit TArInternetServerSocket(TArInternetSettings settings);
  ~TArInternetServerSocket() override;
  TArInternetServerSocket(const TArInternetServerSocket&) = delete;
  TArInternetServerSocket& operator=(const TArInternetServerSocket&) = delete;

  // The port means nothing here. Connects to the first server of the list that answers and
  // subscribes to the code's subject; false when none answers or the settings are wrong
  // (Problem() says which). Once open, libnats keeps coming back through the list for ever.
  bool Open(int port) override;
  // Says goodbye to every client, without raising OnClientDisconnect.
  void Close() override;
  bool Active() const override;
  // Sealed and published, in envelopes of at most MaxEnvelopeBytes.
  void SendText(TAcgConnection connection, std::string_view text) override;
  // Says goodbye to the client; OnClientDisconnect follows from the event loop.
  void Disconnect(TAcgConnection connection) override;
  // The game code, "7KQ2-M9XD-4T1B-ZZ8R".
  std::string LocalAddress() const override;
  void SetDeadline(TAcgConnection connection, int milliseconds) override;
  std::string PeerKey(TAcgConnection connection) const override;

  TArRelayCounters Counters() const;
  // Why the last Open failed.
  const std::string& Problem() const { return FProblem; }

 private:
  struct TShared;

  void Handle(const TArHostEvent& event);
  void Tick();
  void Publish(const std::string& token, const std::string& envelope);
  // Forgets the connection on this side; false when the game did not know it.
  bool Release(TAcgConnection connection);
  // Raises OnClientDisconnect; false when the handler closed or destroyed the socket.
  bool RaiseDisconnect(TAcgConnection connection);

  TArInternetSettings FSettings;
  std::string FCode;
  std::string FProblem;
  std::shared_ptr<TShared> FShared;
  std::unique_ptr<QObject, TDeleteLater> FContext;
  std::unique_ptr<TArNatsLink> FLink;
  QTimer* FTick;                    // a child of the context
  std::set<TAcgConnection> FKnown;  // the connections the game was told of
  TArDeadlines FDeadlines;  // children of the context
  // Counts Close(): what the event loop still holds for an older link is void.
  std::uint64_t FSession = 0;
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace zelvar
