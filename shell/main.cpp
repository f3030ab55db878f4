#include <QApplication>
#include <iostream>
#include <string_view>

#include "shell/uArVersion.h"
#include "shell/uMain.h"

namespace {

constexpr char Usage[] =
    "usage: zelvar [Pilot]\n"
    "  Trex and Tarneeb for four seats, in a window.\n"
    "  Pilot        the hidden test mode: every hand face up, and an ALL button for South\n"
    "  --help       this text\n"
    "  --version    the program's version\n";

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
  zelvar::TfrmMain window;
  window.show();
  return app.exec();
}
