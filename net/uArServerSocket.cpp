/*
 * Listens for players with a QTcpServer and keeps each accepted QTcpSocket in FConnections, under
 * a number that counts up from 1. The server object is the context of every signal connection, the
 * deadline timers and the announcer, so they all go with it. Read passes raw text to OnClientRead
 * without buffering; PeerClosed, Disconnect and Close all close sockets through Release. FSession
 * changes on each Close so that disconnects still queued from an earlier session are dropped, and
 * FAlive stops work after a callback has destroyed the socket.
 */
#include "net/uArServerSocket.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include "protocol/uAcgCodePage.h"

namespace zelvar {

namespace {

constexpr int HighestPort = 65535;

// Hands the kernel what is still queued, so a closing goodbye is not lost, then closes.
void CloseSocket(QTcpSocket* socket) {
  socket->flush();
  socket->abort();
  socket->deleteLater();
}

}  // namespace

TArServerSocket::TArServerSocket(int announcePort, bool announceOnNetworks)
    : FServer(new QTcpServer),
      FDeadlines(FServer.get()),
      FAnnouncePort(announcePort),
      FAnnounceOnNetworks(announceOnNetworks) {
  // One newConnection may stand for several pending sockets; Accept takes them all.
  QObject::connect(FServer.get(), &QTcpServer::newConnection, FServer.get(), [this] { Accept(); });
  FDeadlines.Expired = [this](TAcgConnection connection) {
    if (OnDeadline) OnDeadline(connection);
  };
}

TArServerSocket::~TArServerSocket() { Close(); }

bool TArServerSocket::Open(int port) {
  // Close comes first, so reopening drops every connection and stops the announcement.
  Close();
  // Port 0 passes and lets the system choose; negative ports or ports of 65536 and above fail at
  // once.
  if (port < 0 || port > HighestPort) return false;
  const auto wanted = static_cast<quint16>(port);
  // Both protocols where the machine has IPv6, else IPv4 alone.
  return FServer->listen(QHostAddress::Any, wanted) ||
         FServer->listen(QHostAddress::AnyIPv4, wanted);
}

void TArServerSocket::Close() {
  // Bumping the session voids any OnClientDisconnect that Disconnect still has queued.
  ++FSession;
  FServer->close();
  // An empty notice stops the announcement timer.
  Announce({});
  while (!FConnections.empty()) Release(FConnections.begin()->first);
}

bool TArServerSocket::Active() const { return FServer->isListening(); }

void TArServerSocket::SendText(TAcgConnection connection, std::string_view text) {
  const auto found = FConnections.find(connection);
  if (found == FConnections.end()) return;
  QTcpSocket* socket = found->second;
  const std::string wire = ToWire(text);
  socket->write(wire.data(), static_cast<qint64>(wire.size()));
  // write only queues, and bytesToWrite counts what has not yet gone. Past 8 << 20 = 8,388,608
  // bytes, the connection is dropped and reported like any other disconnect.
  if (socket->bytesToWrite() > MaxUnsentBytes) Disconnect(connection);
}

void TArServerSocket::Disconnect(TAcgConnection connection) {
  // False when the connection is already gone, so a second Disconnect raises nothing.
  if (!Release(connection)) return;
  // Raised later, so that a caller in the middle of a handler is not re-entered.
  const std::weak_ptr<bool> alive = FAlive;
  QTimer::singleShot(0, FServer.get(), [this, alive, session = FSession, connection] {
    if (alive.expired() || session != FSession) return;
    if (OnClientDisconnect) OnClientDisconnect(connection);
  });
}

std::string TArServerSocket::LocalAddress() const {
  QString address = QStringLiteral("127.0.0.1");
  // Each match overwrites the one before, so the last IPv4 address in the list wins; with none,
  // loopback stays.
  for (const QHostAddress& candidate : QNetworkInterface::allAddresses()) {
    if (candidate.protocol() == QAbstractSocket::IPv4Protocol && !candidate.isLoopback()) {
      address = candidate.toString();
    }
  }
  return address.toStdString();
}

void TArServerSocket::SetDeadline(TAcgConnection connection, int milliseconds) {
  // An unknown connection gets no timer, so Expired never names a number that is missing from
  // FConnections.
  if (FConnections.find(connection) == FConnections.end()) return;
  FDeadlines.Set(connection, milliseconds);
}

void TArServerSocket::Announce(std::string_view notice) {
  FNotice = QByteArray::fromStdString(ToWire(notice));
  // With port 0 the notice is still stored, but the timer stops and nothing is sent.
  if (FNotice.isEmpty() || FAnnouncePort == 0) {
    if (FAnnounceTimer) FAnnounceTimer->stop();
    return;
  }
  // Both objects are made together on first use, as children of the server.
  if (!FAnnouncer) {
    FAnnouncer = new QUdpSocket(FServer.get());
    FAnnounceTimer = new QTimer(FServer.get());
    QObject::connect(FAnnounceTimer, &QTimer::timeout, FServer.get(), [this] { SendNotice(); });
  }
  // A change is heard at once; the repeats are for players who start looking later.
  SendNotice();
  FAnnounceTimer->start(AnnounceEveryMs);
}

void TArServerSocket::SendNotice() {
  // Checked again here because a port outside 1 to 65535 passes the zero test in Announce.
  if (FNotice.isEmpty() || FAnnouncePort < 1 || FAnnouncePort > HighestPort) return;
  const auto port = static_cast<quint16>(FAnnouncePort);
  // Loopback always gets the notice, so a finder on this machine hears it even when networks are
  // not announced on.
  FAnnouncer->writeDatagram(FNotice, QHostAddress(QHostAddress::LocalHost), port);
  if (!FAnnounceOnNetworks) return;
  for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
    const auto flags = network.flags();
    // Only interfaces that are up and can broadcast are used, and of their entries only those with
    // a broadcast address.
    if (!flags.testFlag(QNetworkInterface::IsUp) ||
        !flags.testFlag(QNetworkInterface::CanBroadcast))
      continue;
    for (const QNetworkAddressEntry& entry : network.addressEntries()) {
      if (!entry.broadcast().isNull()) FAnnouncer->writeDatagram(FNotice, entry.broadcast(), port);
    }
  }
}

