// The dialog comes with its own work; until then the person's choice is asked plainly.
#include <QInputDialog>

#include "shell/uQtHost.h"

namespace zelvar {

int TQtHost::ShowSelectKindCard(const TAcgSuitChoice& choice) {
  QStringList names;
  for (int suit = 1; suit <= 4; ++suit) names << QString::fromStdString(choice.Labels[suit]);
  bool ok = false;
  const QString name = QInputDialog::getItem(FWindow, QString(), QStringLiteral("Game selection"),
                                             names, 0, false, &ok);
  return ok ? names.indexOf(name) + 1 : 0;
}

}  // namespace zelvar
