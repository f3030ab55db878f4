// Drives a modal dialog from a test: runs a call that opens it, acts on it once it is up, and
// fails instead of hanging when it never closes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zelvar::test {

// The dialog of type Dialog that came up, acted on once; answers how many came up.
template <typename Dialog>
int RunModal(const std::function<void()>& call, const std::function<void(Dialog*)>& act) {
  int shows = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* active = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!active || !active->isVisible() || shows > 0) return;
    ++shows;
    act(active);
  });
  poll.start(5);
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [] {
    ADD_FAILURE() << "dialog still open";
    if (QWidget* active = QApplication::activeModalWidget()) active->hide();
  });
  safety.start(3000);
  call();
  return shows;
}

}  // namespace zelvar::test
