#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "shell/uMain.h"

namespace zelvar {
namespace {

TEST(MainWindow, ShowsTheTableAtItsFixedSizeAndEscCloses) {
  TfrmMain window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Zelvar Card Games");
  EXPECT_EQ(window.Table()->size(), QSize(TableWidth, TableHeight));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(MainWindow, PausesKeepTheEventLoopRunning) {
  TfrmMain window;
  bool timerFired = false;
  QTimer::singleShot(5, [&] { timerFired = true; });
  window.Manager().SetTimerAnimations(20);
  EXPECT_TRUE(window.Manager().PauseShort());
  EXPECT_TRUE(timerFired);
}

}  // namespace
}  // namespace zelvar

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
