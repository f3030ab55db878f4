// The loopback sockets of the simulator's LAN mode and the network tests: the master and its
// clients in one process, each socket on this thread's event loop.
#include "sim/uSimLan.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "net/uArClientSocket.h"
#include "net/uArServerSocket.h"

namespace zelvar {

namespace {

void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "zelvar-sim";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

// Handles what the sockets have to do, waiting a little when nothing is there yet.
void Pump() {
  // A beat that ends every wait, so that a stalled game is noticed.
  static QTimer* beat = [] {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->start(10);
    return timer;
  }();
  (void)beat;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace

sim::TSimLanSockets sim::LoopbackSockets() {
  EnsureApplication();
  return {[] { return std::make_unique<TArServerSocket>(); },
          [] { return std::make_unique<TArClientSocket>(); }, [] { Pump(); }};
}

}  // namespace zelvar
