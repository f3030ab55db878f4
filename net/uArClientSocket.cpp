/*
 * Connects a player to the master over one QTcpSocket, whose signals, the connect time-out and the
 * deadline timer all land on the private context object. Open starts an attempt, and Connected,
 * Read, Lost and Failed move FLink between Closed, Connecting and Connected while incoming bytes
 * go to FBuffer. Every path that ends a link runs Release, which bumps FAttempt so that the old
 * link's queued lambdas see another number and do nothing. FAlive stops the same lambdas once a
 * callback has destroyed the socket.
 */
#include "net/uArClientSocket.h"

#include <QTcpSocket>
#include <QTimer>

#include "protocol/uAcgCodePage.h"

namespace zelvar {

namespace {

constexpr int HighestPort = 65535;

// Only a time-out, a refusal and an unknown host get their own kind; every other Qt error becomes
// Other.
TAcgSocketError ErrorKind(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::SocketTimeoutError: return TAcgSocketError::TimedOut;
    case QAbstractSocket::ConnectionRefusedError: return TAcgSocketError::Refused;
    case QAbstractSocket::HostNotFoundError: return TAcgSocketError::HostNotFound;
    default: return TAcgSocketError::Other;
  }
}

}  // namespace

TArClientSocket::TArClientSocket(int connectTimeoutMs)
    : FConnectTimeoutMs(connectTimeoutMs),
      FContext(new QObject),
      FDeadline(new QTimer(FContext.get())) {
  FDeadline->setSingleShot(true);
  // A deadline that fires after the link has closed is not reported.
  QObject::connect(FDeadline, &QTimer::timeout, FContext.get(), [this] {
    if (FLink != TLink::Closed && OnDeadline) OnDeadline();
  });
  FBuffer.OnClear = [this] {
    if (OnClearString) OnClearString();
  };
  FBuffer.OnMessage = [this](std::string_view text) {
    if (OnReadString) OnReadString(FromWire(text));
  };
}

TArClientSocket::~TArClientSocket() { Release(); }

void TArClientSocket::Open(const std::string& address, int port) {
  // Release comes first, so a previous link is torn down and whatever it still has pending carries
  // an older attempt number.
  Release();
  FLink = TLink::Connecting;
  FSocket = new QTcpSocket;
  QObject* context = FContext.get();
  QObject::connect(FSocket, &QTcpSocket::connected, context, [this] { Connected(); });
  QObject::connect(FSocket, &QTcpSocket::readyRead, context, [this] { Read(); });
  QObject::connect(FSocket, &QTcpSocket::disconnected, context, [this] { Lost(); });
  QObject::connect(FSocket, &QTcpSocket::errorOccurred, context,
                   [this](QAbstractSocket::SocketError error) {
                     if (FLink == TLink::Connecting) Failed(ErrorKind(error));
                     // Not every failure of an open link is followed by disconnected.
                     if (FSocket && FSocket->state() == QAbstractSocket::UnconnectedState) Lost();
                   });
  // The time-out keeps this call's attempt. If Close, a failure or a new Open runs first, the
  // attempt changes and the lambda returns.
  const std::weak_ptr<bool> alive = FAlive;
  QTimer::singleShot(FConnectTimeoutMs, context, [this, alive, attempt = FAttempt] {
    if (alive.expired() || attempt != FAttempt || FLink != TLink::Connecting) return;
    Failed(TAcgSocketError::TimedOut);
  });
  // A bad port such as 0 or 70000 fails after the time-out is armed; Failed bumps the attempt, so
  // that time-out then does nothing.
  if (port < 1 || port > HighestPort) {
    Failed(TAcgSocketError::Other);
    return;
  }
  FSocket->connectToHost(QString::fromStdString(address), static_cast<quint16>(port));
}

void TArClientSocket::Close() { Release(); }

bool TArClientSocket::Active() const { return FLink != TLink::Closed; }

void TArClientSocket::SendText(std::string_view text) {
  // Text given while connecting or closed is dropped without any error.
  if (FLink != TLink::Connected) return;
  const std::string wire = ToWire(text);
  FSocket->write(wire.data(), static_cast<qint64>(wire.size()));
}

void TArClientSocket::SetDeadline(int milliseconds) {
  if (milliseconds > 0 && FLink != TLink::Closed)
    FDeadline->start(milliseconds);
  else
    FDeadline->stop();
}

void TArClientSocket::Connected() {
  // A connected signal that comes after a time-out or a failure has already closed this attempt is
  // ignored.
  if (FLink != TLink::Connecting) return;
  FLink = TLink::Connected;
  // Every message is short and awaited at once: none waits to be merged with the next.
  FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  if (OnConnect) OnConnect();
}

void TArClientSocket::Read() {
  // Lost calls Read too, so an empty socket or one already let go returns here.
  if (!FSocket || FSocket->bytesAvailable() == 0) return;
  const QByteArray bytes = FSocket->readAll();
  const std::weak_ptr<bool> alive = FAlive;
  const std::uint64_t attempt = FAttempt;
  // Append is true while the buffer accepts the bytes. Its callbacks may close or destroy this
  // object, hence the checks before any member is touched.
  if (FBuffer.Append({bytes.constData(), static_cast<std::size_t>(bytes.size())})) return;
  if (alive.expired() || attempt != FAttempt) return;
  // A megabyte without the end of a message: whatever sends it is not a master.
  Release();
  if (OnDisconnect) OnDisconnect();
}

// Release runs before the error is queued, so Active() is already false when OnError is heard.
void TArClientSocket::Failed(TAcgSocketError error) {
  Release();
  // Raised from the event loop, so that Open has returned before its caller hears of a failure.
  const std::weak_ptr<bool> alive = FAlive;
  QTimer::singleShot(0, FContext.get(), [this, alive, error, attempt = FAttempt] {
    if (alive.expired() || attempt != FAttempt) return;
    if (OnError) OnError(error);
  });
}

void TArClientSocket::Lost() {
  // Only a connected link reports a loss; a failure while connecting goes through Failed instead.
  if (FLink != TLink::Connected) return;
  const std::weak_ptr<bool> alive = FAlive;
  const std::uint64_t attempt = FAttempt;
  // What the master sent before it closed still counts.
  Read();
  if (alive.expired() || attempt != FAttempt) return;
  Release();
  if (OnDisconnect) OnDisconnect();
}

void TArClientSocket::Release() {
  // Incrementing first voids every pending lambda that kept the previous attempt.
  ++FAttempt;
  FLink = TLink::Closed;
  FDeadline->stop();
  FBuffer.Reset();
  if (!FSocket) return;
  // Our own close must not come back as the master's.
  QObject::disconnect(FSocket, nullptr, FContext.get(), nullptr);
  FSocket->flush();
  FSocket->abort();
  FSocket->deleteLater();
  FSocket = nullptr;
}

}  // namespace zelvar
