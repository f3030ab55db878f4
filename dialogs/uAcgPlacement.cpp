/*
 * Places a question dialog over the table found in its parent's window, or centres it on the main
 * window when that table is missing or hidden.
 */
#include "dialogs/uAcgPlacement.h"

#include <QWidget>
#include <algorithm>

#include "controls/uAcgPanel.h"
#include "view/uAcgMatrixGround.h"
#include "view/uAcgSceneMetrics.h"

namespace zelvar {

namespace {

constexpr int Gap = 6;

}  // namespace

void PlaceClearOfSouthHand(QWidget* dialog) {
  const QWidget* parent = dialog->parentWidget();
  const auto* table = parent ? parent->window()->findChild<const TAcgMatrixGround*>() : nullptr;
  if (table == nullptr || !table->isVisible()) {
    CentreOnMainWindow(dialog);
    return;
  }
  const QRect area(table->mapToGlobal(QPoint(0, 0)), table->size());
  // South's name stands just above its hand, in the table's scene points.
  const int southTop =
      area.top() + area.height() * scene::seatLabels[scene::plBottom].Name.Y / scene::Height;
  QRect placed(QPoint(), dialog->frameGeometry().size());
  placed.moveCenter(QPoint(area.center().x(), area.center().y()));
  placed.moveBottom(std::min(placed.bottom(), southTop - Gap));
  // Set last, the top limit wins when the dialog is too tall for the room above South's name.
  placed.moveTop(std::max(placed.top(), area.top()));
  dialog->move(placed.topLeft());
}

}  // namespace zelvar
