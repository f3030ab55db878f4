// Every settings test starts from an empty store in the test run's own folder.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QVariant>
#include <ostream>

#include "shell/uRegistry.h"

// Readable failures for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* out) {
  *out << (value.isValid() ? value.typeName() : "invalid") << ' ' << value.toString().toStdString();
}

namespace zelvar::test {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    Raw().clear();
  }

  // The store as another program would see it, for values TReg itself never writes.
  static QSettings Raw() { return QSettings(QStringLiteral("ZKV"), QStringLiteral("Zude Zidez")); }
  static void Store(const QString& name, const QVariant& value) {
    QSettings raw(QStringLiteral("ZKV"), QStringLiteral("Zude Zidez"));
    raw.setValue(name, value);
  }

  TReg Reg;
};

}  // namespace zelvar::test
