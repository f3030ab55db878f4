// Drives a modal dialog from a test: runs a call that opens it, acts on it once it is up, and
// fails instead of hanging when it never closes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/uAcgHost.h"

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

// Asks a question through a host and waits in the event loop for its answer, as the game does;
// a closed dialog is gone once the answer is back. -99 when no answer came.
inline int AwaitAnswer(const std::function<void(TAcgAnswer)>& ask) {
  std::optional<int> answer;
  ask([&](int value) { answer = value; });
  QElapsedTimer waited;
  waited.start();
  while (!answer && waited.elapsed() < 3000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return answer.value_or(-99);
}

}  // namespace zelvar::test
