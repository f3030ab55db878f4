// Helpers of the language, update and about tests: readable QString failures, a catcher for the
// pages the program would open in the browser, and a small HTTP server on loopback.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <ostream>
#include <vector>

class QTcpSocket;

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace zelvar::test {

// Takes over http and https addresses for as long as it lives, so no browser is started.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  TUrlCatcher();
  ~TUrlCatcher() override;
  std::vector<QUrl> Opened;

 public slots:
  void Open(const QUrl& url) { Opened.push_back(url); }
};

// Answers each request by its mode; records what it was sent.
class TLoopbackServer : public QObject {
  Q_OBJECT

 public:
  enum class Mode { Answer, Redirect, RedirectToFile, ServerError, Silent };
  struct Request {
    QByteArray Method;
    QByteArray Path;
    QByteArray UserAgent;
    QByteArray ContentType;
    QByteArray Body;
  };

  explicit TLoopbackServer(Mode mode, QByteArray answer = "3.0.0.6");
  QByteArray Url(const QByteArray& path = "/check_update.php") const;

  Mode ServerMode;
  QByteArray Answer;
  QByteArray FileTarget;  // where RedirectToFile sends the client
  std::vector<Request> Requests;
  int Connections = 0;
  int Disconnections = 0;

 private:
  void Read(QTcpSocket* socket);
  void Respond(QTcpSocket* socket, const Request& request);

  QTcpServer FServer;
  QHash<QTcpSocket*, QByteArray> FBuffers;
};

}  // namespace zelvar::test
