/*
 * Keeps one single-shot timer per connection in FTimers, each made on first Set as a child of the
 * context; Set restarts or stops it, and Forget stops it and deletes it through the event loop,
 * since it may be the one firing.
 */
#include "net/uArDeadlines.h"

#include <QTimer>

namespace zelvar {

void TArDeadlines::Set(TAcgConnection connection, int milliseconds) {
  QTimer*& timer = FTimers[connection];
  if (timer == nullptr) {
    timer = new QTimer(FContext);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, FContext, [this, connection] {
      if (Expired) Expired(connection);
    });
  }
  if (milliseconds > 0)
    timer->start(milliseconds);
  else
    timer->stop();
}

void TArDeadlines::Forget(TAcgConnection connection) {
  const auto found = FTimers.find(connection);
  if (found == FTimers.end()) return;
  found->second->stop();
  found->second->deleteLater();
  FTimers.erase(found);
}

void TArDeadlines::ForgetAll() {
  while (!FTimers.empty()) Forget(FTimers.begin()->first);
}

}  // namespace zelvar
