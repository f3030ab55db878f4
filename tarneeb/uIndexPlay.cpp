// The dialog comes with its own work; until then the person's choice is asked plainly.
#include <QInputDialog>

#include <algorithm>

#include "shell/uQtHost.h"

namespace zelvar {

int TQtHost::ShowIndexPlay(bool is63, int reference, const std::string& caption) {
  bool ok = false;
  const int low = is63 ? std::max(7, reference + 1) : reference >= 40 ? 4 : reference >= 30 ? 3 : 2;
  const int bid = QInputDialog::getInt(FWindow, QString(), QString::fromStdString(caption), low,
                                       low, 13, 1, &ok);
  return ok ? bid : (is63 ? -1 : low);
}

}  // namespace zelvar
