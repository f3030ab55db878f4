// The socket a joining player reaches the master with, over Qt Network. It cuts the master's
// stream into messages and reports each through the event loop, in UTF-8.
#pragma once

#include <cstdint>
#include <memory>

#include "core/uAcgSockets.h"
#include "net/uArDeleteLater.h"
#include "protocol/uAcgReceiveBuffer.h"

class QTcpSocket;
class QTimer;

namespace zelvar {

// Until it is connected, a failed Open raises OnError once; once connected, a link that is lost
// or a master that closes it raises OnDisconnect once. Close() raises neither.
class TArClientSocket final : public TAcgClientSocket {
 public:
  static constexpr int DefaultConnectTimeoutMs = 5000;

  explicit TArClientSocket(int connectTimeoutMs = DefaultConnectTimeoutMs);
  ~TArClientSocket() override;
  TArClientSocket(const TArClientSocket&) = delete;
  TArClientSocket& operator=(const TArClientSocket&) = delete;

  // A master that does not answer within the time-out raises OnError(TimedOut).
  void Open(const std::string& address, int port) override;
  void Close() override;
  // From Open until Close, a failed attempt or a lost link.
  bool Active() const override;
  // Sends the text as given, once connected.
  void SendText(std::string_view text) override;
  void SetDeadline(int milliseconds) override;

 private:
  enum class TLink : std::uint8_t { Closed, Connecting, Connected };

  void Connected();
  void Read();
  void Failed(TAcgSocketError error);
  void Lost();
  // Closes the socket without raising anything; whatever was pending for the old link is void.
  void Release();

  int FConnectTimeoutMs;
  // Receives the socket's signals and the time-out, and outlives a socket let go mid-signal.
  std::unique_ptr<QObject, TDeleteLater> FContext;
  QTcpSocket* FSocket = nullptr;
  QTimer* FDeadline;  // a child of the context
  TLink FLink = TLink::Closed;
  // Counts links: a time-out or an error raised later belongs to the link it was started for.
  std::uint64_t FAttempt = 0;
  TAcgReceiveBuffer FBuffer;
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace zelvar
