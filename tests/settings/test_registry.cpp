/*
 * Tests the settings layer through one table of every stored setting. Each row pairs the setting's
 * key name with its default, a second value and type-erased read and write calls onto TReg's
 * members. The fixture empties the store before each test, and AllSettings builds the table anew
 * on every call. The tests compare what TReg reads with values planted straight into the store
 * through Raw or Store. They cover defaults, round trips across two instances, the file's
 * location, values of the wrong kind or out of range, and the kinds TArRegistry itself can keep.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <vector>

#include "SettingsFixture.h"

namespace zelvar::test {
namespace {

// One row per setting: its stored name, its default, another value, and its typed read and write.
struct SettingCase {
  // Name must be the literal key the setter writes: ReadByName matches on it, and the round-trip
  // test looks it up in the raw store.
  const char* Name;
  QVariant Default;
  QVariant Other;
  // Read and Write wrap member pointers so that int, bool and text settings fit in one vector;
  // Write passes back the setter's result, which the round-trip test expects to be true.
  std::function<QVariant(const TReg&)> Read;
  std::function<bool(TReg&, const QVariant&)> Write;
};

// The row's QVariant goes through toInt before the setter, so Other must convert cleanly, e.g. 5
// for LevelGame.
SettingCase Int(const char* name, int (TReg::*read)() const, bool (TReg::*write)(int), int fallback,
                int other) {
  return {name, fallback, other, [read](const TReg& r) { return QVariant((r.*read)()); },
          [write](TReg& r, const QVariant& v) { return (r.*write)(v.toInt()); }};
}

// Other is always the opposite of the default, so every flag really changes in the round trip:
// IsSounds defaults to false and is written true.
SettingCase Bool(const char* name, bool (TReg::*read)() const, bool (TReg::*write)(bool),
                 bool fallback) {
  return {name, fallback, !fallback, [read](const TReg& r) { return QVariant((r.*read)()); },
          [write](TReg& r, const QVariant& v) { return (r.*write)(v.toBool()); }};
}

// toString turns the row's QVariant back into the QString the setter takes.
SettingCase Text(const char* name, QString (TReg::*read)() const,
                 bool (TReg::*write)(const QString&), const QString& fallback,
                 const QString& other) {
  return {name, fallback, other, [read](const TReg& r) { return QVariant((r.*read)()); },
          [write](TReg& r, const QVariant& v) { return (r.*write)(v.toString()); }};
}

// Every Other differs from its Default so a write can be seen; the text values include an empty
// name, a comma and non-Latin script to test how strings are stored.
std::vector<SettingCase> AllSettings() {
  return {
      Int("TypeGames", &TReg::ReadTypeGames, &TReg::WriteTypeGames, 3, 0),
      Int("LevelGame", &TReg::ReadLevelGame, &TReg::WriteLevelGame, 1, 5),
      Int("ExpertMilliseconds", &TReg::ReadExpertMilliseconds, &TReg::WriteExpertMilliseconds, 150,
          300),
      Int("TypeLanguage", &TReg::ReadTypeLanguage, &TReg::WriteTypeLanguage, 0, 2),
      Text("TextEast", &TReg::ReadTextEast, &TReg::WriteTextEast, "Karim", "Samir"),
      Text("TextSouth", &TReg::ReadTextSouth, &TReg::WriteTextSouth, "Walid", "Nour, the host"),
      Text("TextWest", &TReg::ReadTextWest, &TReg::WriteTextWest, "Maya", "ليلى"),
      Text("TextNorth", &TReg::ReadTextNorth, &TReg::WriteTextNorth, "Fadi", ""),
      Int("TimerAnimations", &TReg::ReadTimerAnimations, &TReg::WriteTimerAnimations, 10, 100),
      Bool("IsAnimations", &TReg::ReadIsAnimations, &TReg::WriteIsAnimations, true),
      Bool("IsSounds", &TReg::ReadIsSounds, &TReg::WriteIsSounds, false),
      Bool("IsClassifieds", &TReg::ReadIsClassifieds, &TReg::WriteIsClassifieds, true),
      Bool("IsSaveGame", &TReg::ReadIsSaveGame, &TReg::WriteIsSaveGame, false),
      Bool("IsSaveExit", &TReg::ReadIsSaveExit, &TReg::WriteIsSaveExit, true),
      Text("SaveGame", &TReg::ReadSaveGame, &TReg::WriteSaveGame, "", "32=2;33=6;59=1;"),
      Int("DeckIndex", &TReg::ReadDeckIndex, &TReg::WriteDeckIndex, 1, 4),
      Int("BackgroundIndex", &TReg::ReadBackgroundIndex, &TReg::WriteBackgroundIndex, 1, 3),
      Int("Tarneeb41Rules", &TReg::ReadTarneeb41Rules, &TReg::WriteTarneeb41Rules, 0, 1),
      Int("PortNetwork", &TReg::ReadPortNetwork, &TReg::WritePortNetwork, 2218, 65535),
      Text("PasswordNetwork", &TReg::ReadPasswordNetwork, &TReg::WritePasswordNetwork, "",
           "s3cret=;"),
      Text("ServerIP", &TReg::ReadServerIP, &TReg::WriteServerIP, "127.0.0.1", "192.168.1.20"),
      Text("ServerCode", &TReg::ReadServerCode, &TReg::WriteServerCode, "", "AB12"),
      Int("IndexJoinPlay", &TReg::ReadIndexJoinPlay, &TReg::WriteIndexJoinPlay, 1, 0),
      Text("GUIDWeb", &TReg::ReadGUIDWeb, &TReg::WriteGUIDWeb,
           "{00000000-0000-0000-0000-000000000000}", "{6F9619FF-8B86-D011-B42D-00CF4FC964FF}"),
      Text("CheckUpdate", &TReg::ReadCheckUpdate, &TReg::WriteCheckUpdate, "", "12/12/2026"),
  };
}

// A linear search over a fresh table; an unknown name records a non-fatal failure and returns an
// invalid QVariant, so the caller's comparison fails too instead of passing by accident.
QVariant ReadByName(const TReg& reg, const char* name) {
  for (const SettingCase& setting : AllSettings()) {
    if (qstrcmp(setting.Name, name) == 0) return setting.Read(reg);
  }
  ADD_FAILURE() << "no setting " << name;
  return {};
}

using Registry = SettingsTest;

// SetUp cleared the store, so each getter has nothing to read and must give its row's Default.
TEST_F(Registry, EverySettingReadsItsDefaultFromAnEmptyStore) {
  for (const SettingCase& setting : AllSettings()) {
    EXPECT_EQ(setting.Read(Reg), setting.Default) << setting.Name;
  }
}

TEST_F(Registry, AWriteIsStoredUnderTheSettingsNameAndSeenByTheNextRead) {
  // Made before any write, so its reads can only match if each value went to the store rather than
  // staying in the instance that wrote it.
  TReg other;
  for (const SettingCase& setting : AllSettings()) {
    SCOPED_TRACE(setting.Name);
    EXPECT_TRUE(setting.Write(Reg, setting.Other));
    EXPECT_EQ(setting.Read(Reg), setting.Other);
    // Nothing is cached: a second instance sees it too.
    EXPECT_EQ(setting.Read(other), setting.Other);
    // Raw opens the same organization and application, so this proves the value sits under the
    // row's own name and not some other key.
    EXPECT_TRUE(Raw().contains(QLatin1String(setting.Name)));
  }
}

TEST_F(Registry, ValuesLiveInTheUsersConfigFolderUnderTheProgramsKey) {
  // The path is organization and application joined by a slash; one write then makes the .conf
  // file appear under XDG_CONFIG_HOME, which SetUp requires to be set.
  EXPECT_EQ(Reg.ArRegistry().KeyPath(), "ZKV/Zude Zidez");
  Reg.WriteLevelGame(2);
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/ZKV/Zude Zidez.conf";
  EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
  // Without an application name the program's own file name stands in.
  EXPECT_EQ(TArRegistry(QStringLiteral("ZKV"), QString()).KeyPath(),
            "ZKV/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

// Each case plants a raw value, then reads it through the typed getter, which must give the
// default whenever the text does not parse as the setting's kind: "2.5" is no integer, so
// LevelGame gives 1.
TEST_F(Registry, AValueThatDoesNotReadAsItsKindGivesTheDefault) {
  struct Case {
    const char* Name;
    QVariant Stored;
    QVariant Expected;
  };
  const Case cases[] = {
      {"LevelGame", QStringLiteral("five"), 1},
      {"LevelGame", QStringLiteral("2.5"), 1},
      {"LevelGame", QStringLiteral(""), 1},
      {"LevelGame", true, 1},
      {"PortNetwork", QStringLiteral("80 80"), 2218},
      {"TypeGames", QStringLiteral("4294967298"), 3},  // 2 once cut to 32 bits
      {"IsSounds", QStringLiteral("maybe"), false},
      {"IsAnimations", QStringLiteral("yes"), true},
      {"TextEast", QStringList{"Ka", "rim"}, QStringLiteral("Karim")},
      // Integers and booleans read from their text, as they do after a restart.
      {"LevelGame", QStringLiteral(" 4 "), 4},
      {"IsSounds", QStringLiteral("7"), true},
      {"IsAnimations", 0, false},
      {"IsSaveGame", QStringLiteral("TRUE"), true},
  };
  for (const Case& c : cases) {
    // LevelGame and IsSounds recur, so the trace carries the stored text as well as the key.
    SCOPED_TRACE(std::string(c.Name) + " = " + c.Stored.toString().toStdString());
    Store(QLatin1String(c.Name), c.Stored);
    EXPECT_EQ(ReadByName(Reg, c.Name), c.Expected);
  }
}

// The cases pin each range: TypeGames 0..4 else 3, TypeLanguage 0..2 else 0, LevelGame 0 and 7
// give 1 while 5 and 6 stay, Tarneeb41Rules 0..1 else 0, IndexJoinPlay 0..2 else 1, PortNetwork
// 1..65535 else 2218.
TEST_F(Registry, IntegersOutsideTheirRangeFallBackToTheDefault) {
  struct Case {
    const char* Name;
    int Stored;
    int Expected;
  };
  const Case cases[] = {
      {"TypeGames", -1, 3},          {"TypeGames", 0, 0},          {"TypeGames", 4, 4},
      {"TypeGames", 5, 3},           {"TypeGames", 9, 3},          {"TypeLanguage", -1, 0},
      {"TypeLanguage", 2, 2},        {"TypeLanguage", 3, 0},       {"TypeLanguage", 7, 0},
      {"LevelGame", 0, 1},           {"LevelGame", 5, 5},          {"LevelGame", 6, 6},
      {"Tarneeb41Rules", 1, 1},      {"Tarneeb41Rules", 2, 0},     {"Tarneeb41Rules", -1, 0},
      {"IndexJoinPlay", 0, 0},       {"IndexJoinPlay", 2, 2},      {"IndexJoinPlay", 3, 1},
      {"IndexJoinPlay", -1, 1},      {"PortNetwork", 0, 2218},     {"PortNetwork", 1, 1},
      {"PortNetwork", 65535, 65535}, {"PortNetwork", 65536, 2218}, {"PortNetwork", -2218, 2218},
      {"LevelGame", 7, 1},
  };
  for (const Case& c : cases) {
    Store(QLatin1String(c.Name), c.Stored);
    EXPECT_EQ(ReadByName(Reg, c.Name), c.Expected) << c.Name << " = " << c.Stored;
  }
  // The Expert's time for a decision: 20..2000 ms.
  for (const int stored : {19, 2001}) {
    Store(QStringLiteral("ExpertMilliseconds"), stored);
    EXPECT_EQ(Reg.ReadExpertMilliseconds(), 150) << stored;
  }
}

// The empty address is still written under its key, yet reading it back gives the loopback
// default, just as a missing key would.
TEST_F(Registry, AnEmptyServerAddressReadsAsTheLocalMachine) {
  EXPECT_TRUE(Reg.WriteServerIP(QString()));
  EXPECT_TRUE(Raw().contains(QStringLiteral("ServerIP")));
  EXPECT_EQ(Reg.ReadServerIP(), "127.0.0.1");
}

// The round trip compares through toString, so doubles and date-times are judged by their text;
// for each kind except text, a planted string that does not parse must give back the caller's
// default, which text cannot, since any string reads as text.
TEST_F(Registry, EachKindRoundTripsAndAnotherKindsTextReadsAsTheDefault) {
  const TArRegistry& store = Reg.ArRegistry();
  // Carries milliseconds, so the round trip must keep sub-second precision.
  const QDateTime when(QDate(2026, 12, 12), QTime(14, 30, 7, 250));
  struct Case {
    QVariant Value;
    QVariant Default;
    TArValueKind Kind;
  };
  // 0.1 + 0.2 has the shortest text 0.30000000000000004, so a double that lost digits on the way
  // would compare unequal.
  const Case cases[] = {
      {-123456, 0, TArValueKind::vkInteger},
      {qint64(7), qint64(0), TArValueKind::vkInteger},
      {true, false, TArValueKind::vkBoolean},
      {QStringLiteral("نص, with a comma"), QString(), TArValueKind::vkText},
      {QByteArray("bytes"), QByteArray(), TArValueKind::vkText},
      {0.1 + 0.2, 0.0, TArValueKind::vkFloat},
      {when, QDateTime(), TArValueKind::vkDateTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value.toString().toStdString());
    EXPECT_EQ(ValueKindOf(c.Value), c.Kind);
    EXPECT_TRUE(store.WriteValue(QStringLiteral("Value"), c.Value));
    const QVariant read = store.ReadValue(QStringLiteral("Value"), c.Default);
    EXPECT_EQ(read.toString(), c.Value.toString());
    if (c.Kind != TArValueKind::vkText) {
      Store(QStringLiteral("Value"), QStringLiteral("not a value"));
      EXPECT_EQ(store.ReadValue(QStringLiteral("Value"), c.Default), c.Default);
    }
  }
}

// A float, a 64-bit integer past 32 bits and an unsigned 32-bit value of 2^31 are all refused:
// WriteValue returns false and leaves no key behind.
TEST_F(Registry, AValueTheStoreCannotKeepFaithfullyIsNeitherWrittenNorRead) {
  const TArRegistry& store = Reg.ArRegistry();
  EXPECT_EQ(ValueKindOf(QVariant(1.5f)), TArValueKind::vkNone);
  EXPECT_FALSE(store.WriteValue(QStringLiteral("Single"), 1.5f));
  EXPECT_FALSE(store.WriteValue(QStringLiteral("Wide"), qint64(1) << 32));
  EXPECT_FALSE(store.WriteValue(QStringLiteral("Wide"), quint32(1u << 31)));
  EXPECT_FALSE(Raw().contains(QStringLiteral("Single")));
  EXPECT_FALSE(Raw().contains(QStringLiteral("Wide")));
  Store(QStringLiteral("Single"), 2.5);
  // With a float default the read gives that default untouched, even though a readable double 2.5
  // is stored.
  EXPECT_EQ(store.ReadValue(QStringLiteral("Single"), 1.5f), QVariant(1.5f));
}

}  // namespace
}  // namespace zelvar::test
