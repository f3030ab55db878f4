/*
 * Implements the test helpers declared in the header. TUrlCatcher sends every http and https
 * address the program asks the desktop to open to its Open slot for as long as it lives.
 * TLoopbackServer listens on a loopback port the system picks and gathers each socket's bytes
 * until a whole request, headers plus any body, has arrived. It then records the request and
 * answers by ServerMode, and each reply closes the connection, so every request comes on its own
 * socket.
 */
#include "LangTestSupport.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QTcpSocket>

namespace zelvar::test {

// Because the handler is named by the slot string "Open", QDesktopServices finds Open only as a
// declared slot of this QObject.
TUrlCatcher::TUrlCatcher() {
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

// Unregistering keeps a later openUrl from reaching a destroyed catcher.
TUrlCatcher::~TUrlCatcher() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TLoopbackServer::TLoopbackServer(Mode mode, QByteArray answer)
    : ServerMode(mode), Answer(std::move(answer)) {
  // Port 0 makes the system choose a free port, which Url reads back with serverPort.
  FServer.listen(QHostAddress::LocalHost, 0);
  connect(&FServer, &QTcpServer::newConnection, this, [this] {
    // One newConnection signal can stand for several sockets, so the loop drains them all.
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
      ++Connections;
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        ++Disconnections;
        FBuffers.remove(socket);
        // deleteLater is used because this runs inside the socket's own signal.
        socket->deleteLater();
      });
    }
  });
}

QByteArray TLoopbackServer::Url(const QByteArray& path) const {
  return "http://127.0.0.1:" + QByteArray::number(FServer.serverPort()) + path;
}

void TLoopbackServer::Read(QTcpSocket* socket) {
  QByteArray& buffer = FBuffers[socket];
  buffer += socket->readAll();
  const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
  // Without the blank line ending the headers, the bytes stay buffered and the next readyRead
  // appends to them.
  if (headerEnd < 0) return;
  Request request;
  qsizetype length = 0;
  // Lines split on '\n' keep a trailing '\r', which trimmed removes; "GET /check_update.php
  // HTTP/1.1" gives Method GET and Path /check_update.php.
  const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  request.Method = first.value(0);
  request.Path = first.value(1);
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "user-agent") request.UserAgent = value;
    if (name == "content-type") request.ContentType = value;
    if (name == "content-length") length = value.toLongLong();
  }
  // With the headers ending at 40 and a Content-Length of 5, the request is handled only once the
  // buffer holds 49 bytes.
  if (buffer.size() < headerEnd + 4 + length) return;
  request.Body = buffer.mid(headerEnd + 4, length);
  buffer.remove(0, headerEnd + 4 + length);
  Requests.push_back(request);
  Respond(socket, request);
}

void TLoopbackServer::Respond(QTcpSocket* socket, const Request& request) {
  const auto send = [socket](const QByteArray& status, const QByteArray& headers,
                             const QByteArray& body) {
    socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  };
  switch (ServerMode) {
    case Mode::Answer: send("200 OK", {}, Answer); break;
    case Mode::Redirect:
      // A request to any other path gets a redirect to /final; the request that follows it gets
      // Answer.
      if (request.Path == "/final")
        send("200 OK", {}, Answer);
      else
        send("302 Found", "Location: /final\r\n", {});
      break;
    case Mode::RedirectToFile: send("302 Found", "Location: " + FileTarget + "\r\n", {}); break;
    case Mode::ServerError: send("500 Internal Server Error", {}, Answer); break;
    // Silent writes nothing and leaves the connection open.
    case Mode::Silent: break;
  }
}

}  // namespace zelvar::test
