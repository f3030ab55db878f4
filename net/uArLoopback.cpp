// The loopback sockets of the simulator's LAN mode and the network tests: the master and its
// clients in one process, each socket on this thread's event loop.
#include "sim/uSimLan.h"

#include <QCoreApplication>
#include <QTimer>
#include <exception>

#include "net/uArClientSocket.h"
#include "net/uArServerSocket.h"

namespace zelvar {

void sim::EnsureEventLoop() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "zelvar-sim";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

sim::TSimLanSockets sim::LoopbackSockets(int announcePort) {
  EnsureEventLoop();
  return {[announcePort] { return std::make_unique<TArServerSocket>(announcePort); },
          [] { return std::make_unique<TArClientSocket>(); }};
}

void sim::RunEventLoop(const std::function<bool()>& step, int everyMs) {
  EnsureEventLoop();
  std::exception_ptr failure;
  // The steps run between rounds of the one event loop of the program; none of them waits.
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    try {
      if (step()) return;
    } catch (...) {
      failure = std::current_exception();
    }
    beat.stop();
    QCoreApplication::quit();
  });
  beat.start(everyMs);
  QCoreApplication::exec();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zelvar
