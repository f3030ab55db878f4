#include <sys/resource.h>
#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "controls/uArMenuStyle.h"
#include "shell/uArVersion.h"
#include "shell/uMain.h"

namespace {

constexpr char Usage[] =
    "usage: zelvar [Pilot]\n"
    "  Trex and Tarneeb for four seats, in a window.\n"
    "  Pilot        the hidden test mode: every hand face up, and an ALL button for South\n"
    "  --help       this text\n"
    "  --version    the program's version\n";

// With ZELVAR_START_PROBE set, the wall clock at which the first window has been painted goes to
// standard error, so scripts/measure-start.sh can time the start from outside. Set to "quit", the
// program ends there, so a profiler sees exactly the work before the first window.
class TStartProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
      qApp->removeEventFilter(this);
      // Queued, so it runs once the expose has been painted and flushed.
      QMetaObject::invokeMethod(this, &TStartProbe::Report, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // The processor time beside the wall clock: on a busy machine it still compares two builds.
  void Report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    std::fprintf(stderr, "zelvar: first window %lld cpu %lld\n",
                 static_cast<long long>(nanoseconds), cpu);
    std::fflush(stderr);
    if (qgetenv("ZELVAR_START_PROBE") == "quit") std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before the application exists, so they need no display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << Usage;
      return 0;
    }
    if (argument == "--version") {
      std::cout << zelvar::ProgramProductName << ' ' << zelvar::ProgramFileVersion << '\n';
      return 0;
    }
  }
  QApplication app(argc, argv);
  app.setStyle(new zelvar::TArMenuStyle);
  // The desktop entry's name: under Wayland the window takes the entry's icon and name by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvar.CardGames"));
  TStartProbe probe;
  if (qEnvironmentVariableIsSet("ZELVAR_START_PROBE")) app.installEventFilter(&probe);
  zelvar::TfrmMain window;
  window.show();
  return app.exec();
}
