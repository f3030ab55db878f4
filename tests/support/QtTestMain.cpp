// The main of every test program that needs Qt widgets: offscreen, with its own empty settings
// store, so no test ever touches the real one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  // The store follows XDG_CONFIG_HOME and fixes its folder at its first use, so it is pointed at
  // a folder of our own before anything can touch the person's real settings.
  QTemporaryDir config;
  if (!config.isValid() || !qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit())) {
    std::fputs("no temporary folder for the settings\n", stderr);
    return 1;
  }
  // Headless, also when the test list is read outside ctest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
