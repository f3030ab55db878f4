// The socket a joining player reaches the master with over the Internet relay: it finds the
// master by its game code, checks that the master holds the key the code names, and cuts the
// master's stream into messages as the LAN socket does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/uAcgReceiveBuffer.h"
#include "core/uAcgSockets.h"
#include "internet/uArGameCode.h"
#include "internet/uArInternetSettings.h"
#include "internet/uArRelayCounters.h"
#include "net/uArDeleteLater.h"

class QTimer;

namespace zelvar {

class TArNatsLink;
struct TArGuestEvent;

// A malformed code raises OnError(HostNotFound), settings that cannot work OnError(Other), and
// no master answering within ConnectTimeoutMs OnError(TimedOut); a master whose key does not
// hash to the code is never heard at all. Once the handshake is done OnConnect is raised.
//
// The link may drop: the master falls silent for SilenceLimitMs, its envelopes go missing, or
// the relay's server goes away. The socket then keeps trying with new sessions (libnats goes
// through the server list meanwhile), and raises OnConnect AGAIN when a new session is made:
// the game greets and joins again, and the master gives the returning key its seat back. What
// the game sends while no session is open is dropped. After GiveUpMs without a session,
// OnDisconnect. A master that closes the connection raises OnDisconnect at once. Close() says
// goodbye and raises nothing.
class TArInternetClientSocket final : public TAcgClientSocket {
 public:
  explicit TArInternetClientSocket(TArInternetSettings settings);
  ~TArInternetClientSocket() override;
  TArInternetClientSocket(const TArInternetClientSocket&) = delete;
  TArInternetClientSocket& operator=(const TArInternetClientSocket&) = delete;

  // address: the game code as typed; the port means nothing here.
  void Open(const std::string& address, int port) override;
  void Close() override;
  // From Open until Close, a failure or giving up.
  bool Active() const override;
  // Sealed and published while a session is open.
  void SendText(std::string_view text) override;
  void SetDeadline(int milliseconds) override;

  TArRelayCounters Counters() const;
  // This player's long-term public key (hex): the master's PeerKey for its connections.
  std::string PublicKey() const;
  // Why the last Open failed, when the settings were the cause.
  const std::string& Problem() const { return FProblem; }

 private:
  enum class TPhase : std::uint8_t { Closed, Connecting, Connected, Returning };
  struct TShared;

  void Handle(const TArGuestEvent& event);
  void LinkChanged(bool up);
  void Tick();
  // The session broke: a new one is tried until GiveUpMs passes.
  void StartAgain();
  void SendHello(bool fresh);
  void Publish(const std::string& envelope);
  void Failed(TAcgSocketError error);
  // Closes everything without raising anything; whatever was pending for the old link is void.
  void Release();

  TArInternetSettings FSettings;
  std::optional<TArKeyPair> FIdentity;
  std::string FCode;
  std::string FProblem;
  std::shared_ptr<TShared> FShared;
  std::unique_ptr<QObject, TDeleteLater> FContext;
  std::unique_ptr<TArNatsLink> FLink;
  QTimer* FTick;  // children of the context
  QTimer* FDeadline;
  TPhase FPhase = TPhase::Closed;
  std::int64_t FLastHello = 0;
  std::int64_t FReturningSince = 0;
  // Counts links: a time-out or an event raised later belongs to the link it was started for.
  std::uint64_t FAttempt = 0;
  TAcgReceiveBuffer FBuffer;
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace zelvar
