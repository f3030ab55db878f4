// The resource folders, the picture box and the appearance dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "shell/uAppearance.h"
#include "shell/uArImage.h"
#include "shell/uDM.h"
#include "shell/uRegistry.h"

namespace zelvar {
namespace {

TEST(DM, ChoicesMapToTheirFoldersAndFiles) {
  QTemporaryDir program;
  const TDM dm(program.path());
  const QString images = program.path() + QStringLiteral("/images/");
  EXPECT_EQ(dm.ImagesPath(), images);
  EXPECT_EQ(dm.SoundsPath(), program.path() + QStringLiteral("/sounds/"));
  // Indexes 1 to 4 pick their own folders, while 7 and 0 are out of range and fall back to the
  // classic deck.
  const std::pair<int, const char*> decks[] = {{1, "classic/"}, {2, "hearts/"},  {3, "seasons/"},
                                               {4, "oldish/"},  {7, "classic/"}, {0, "classic/"}};
  for (const auto& [index, folder] : decks) {
    EXPECT_EQ(dm.DeckPathOf(index), images + QLatin1String(folder)) << index;
  }
  // "Natural" (2) is night.jpg and "Night" (3) is natural.jpg; the preview agrees with the table.
  const std::pair<int, const char*> backgrounds[] = {
      {1, ""}, {2, "back/night.jpg"}, {3, "back/natural.jpg"}, {5, ""}};
  for (const auto& [index, file] : backgrounds) {
    // An empty file name means the background has no picture path, and its preview then shows
    // classic.jpg instead.
    const QString expected = *file ? images + QLatin1String(file) : QString();
    EXPECT_EQ(dm.BackgroundPath(index), expected) << index;
    EXPECT_EQ(dm.BackgroundPreviewPath(index),
              *file ? expected : images + QStringLiteral("back/classic.jpg"))
        << index;
  }
}

// An executable in bin with a sibling share/zelvar/images folder finds its pictures there rather
// than beside itself.
TEST(DM, AnInstalledProgramFindsItsDataUnderShare) {
  QTemporaryDir prefix;
  QDir(prefix.path()).mkpath(QStringLiteral("bin"));
  QDir(prefix.path()).mkpath(QStringLiteral("share/zelvar/images"));
  const TDM dm(prefix.path() + QStringLiteral("/bin"));
  EXPECT_EQ(dm.ImagesPath(), prefix.path() + QStringLiteral("/share/zelvar/images/"));
}

TEST(ArImage, AButtonSinksOnePixelHowEverOftenItIsPressed) {
  QWidget parent;
  auto* image = new TArImage(&parent);
  image->setGeometry(10, 10, 40, 30);
  QImage up(4, 4, QImage::Format_RGB32), down(4, 4, QImage::Format_RGB32);
  up.fill(Qt::white);
  down.fill(Qt::black);
  image->SetGlyphEnter(down);
  image->SetGlyphLeave(up);
  EXPECT_TRUE(image->IsButton);
  EXPECT_EQ(image->Picture(), up);
  parent.show();

  // The second press, with another button while the first is still held, must not sink the box a
  // second pixel: x stays 11, not 12.
  QTest::mousePress(image, Qt::LeftButton);
  QTest::mousePress(image, Qt::RightButton);
  EXPECT_EQ(image->x(), 11);
  EXPECT_EQ(image->Picture(), down);
  // Releasing the button restores both the position and the leave picture.
  QTest::mouseRelease(image, Qt::LeftButton);
  EXPECT_EQ(image->x(), 10);
  EXPECT_EQ(image->Picture(), up);
}

TEST(ArImage, AMissingFileLeavesThePicture) {
  QTemporaryDir dir;
  TArImage image;
  QImage red(3, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  image.SetPicture(red);
  image.LoadPictureIfExists(dir.filePath(QStringLiteral("none.jpg")));
  EXPECT_EQ(image.Picture(), red);
  const QString file = dir.filePath(QStringLiteral("deck.jpg"));
  // Only the size of the saved picture is checked, so its contents need no fill.
  QImage(5, 4, QImage::Format_RGB32).save(file);
  image.LoadPictureIfExists(file);
  EXPECT_EQ(image.Picture().size(), QSize(5, 4));
}

TEST(ArImage, APreviewHoldsOnlyWhatItsBoxShows) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("night.jpg"));
  // Red fills the top-left 1050×670, exactly a quarter of the 2100×1340 picture.
  QImage felt(2100, 1340, QImage::Format_RGB32);
  felt.fill(Qt::darkGreen);
  QPainter(&felt).fillRect(0, 0, 1050, 670, Qt::red);
  felt.save(file);

