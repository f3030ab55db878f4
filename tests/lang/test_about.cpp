/*
 * Tests reading a file's version record, the About box, its web link and Esc key, and the splash
 * panel. The version tests read the running test executable, small files written to a temporary
 * folder, a missing path and a folder, and compare whole TFileVersionInfo values. The About tests
 * build TfrmAbout directly or through TArAbout::ShowAboutBox and check labels, memo line counts,
 * language direction and the address opened. The splash tests check the built picture's size and
 * that TArSplash takes over a window and restores it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "LangTestSupport.h"
#include "shell/uArAbout.h"
#include "shell/uArFormAbout.h"
#include "shell/uArInfoFile.h"
#include "shell/uArSplash.h"
#include "shell/uArWeb.h"

namespace zelvar {

// Lets gtest print the four fields when two records differ; being in namespace zelvar,
// argument-dependent lookup finds it.
void PrintTo(const TFileVersionInfo& info, std::ostream* out) {
  *out << "{" << info.FileType.toStdString() << "; " << info.ProductName.toStdString() << "; "
       << info.FileVersion.toStdString() << "; " << info.FileTypeText.toStdString() << "}";
}

namespace {

// The path is returned even when the file cannot be opened, so a failed write only shows up as a
// wrong record.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

// The test executable itself carries the program's record, read both through the static reader and
// through a TArInfoFile given NamePath.
TEST(VersionInfo, OurExecutableCarriesProductAndVersion) {
  const TFileVersionInfo info =
      TArInfoFile::ReadVersionInfo(QCoreApplication::applicationFilePath());
  EXPECT_EQ(info.ProductName, "Zelvar Card Games");
  EXPECT_EQ(info.FileVersion, "3.0.0.5");
  EXPECT_EQ(info.ProductVersion, "3.0.0.5");
  EXPECT_EQ(info.FileTypeText, "Application");
  EXPECT_FALSE(info.FileType.isEmpty());
  EXPECT_FALSE(info.IsDebugBuild);

  TArInfoFile reader;
  reader.NamePath = QCoreApplication::applicationFilePath();
  EXPECT_EQ(reader.GetFileVersion(), "3.0.0.5");
  EXPECT_EQ(reader.GetProductName(), "Zelvar Card Games");
}

struct RecordCase {
  const char* Name;
  QByteArray Bytes;
  QString ProductName;
  QString FileVersion;
  QString FileTypeText;
};

// FileType is never empty, even for plain text, so each expected value copies the type it read and
// compares the rest.
TEST(VersionInfo, OtherFilesYieldOnlyTheirTypeName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray marker =
      "\x1e"
      "ZelvarVersionInfo"
      "\x1e";
  const RecordCase cases[] = {
      {"plain text", "Nothing to see here.\n", "", "", ""},
      // A file that carries a record of its own is read like ours; no type in it reads Unknown.
      {"a record of its own",
       "junk" + marker +
           "ProductName=Other\x1f"
           "FileVersion=1.2\x1f\x1e",
       "Other", "1.2", "Unknown"},
      {"a record cut short",
       marker + "ProductName=Other\x1f"
                "FileVersion=1.2",
       "", "", ""},
      {"an entry without a value", marker + "ProductName\x1f\x1e", "", "", ""},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TFileVersionInfo info =
        TArInfoFile::ReadVersionInfo(WriteFile(folder, "sample.txt", c.Bytes));
    EXPECT_FALSE(info.FileType.isEmpty());
    TFileVersionInfo expected;
    expected.FileType = info.FileType;
    expected.ProductName = c.ProductName;
    expected.FileVersion = c.FileVersion;
    expected.FileTypeText = c.FileTypeText;
    EXPECT_EQ(info, expected);
  }
  // A path that does not exist and a folder both give a record with every field empty.
  EXPECT_EQ(TArInfoFile::ReadVersionInfo(folder.filePath("missing.bin")), TFileVersionInfo{});
  EXPECT_EQ(TArInfoFile::ReadVersionInfo(folder.path()), TFileVersionInfo{});
}

// A pair not in the table, such as 3 with 11, or a first value of 6, gives an empty string; with 5
// the second value becomes eight hex digits, so 0x1A reads 0000001A.
TEST(VersionInfo, FileTypeTexts) {
  EXPECT_EQ(FileTypeText(3, 8), "InstallableDriver");
  EXPECT_EQ(FileTypeText(4, 3), "Truetype Font");
  EXPECT_EQ(FileTypeText(5, 0x1A), "Virtual Defice Identifier = 0000001A");
  EXPECT_EQ(FileTypeText(3, 11), "");
  EXPECT_EQ(FileTypeText(6, 0), "");
}

// Splitting on '\n' makes a trailing newline a last empty line, which the test checks for.
QStringList Lines(const QPlainTextEdit* memo) { return memo->toPlainText().split('\n'); }

TEST(AboutBox, ArabicShowsTheArabicNoteWithTheSameVersionLine) {
  TfrmAbout form;
  form.ShowEnglish = false;
  // Passing true asks for the short text; each expected line count is written as the full count
  // minus three.
  form.Prepare(TArInfoFile::ReadVersionInfo(QCoreApplication::applicationFilePath()), true);
  form.show();
  EXPECT_EQ(form.size(), AboutSize);
  EXPECT_EQ(form.AppNameLab->text(), "Zelvar Card Games");
  EXPECT_EQ(form.AppVersionLab->text(), "Version 3.0.0.5 ( 3.0.0.5 )");
  EXPECT_TRUE(form.DescriptionArabicMemo->isVisible());
  EXPECT_FALSE(form.DescriptionEnglishMemo->isVisible());
  EXPECT_EQ(form.DescriptionArabicMemo->layoutDirection(), Qt::RightToLeft);
  // The short form leaves out the thank-you sentence and the blank line after it.
  EXPECT_EQ(Lines(form.DescriptionArabicMemo).size(), 14 - 3);
  EXPECT_EQ(Lines(form.DescriptionArabicMemo).last(), "");
  EXPECT_EQ(Lines(form.DescriptionEnglishMemo).size(), 13 - 3);
  EXPECT_FALSE(
      form.DescriptionArabicMemo->toPlainText().contains(QString::fromUtf8("شكراً لاختيارك")));
  EXPECT_TRUE(Lines(form.DescriptionEnglishMemo)[2].startsWith("If you meet a problem"));
}

TEST(AboutBox, WebAddressOpensTheHomePage) {
  test::TUrlCatcher browser;
  TfrmAbout form;
  form.show();
  // Clicking the label opens one address, which the catcher takes in place of the browser.
  QTest::mouseClick(form.WebLab, Qt::LeftButton);
  ASSERT_EQ(browser.Opened.size(), 1u);
  EXPECT_EQ(browser.Opened[0], HomePageUrl());
}

TEST(AboutBox, EscClosesTheModalBox) {
  bool sawEnglish = false;
  bool closed = false;
  // ShowAboutBox shows the box modally and blocks, so the checks run from a zero-delay timer
  // inside its event loop; if no modal TfrmAbout is active, both flags stay false and the test
  // fails.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
    if (form == nullptr) return;
    sawEnglish = form->DescriptionEnglishMemo->isVisible();
    QTest::keyClick(form, Qt::Key_Escape);
    closed = !form->isVisible();
  });
  TArAbout::ShowAboutBox(nullptr, true);
  EXPECT_TRUE(sawEnglish);
  EXPECT_TRUE(closed);
}

// The build draws the splash at the panel's size; a panel of another size would fall back to
// drawing the SVG while the program starts.
TEST(Splash, ThePictureDrawnAtBuildTimeFitsThePanel) {
  const QImage picture(QStringLiteral(":/SPLASH_PICTURE"));
  EXPECT_EQ(picture.size(), SplashSize);
  EXPECT_TRUE(picture.hasAlphaChannel());
}

TEST(Splash, TakesOverTheWindowAndHandsItBack) {
  QMainWindow host;
  host.menuBar()->addAction("File");
  // A fixed size different from SplashSize shows that HideSplash gives the window its own size
  // back.
  host.setFixedSize(1056, 718);
  auto* splash = new TArSplash(&host);
  int finals = 0;
  splash->OnFinalEvent = [&finals] { ++finals; };

  splash->ShowSplash(&host);
  host.show();
  EXPECT_TRUE(host.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(host.size(), SplashSize);
  EXPECT_TRUE(host.menuBar()->isHidden());
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->geometry(), QRect(QPoint(0, 0), SplashSize));

  // Hiding undoes every change ShowSplash made and calls OnFinalEvent exactly once.
  splash->HideSplash(&host);
  EXPECT_EQ(finals, 1);
  EXPECT_TRUE(host.isVisible());
  EXPECT_FALSE(host.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(host.size(), QSize(1056, 718));
  EXPECT_FALSE(host.menuBar()->isHidden());
  EXPECT_TRUE(host.mask().isEmpty());
  EXPECT_FALSE(splash->isVisible());
}

}  // namespace
}  // namespace zelvar
