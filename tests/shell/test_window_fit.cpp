// The window on a 1280 x 1024 screen, run at scale factors 1 and 2: it opens inside the screen's
// free area, menu bar included, with the whole table in its own shape, at its own size where that
// fits.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "shell/uMain.h"

namespace zelvar {
namespace {

TEST(WindowOnScreen, OpensInsideTheScreenWithTheWholeTable) {
  QSettings store(QStringLiteral("ZKV"), QStringLiteral("Zude Zidez"));
  store.clear();
  store.sync();
  TfrmMain window;
  window.show();
  QTRY_VERIFY_WITH_TIMEOUT(window.StartUpDone(), 5000);
  const QRect area = window.screen()->availableGeometry();
  ASSERT_EQ(window.screen()->geometry().size() * window.screen()->devicePixelRatio(),
            QSize(1280, 1024));

  EXPECT_TRUE(area.contains(window.frameGeometry())) << "the window, frame included";
  const QWidget* menu = window.menuWidget();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(area.contains(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size())))
      << "the menu bar";

  const TAcgMatrixGround* table = window.Table();
  const QRectF shown = table->SceneTransform().mapRect(QRectF(0, 0, TableWidth, TableHeight));
  EXPECT_TRUE(QRectF(table->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
  EXPECT_NEAR(shown.width() / shown.height(), double(TableWidth) / TableHeight, 0.01);
  const bool roomForItsOwnSize = area.height() - (window.height() - table->height()) -
                                     (window.frameGeometry().height() - window.height()) >=
                                 TableHeight;
  if (roomForItsOwnSize) {
    EXPECT_EQ(table->size(), QSize(TableWidth, TableHeight));
  } else {
    EXPECT_LT(table->height(), TableHeight);
    EXPECT_NEAR(shown.height(), table->height(), 1.0) << "as large as the screen allows";
  }
}

}  // namespace
}  // namespace zelvar
