/*
 * Maps each setting to a stored name with a built-in default and, for integers, an inclusive
 * range, and reads or writes it through the one TArRegistry that TReg owns. Every public
 * Read/Write pair hands its setting record to the overloaded Read or the templated Write helper,
 * so the record alone decides the name, default and range. Integer reads fall back to the default
 * when the stored value lies outside the range, while bool and text reads return what the store
 * gives. The match records build their own keys from game type and level. The window placement
 * combines five separate settings into one value.
 */
#include "shell/uRegistry.h"

#include <algorithm>
#include <limits>

namespace zelvar {

namespace {

// Setting names are stored data: never rename one.
struct TIntSetting {
  // The name is the key in the store; Default is what ReadValue is handed for the value and what
  // Read returns when an integer falls outside Low..High.
  const char* Name;
  int Default;
  // Both bounds are inclusive; a setting that gives neither accepts any int, so its default never
  // replaces a stored value.
  int Low = std::numeric_limits<int>::min();
  int High = std::numeric_limits<int>::max();
};

// Bool settings carry no range: whatever toBool makes of the stored value is returned.
struct TBoolSetting {
  const char* Name;
  bool Default;
};

// Defaults are plain char literals turned into QString with fromLatin1, so they must stay within
// Latin-1.
struct TTextSetting {
  const char* Name;
  const char* Default;
};

// The braced order is name, default, low, high. TypeGames reads 3 when outside 0..4: a stored 7
// comes back as 3.
constexpr TIntSetting TypeGames{"TypeGames", 3, 0, 4};
// Levels run from 1 to LevelExpert (6); a stored 0 or 9 reads as the default 1.
constexpr TIntSetting LevelGame{"LevelGame", 1, 1, LevelExpert};
constexpr TIntSetting TypeLanguage{"TypeLanguage", 0, 0, 2};
constexpr TTextSetting TextEast{"TextEast", "Karim"};
constexpr TTextSetting TextSouth{"TextSouth", "Walid"};
constexpr TTextSetting TextWest{"TextWest", "Maya"};
constexpr TTextSetting TextNorth{"TextNorth", "Fadi"};
// TimerAnimations, DeckIndex and BackgroundIndex give no bounds, so any stored int comes back
// unchanged and the code that uses it must bound it.
constexpr TIntSetting TimerAnimations{"TimerAnimations", 10};
constexpr TBoolSetting IsAnimations{"IsAnimations", true};
constexpr TBoolSetting IsSounds{"IsSounds", false};
constexpr TBoolSetting IsClassifieds{"IsClassifieds", true};
constexpr TBoolSetting IsSaveGame{"IsSaveGame", false};
constexpr TBoolSetting IsSaveExit{"IsSaveExit", true};
constexpr TTextSetting SaveGame{"SaveGame", ""};
constexpr TIntSetting DeckIndex{"DeckIndex", 1};
constexpr TIntSetting BackgroundIndex{"BackgroundIndex", 1};
constexpr TIntSetting Tarneeb41Rules{"Tarneeb41Rules", 0, 0, 1};
// The bounds are the TCP port range; a stored 0 or 70000 reads as DefaultPortNetwork.
constexpr TIntSetting PortNetwork{"PortNetwork", DefaultPortNetwork, 1, 65535};
constexpr TTextSetting PasswordNetwork{"PasswordNetwork", ""};
constexpr TTextSetting ServerIP{"ServerIP", "127.0.0.1"};
constexpr TTextSetting ServerCode{"ServerCode", ""};
constexpr TIntSetting IndexJoinPlay{"IndexJoinPlay", 1, 0, 2};
constexpr TTextSetting GUIDWeb{"GUIDWeb", "{00000000-0000-0000-0000-000000000000}"};
constexpr TTextSetting InternetServer{"InternetServer", ""};
constexpr TTextSetting InternetCaFile{"InternetCaFile", ""};
constexpr TTextSetting InternetHostKey{"InternetHostKey", ""};
constexpr TTextSetting InternetPlayerKey{"InternetPlayerKey", ""};
constexpr TTextSetting CheckUpdate{"CheckUpdate", ""};
// A stored 5000 lies above 2000 and reads as 150, while 20 and 2000 themselves are kept.
constexpr TIntSetting ExpertMilliseconds{"ExpertMilliseconds", 150, 20, 2000};
// The host asked for a newer version: none unless a build or a person sets one.
constexpr TTextSetting UpdateHost{"UpdateHost", ""};
constexpr TIntSetting WindowLeft{"WindowLeft", 0};
constexpr TIntSetting WindowTop{"WindowTop", 0};
// Width and height have Low 0 and no High, so a negative stored size reads as 0.
constexpr TIntSetting WindowWidth{"WindowWidth", 0, 0};
constexpr TIntSetting WindowHeight{"WindowHeight", 0, 0};
constexpr TBoolSetting WindowMaximized{"WindowMaximized", false};

// toInt converts the stored value, and the range check keeps it only within [Low, High]:
// IndexJoinPlay stored as 3 reads as its default 1.
int Read(const TArRegistry& store, const TIntSetting& setting) {
  const int value = store.ReadValue(QLatin1String(setting.Name), setting.Default).toInt();
  return value >= setting.Low && value <= setting.High ? value : setting.Default;
}

bool Read(const TArRegistry& store, const TBoolSetting& setting) {
  return store.ReadValue(QLatin1String(setting.Name), setting.Default).toBool();
}

// The Latin-1 default is converted before it is handed to ReadValue; an empty stored text is
// returned as it is, with no fallback here.
QString Read(const TArRegistry& store, const TTextSetting& setting) {
  return store.ReadValue(QLatin1String(setting.Name), QString::fromLatin1(setting.Default))
      .toString();
}

// One template serves all three kinds: Value is deduced from the argument (int, bool or QString),
// and no range is checked, so an out-of-range int can be written and is then replaced by the
// default on the next Read.
template <typename Setting, typename Value>
bool Write(TArRegistry& store, const Setting& setting, const Value& value) {
  return store.WriteValue(QLatin1String(setting.Name), value);
}

}  // namespace

// Both strings pick where the store lives; changing either leaves every saved setting, record and
// game under the old location.
TReg::TReg() : FArRegistry(QStringLiteral("ZKV"), QStringLiteral("Zude Zidez")) {}

// Each accessor below is a one-line delegation to Read or Write with its setting record.
int TReg::ReadTypeGames() const { return Read(FArRegistry, TypeGames); }
bool TReg::WriteTypeGames(int value) { return Write(FArRegistry, TypeGames, value); }
int TReg::ReadLevelGame() const { return Read(FArRegistry, LevelGame); }
bool TReg::WriteLevelGame(int value) { return Write(FArRegistry, LevelGame, value); }
int TReg::ReadExpertMilliseconds() const { return Read(FArRegistry, ExpertMilliseconds); }
bool TReg::WriteExpertMilliseconds(int value) {
  return Write(FArRegistry, ExpertMilliseconds, value);
}
int TReg::ReadTypeLanguage() const { return Read(FArRegistry, TypeLanguage); }
bool TReg::WriteTypeLanguage(int value) { return Write(FArRegistry, TypeLanguage, value); }

QString TReg::ReadTextEast() const { return Read(FArRegistry, TextEast); }
bool TReg::WriteTextEast(const QString& value) { return Write(FArRegistry, TextEast, value); }
QString TReg::ReadTextSouth() const { return Read(FArRegistry, TextSouth); }
bool TReg::WriteTextSouth(const QString& value) { return Write(FArRegistry, TextSouth, value); }
QString TReg::ReadTextWest() const { return Read(FArRegistry, TextWest); }
bool TReg::WriteTextWest(const QString& value) { return Write(FArRegistry, TextWest, value); }
QString TReg::ReadTextNorth() const { return Read(FArRegistry, TextNorth); }
bool TReg::WriteTextNorth(const QString& value) { return Write(FArRegistry, TextNorth, value); }

int TReg::ReadTimerAnimations() const { return Read(FArRegistry, TimerAnimations); }
bool TReg::WriteTimerAnimations(int value) { return Write(FArRegistry, TimerAnimations, value); }
bool TReg::ReadIsAnimations() const { return Read(FArRegistry, IsAnimations); }
bool TReg::WriteIsAnimations(bool value) { return Write(FArRegistry, IsAnimations, value); }
bool TReg::ReadIsSounds() const { return Read(FArRegistry, IsSounds); }
bool TReg::WriteIsSounds(bool value) { return Write(FArRegistry, IsSounds, value); }
bool TReg::ReadIsClassifieds() const { return Read(FArRegistry, IsClassifieds); }
bool TReg::WriteIsClassifieds(bool value) { return Write(FArRegistry, IsClassifieds, value); }
bool TReg::ReadIsSaveGame() const { return Read(FArRegistry, IsSaveGame); }
bool TReg::WriteIsSaveGame(bool value) { return Write(FArRegistry, IsSaveGame, value); }
bool TReg::ReadIsSaveExit() const { return Read(FArRegistry, IsSaveExit); }
bool TReg::WriteIsSaveExit(bool value) { return Write(FArRegistry, IsSaveExit, value); }
QString TReg::ReadSaveGame() const { return Read(FArRegistry, SaveGame); }
bool TReg::WriteSaveGame(const QString& value) { return Write(FArRegistry, SaveGame, value); }

int TReg::ReadDeckIndex() const { return Read(FArRegistry, DeckIndex); }
bool TReg::WriteDeckIndex(int value) { return Write(FArRegistry, DeckIndex, value); }
int TReg::ReadBackgroundIndex() const { return Read(FArRegistry, BackgroundIndex); }
bool TReg::WriteBackgroundIndex(int value) { return Write(FArRegistry, BackgroundIndex, value); }
int TReg::ReadTarneeb41Rules() const { return Read(FArRegistry, Tarneeb41Rules); }
bool TReg::WriteTarneeb41Rules(int value) { return Write(FArRegistry, Tarneeb41Rules, value); }

int TReg::ReadPortNetwork() const { return Read(FArRegistry, PortNetwork); }
bool TReg::WritePortNetwork(int value) { return Write(FArRegistry, PortNetwork, value); }
QString TReg::ReadPasswordNetwork() const { return Read(FArRegistry, PasswordNetwork); }
bool TReg::WritePasswordNetwork(const QString& value) {
  return Write(FArRegistry, PasswordNetwork, value);
}
QString TReg::ReadServerIP() const {
  const QString address = Read(FArRegistry, ServerIP);
  return address.isEmpty() ? DefaultServerIP : address;
}
bool TReg::WriteServerIP(const QString& value) { return Write(FArRegistry, ServerIP, value); }
QString TReg::ReadServerCode() const { return Read(FArRegistry, ServerCode); }
bool TReg::WriteServerCode(const QString& value) { return Write(FArRegistry, ServerCode, value); }
int TReg::ReadIndexJoinPlay() const { return Read(FArRegistry, IndexJoinPlay); }
bool TReg::WriteIndexJoinPlay(int value) { return Write(FArRegistry, IndexJoinPlay, value); }
QString TReg::ReadGUIDWeb() const { return Read(FArRegistry, GUIDWeb); }
bool TReg::WriteGUIDWeb(const QString& value) { return Write(FArRegistry, GUIDWeb, value); }
QString TReg::ReadInternetServer() const { return Read(FArRegistry, InternetServer); }
bool TReg::WriteInternetServer(const QString& value) {
  return Write(FArRegistry, InternetServer, value);
}
// TReg offers no writer for the CA file or the update host; they change only through the store
// itself.
QString TReg::ReadInternetCaFile() const { return Read(FArRegistry, InternetCaFile); }
QString TReg::ReadInternetHostKey() const { return Read(FArRegistry, InternetHostKey); }
bool TReg::WriteInternetHostKey(const QString& value) {
  return Write(FArRegistry, InternetHostKey, value);
}
QString TReg::ReadInternetPlayerKey() const { return Read(FArRegistry, InternetPlayerKey); }
bool TReg::WriteInternetPlayerKey(const QString& value) {
  return Write(FArRegistry, InternetPlayerKey, value);
}
QString TReg::ReadCheckUpdate() const { return Read(FArRegistry, CheckUpdate); }
QString TReg::ReadUpdateHost() const { return Read(FArRegistry, UpdateHost); }
bool TReg::WriteCheckUpdate(const QString& value) { return Write(FArRegistry, CheckUpdate, value); }

namespace {

// QString::arg fills the lowest-numbered marker left each time, so the three calls fill %1, %2 and
// %3 in order: ("Won", 2, 6) gives "MatchesWon_2_6".
QString RecordKey(const char* what, int gameType, int level) {
  return QStringLiteral("Matches%1_%2_%3").arg(QLatin1String(what)).arg(gameType).arg(level);
}

}  // namespace

// A missing record reads as 0 through the default, and std::max turns a negative stored count into
// 0 as well.
int TReg::ReadMatchesPlayed(int gameType, int level) const {
  return std::max(0, FArRegistry.ReadValue(RecordKey("Played", gameType, level), 0).toInt());
}

int TReg::ReadMatchesWon(int gameType, int level) const {
  return std::max(0, FArRegistry.ReadValue(RecordKey("Won", gameType, level), 0).toInt());
}

// && evaluates left to right and stops at the first failure, so Won is written only after Played
// reached the store; the result is true only when both writes did.
bool TReg::WriteMatchRecord(int gameType, int level, int played, int won) {
  return FArRegistry.WriteValue(RecordKey("Played", gameType, level), played) &&
         FArRegistry.WriteValue(RecordKey("Won", gameType, level), won);
}

// Each field reads through its own setting, so a missing or negative width or height gives an
// empty QRect, the form the header gives for a placement that was never stored.
TWindowPlacement TReg::ReadWindowPlacement() const {
  return {QRect(Read(FArRegistry, WindowLeft), Read(FArRegistry, WindowTop),
                Read(FArRegistry, WindowWidth), Read(FArRegistry, WindowHeight)),
          Read(FArRegistry, WindowMaximized)};
}

bool TReg::WriteWindowPlacement(const TWindowPlacement& value) {
  // All five are written, whichever fails.
  bool ok = Write(FArRegistry, WindowLeft, value.Normal.x());
  ok = Write(FArRegistry, WindowTop, value.Normal.y()) && ok;
  ok = Write(FArRegistry, WindowWidth, value.Normal.width()) && ok;
  ok = Write(FArRegistry, WindowHeight, value.Normal.height()) && ok;
  return Write(FArRegistry, WindowMaximized, value.Maximized) && ok;
}

}  // namespace zelvar
