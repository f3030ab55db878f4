// The master's listening socket over Qt Network: every connection reports through the event loop,
// and texts cross the wire in Windows-1256.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <map>
#include <memory>

#include "core/uAcgSockets.h"
#include "net/uArDeadlines.h"
#include "net/uArDeleteLater.h"
#include "protocol/uAcgTableNotice.h"

class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

namespace zelvar {

class TArServerSocket final : public TAcgServerSocket {
 public:
  // A client that reads nothing would let the messages queued for it grow without end.
  static constexpr qint64 MaxUnsentBytes = qint64{8} << 20;

  // The table's notice goes to that port on loopback, and on every network of the machine
  // unless told otherwise; port 0 announces nothing.
  explicit TArServerSocket(int announcePort = DiscoveryPort, bool announceOnNetworks = true);
  ~TArServerSocket() override;
  TArServerSocket(const TArServerSocket&) = delete;
  TArServerSocket& operator=(const TArServerSocket&) = delete;

  // Port 0 lets the system choose one; Port() then tells which.
  bool Open(int port) override;
  void Close() override;
  bool Active() const override;
  // Sends the text as given; a connection that then has more than MaxUnsentBytes waiting is
  // disconnected.
  void SendText(TAcgConnection connection, std::string_view text) override;
  // OnClientDisconnect follows from the event loop, unless Close() comes first.
  void Disconnect(TAcgConnection connection) override;
  // The last IPv4 address of the machine other than loopback, else 127.0.0.1.
  std::string LocalAddress() const override;
  void SetDeadline(TAcgConnection connection, int milliseconds) override;
  void Announce(std::string_view notice) override;
  std::string HostName() const override;
  // The port listened on; 0 while closed.
  int Port() const;

 private:
  void Accept();
  void Watch(TAcgConnection connection, QTcpSocket* socket);
  void Read(TAcgConnection connection);
  void PeerClosed(TAcgConnection connection);
  // Closes the connection's socket without raising anything; false when it is not open.
  bool Release(TAcgConnection connection);
  void SendNotice();

  std::unique_ptr<QTcpServer, TDeleteLater> FServer;
  std::map<TAcgConnection, QTcpSocket*> FConnections;
  TArDeadlines FDeadlines;  // on the server's event loop
  int FAnnouncePort;
  bool FAnnounceOnNetworks;
  QUdpSocket* FAnnouncer = nullptr;  // children of the server, made when first needed
  QTimer* FAnnounceTimer = nullptr;
  QByteArray FNotice;
  TAcgConnection FNextConnection = 1;
  // Counts Close(): a disconnect still waiting for the event loop belongs to an older session.
  std::uint64_t FSession = 0;
  // Expires with the socket, so that a callback that destroyed it is not followed by more work.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace zelvar
