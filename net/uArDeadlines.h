// Each connection's time limit of a server socket, as a single-shot timer on the socket's event
// loop. The LAN's and the Internet's masters keep them alike.
#pragma once

#include <functional>
#include <map>

#include "core/uAcgSockets.h"

class QObject;
class QTimer;

namespace zelvar {

class TArDeadlines {
 public:
  // The timers are children of the context: none outlives the socket.
  explicit TArDeadlines(QObject* context) : FContext(context) {}

  // Raised when a connection's time has passed.
  std::function<void(TAcgConnection)> Expired;

  // Expired follows for the connection once that many milliseconds pass, unless set again
  // first; 0 or less clears it.
  void Set(TAcgConnection connection, int milliseconds);
  // Lets the connection's timer go; it may be the one whose time-out is running now.
  void Forget(TAcgConnection connection);
  void ForgetAll();

 private:
  QObject* FContext;
  std::map<TAcgConnection, QTimer*> FTimers;
};

}  // namespace zelvar