std::string TArServerSocket::HostName() const { return QHostInfo::localHostName().toStdString(); }

int TArServerSocket::Port() const { return Active() ? FServer->serverPort() : 0; }

void TArServerSocket::Accept() {
  const std::weak_ptr<bool> alive = FAlive;
  const std::uint64_t session = FSession;
  // The number and the signal hooks are in place before OnClientConnect, so a handler can already
  // send to the new connection or disconnect it.
  while (QTcpSocket* socket = FServer->nextPendingConnection()) {
    const TAcgConnection connection = FNextConnection++;
    FConnections.emplace(connection, socket);
    // Every message is short and awaited at once: none waits to be merged with the next.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Watch(connection, socket);
    if (OnClientConnect) OnClientConnect(connection);
    // A handler that closed or destroyed the server ends the loop before anything else is touched.
    if (alive.expired() || session != FSession) return;
  }
}

void TArServerSocket::Watch(TAcgConnection connection, QTcpSocket* socket) {
  QObject* context = FServer.get();
  QObject::connect(socket, &QTcpSocket::readyRead, context,
                   [this, connection] { Read(connection); });
  QObject::connect(socket, &QTcpSocket::disconnected, context,
                   [this, connection] { PeerClosed(connection); });
  // Not every failure of an open connection is followed by disconnected.
  QObject::connect(socket, &QTcpSocket::errorOccurred, context, [this, connection, socket] {
    // An error that leaves the socket connected is ignored; only an unconnected socket counts as
    // closed.
    if (socket->state() == QAbstractSocket::UnconnectedState) PeerClosed(connection);
  });
}

void TArServerSocket::Read(TAcgConnection connection) {
  const auto found = FConnections.find(connection);
  // A connection that was already let go returns here, as does a readyRead with nothing left to
  // read.
  if (found == FConnections.end() || found->second->bytesAvailable() == 0) return;
  const QByteArray bytes = found->second->readAll();
  // Bytes are handed on as they arrive, so one call may hold part of a message or several
  // messages.
  if (bytes.isEmpty() || !OnClientRead) return;
  OnClientRead(connection, FromWire({bytes.constData(), static_cast<std::size_t>(bytes.size())}));
}

void TArServerSocket::PeerClosed(TAcgConnection connection) {
  const std::weak_ptr<bool> alive = FAlive;
  // What the peer sent before it closed still counts.
  Read(connection);
  // The read callback may have released the connection or destroyed the socket; then nothing more
  // is raised.
  if (alive.expired() || !Release(connection)) return;
  if (OnClientDisconnect) OnClientDisconnect(connection);
}

bool TArServerSocket::Release(TAcgConnection connection) {
  const auto found = FConnections.find(connection);
  if (found == FConnections.end()) return false;
  QTcpSocket* socket = found->second;
  // The entry is erased before the socket closes, so anything the close raises finds no
  // connection.
  FConnections.erase(found);
  FDeadlines.Forget(connection);
  // Our own close must not come back as the peer's.
  QObject::disconnect(socket, nullptr, FServer.get(), nullptr);
  CloseSocket(socket);
  return true;
}

}  // namespace zelvar