  for (const bool stretch : {true, false}) {
    TArImage image;
    image.resize(160, 120);
    image.Stretch = stretch;
    image.LoadPictureIfExists(file);
    EXPECT_EQ(image.Picture().size(), QSize(160, 120)) << stretch;
    // Shrunk, the red quarter is the top-left quarter; clipped, the box shows red only.
    EXPECT_GT(image.Picture().pixelColor(10, 10).red(), 200) << stretch;
    // Stretched, the 2100×1340 picture shrinks to 160×120 and the red ends near (80, 60), so (150,
    // 110) is green. Clipped, the box shows the picture's top-left 160×120, which is all red.
    EXPECT_EQ(image.Picture().pixelColor(150, 110).red() > 200, !stretch) << stretch;
  }
}

class Appearance : public ::testing::Test {
 protected:
  // The test program's own empty store, as the dialog reads and writes it.
  void SetUp() override { Settings.clear(); }
  QTemporaryDir Dir;
  QSettings Settings{QStringLiteral("ZKV"), QStringLiteral("Zude Zidez")};
  TReg Reg;
  TDM Dm{Dir.path()};
};

TEST_F(Appearance, AStoredDeckOutOfRangeShowsNoFrameUntilOneIsClicked) {
  // Deck 7 lies outside the four pictured decks, so none of their frames may show, while the
  // background frame still follows its default index.
  Settings.setValue(QStringLiteral("DeckIndex"), 7);
  TfrmAppearance dialog(Dm, Reg);
  dialog.show();
  for (QFrame* frame :
       {dialog.ClassicShape, dialog.HeartsShape, dialog.SeasonsShape, dialog.OldishShape}) {
    EXPECT_FALSE(frame->isVisible());
  }
  EXPECT_TRUE(dialog.ClassicBackShape->isVisible());  // background 1 by default

  QTest::mouseClick(dialog.SeasonsImage, Qt::LeftButton);
  // Clicking a picture both sets the index and moves the frame onto it.
  EXPECT_EQ(dialog.DeckIndex, 3);
  EXPECT_TRUE(dialog.SeasonsShape->isVisible());
  EXPECT_FALSE(dialog.ClassicShape->isVisible());
}

TEST_F(Appearance, OkStoresBothChoicesAndCancelNeither) {
  Settings.setValue(QStringLiteral("DeckIndex"), 2);
  Settings.setValue(QStringLiteral("BackgroundIndex"), 1);
  {
    TfrmAppearance dialog(Dm, Reg);
    dialog.show();
    QTest::mouseClick(dialog.OldishImage, Qt::LeftButton);
    QTest::mouseClick(dialog.NightBackImage, Qt::LeftButton);
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_EQ(Settings.value(QStringLiteral("DeckIndex")).toInt(), 2);
  EXPECT_EQ(Settings.value(QStringLiteral("BackgroundIndex")).toInt(), 1);

  // A fresh dialog reads DeckIndex 2, hence the Hearts frame. Natural is background 2, which OK
  // stores alongside the unchanged deck.
  TfrmAppearance dialog(Dm, Reg);
  dialog.show();
  EXPECT_TRUE(dialog.HeartsShape->isVisible());
  QTest::mouseClick(dialog.NaturalBackImage, Qt::LeftButton);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Settings.value(QStringLiteral("DeckIndex")).toInt(), 2);
  EXPECT_EQ(Settings.value(QStringLiteral("BackgroundIndex")).toInt(), 2);
}

}  // namespace
}  // namespace zelvar
