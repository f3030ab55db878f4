#include <QApplication>

#include "shell/uMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zelvar::TfrmMain window;
  window.show();
  return app.exec();
}
