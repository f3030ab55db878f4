// Writes the saved games named on the command line into the settings store, one after the other
// and over and over, until it is killed; a line on standard output follows every write.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "shell/uRegistry.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList games;
  for (const QString& path : QCoreApplication::arguments().mid(1)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    games << QString::fromUtf8(file.readAll());
  }
  if (games.isEmpty()) return 1;
  zelvar::TReg reg;
  for (long long written = 0;; ++written) {
    if (!reg.WriteSaveGame(games[static_cast<int>(written % games.size())])) return 2;
    std::printf("%lld\n", written);
    std::fflush(stdout);
  }
}
