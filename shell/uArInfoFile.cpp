/*
 * Finds and reads a version record that the build compiles into the executable as a run of
 * separator-delimited "Key=Value" text. ReadVersionInfo maps the whole file and has FindRecord
 * search it for the record's marker. Each hit is handed to ParseRecord, which feeds its entries to
 * Assign until a closing separator ends a record that holds at least one entry. The raw numbers
 * are then turned into a type text and flag booleans. A file without a valid record keeps only its
 * MIME type description.
 */
#include "shell/uArInfoFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "shell/uArVersion.h"

namespace zelvar {

namespace {

// Our version record: a marker, then "Key=Value" entries each closed by a unit separator, then a
// record separator. Marked used so that it always stays in the executable, where reading the file
// finds it the way a version resource is found on other systems.
// clang-format off
#define ZELVAR_ENTRY(key, value) key "=" value "\x1f"
// The record's entries must contain no byte below 0x20 and no further "=" in the key, or
// ParseRecord would reject the record or split it wrongly.
[[gnu::used]] constexpr char VersionRecord[] =
    "\x1e" "ZelvarVersionInfo" "\x1e"
    ZELVAR_ENTRY("CompanyName", "ZKV")
    ZELVAR_ENTRY("FileDescription", ZELVAR_PRODUCT_NAME)
    ZELVAR_ENTRY("FileVersion", ZELVAR_FILE_VERSION)
    ZELVAR_ENTRY("InternalName", "zelvar")
    ZELVAR_ENTRY("LegalCopyRight", "Copyright (C) ZKV")
    ZELVAR_ENTRY("OriginalFileName", "zelvar")
    ZELVAR_ENTRY("ProductName", ZELVAR_PRODUCT_NAME)
    ZELVAR_ENTRY("ProductVersion", ZELVAR_FILE_VERSION)
    ZELVAR_ENTRY("FileType", "1")
    ZELVAR_ENTRY("FileSubtype", "0")
    ZELVAR_ENTRY("FileFlagsMask", "63")
    ZELVAR_ENTRY("FileFlags", "0")
    "\x1e";
#undef ZELVAR_ENTRY
// clang-format on

// The marker is searched for as a prefix of the record itself, so no second copy of it exists.
constexpr std::string_view Marker(VersionRecord, 19);
// Ensures the 19-byte marker is exactly the leading separator, the name and one closing separator:
// 1 + 17 + 1.
static_assert(Marker.back() == '\x1e' && Marker.find('\x1e', 1) == Marker.size() - 1);

// ParseRecord looks no further than 4096 bytes after a marker, so a longer record is never
// accepted.
constexpr qsizetype MaxRecordSize = 4096;
constexpr qsizetype MaxTypeNameLength = 80;

// Bit values, tested through FlagSet against both the mask and the flags.
enum TFileFlag : unsigned {
  ffDebug = 1,
  ffPreRelease = 2,
  ffPatched = 4,
  ffPrivateBuild = 8,
  ffInfoInferred = 16,
  ffSpecialBuild = 32
};

// Keeps the four numeric entries as numbers until ReadVersionInfo turns them into text and
// booleans.
struct TRawRecord {
  TFileVersionInfo Info;
  unsigned Type = 0;
  unsigned Subtype = 0;
  unsigned FlagsMask = 0;
  unsigned Flags = 0;
};

// Text that toUInt rejects reads as 0, e.g. "63" gives 63 and "x" gives 0.
unsigned ToUnsigned(std::string_view text) {
  bool ok = false;
  const unsigned value = QByteArray(text.data(), static_cast<qsizetype>(text.size())).toUInt(&ok);
  return ok ? value : 0;
}

// Keys this reader does not know are skipped, so that a newer record still reads.
void Assign(TRawRecord& record, std::string_view key, std::string_view value) {
  TFileVersionInfo& info = record.Info;
  const std::array<std::pair<std::string_view, QString*>, 12> texts{{
      {"CompanyName", &info.CompanyName},
      {"FileDescription", &info.FileDescription},
      {"FileVersion", &info.FileVersion},
      {"InternalName", &info.InternalName},
      {"LegalCopyRight", &info.LegalCopyRight},
      {"LegalTradeMarks", &info.LegalTradeMarks},
      {"OriginalFileName", &info.OriginalFileName},
      {"ProductName", &info.ProductName},
      {"ProductVersion", &info.ProductVersion},
      {"Comments", &info.Comments},
      {"SpecialBuild", &info.SpecialBuild},
      {"PrivateBuild", &info.PrivateBuild},
  }};
  const std::array<std::pair<std::string_view, unsigned*>, 4> numbers{{
      {"FileType", &record.Type},
      {"FileSubtype", &record.Subtype},
      {"FileFlagsMask", &record.FlagsMask},
      {"FileFlags", &record.Flags},
  }};
  // A key found again later overwrites the earlier value, and a key matching neither table is
  // ignored.
  for (const auto& [name, field] : texts) {
    if (key == name) *field = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  }
  for (const auto& [name, field] : numbers) {
    if (key == name) *field = ToUnsigned(value);
  }
}

// Parses the entries after a marker; false unless they form a whole record.
bool ParseRecord(std::string_view data, TRawRecord& record) {
  data = data.substr(0, MaxRecordSize);
  int entries = 0;
  while (!data.empty()) {
    // A separator ends the record. For example, "A=1\x1f\x1e" gives true with one entry, and an
    // immediate "\x1e" gives false.
    if (data.front() == '\x1e') return entries > 0;
    const std::size_t end = data.find('\x1f');
    // An entry whose unit separator lies beyond the 4096-byte window fails the whole candidate.
    if (end == std::string_view::npos) return false;
    const std::string_view entry = data.substr(0, end);
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) return false;
    // Any control byte inside an entry means this marker hit is not a real record.
    if (std::any_of(entry.begin(), entry.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
      return false;
    }
    Assign(record, entry.substr(0, equals), entry.substr(equals + 1));
    ++entries;
    data.remove_prefix(end + 1);
  }
  // Data that ran out without a closing separator is not a record.
  return false;
}

bool FindRecord(std::string_view file, TRawRecord& record) {
  // Boyer–Moore–Horspool over the mapped bytes; the marker has no repeats that make this costly.
  const std::boyer_moore_horspool_searcher searcher(Marker.begin(), Marker.end());
  auto from = file.begin();
  while (true) {
    const auto found = std::search(from, file.end(), searcher);
    if (found == file.end()) return false;
    const auto after = static_cast<std::size_t>(found - file.begin()) + Marker.size();
    // Parsing goes into a fresh candidate, so a failed hit leaves nothing in record.
    TRawRecord candidate;
    if (ParseRecord(file.substr(after), candidate)) {
      record = candidate;
      return true;
    }
    // Searching resumes one byte past the failed hit, so a later copy of the marker is still
    // found.
    from = found + 1;
  }
}

bool FlagSet(const TRawRecord& record, unsigned flag) {
  // A flag counts only when it is set in both the mask and the flags. With mask 63 and flags 0,
  // every flag reads false.
  return (record.FlagsMask & flag) != 0 && (record.Flags & flag) != 0;
}

}  // namespace

QString FileTypeText(unsigned type, unsigned subtype) {
  static constexpr std::array<const char*, 11> drivers{
      "Unknown Driver",    "Printer Driver", "Keyboard Driver",      "Language Driver",
      "Display Driver",    "Mouse Driver",   "Network Driver",       "System Driver",
      "InstallableDriver", "Sound Driver",   "Communications Driver"};
  static constexpr std::array<const char*, 4> fonts{"Unknown Font", "Raster Font", "Vector Font",
                                                    "Truetype Font"};
  switch (type) {
    case 0: return QStringLiteral("Unknown");
    case 1: return QStringLiteral("Application");
    case 2: return QStringLiteral("DLL");
    // A subtype beyond the table gives an empty string, e.g. type 3 subtype 2 gives "Keyboard
    // Driver" and subtype 11 gives "".
    case 3: return subtype < drivers.size() ? QString::fromLatin1(drivers[subtype]) : QString();
    case 4: return subtype < fonts.size() ? QString::fromLatin1(fonts[subtype]) : QString();
    case 5:
      // The subtype is shown as eight uppercase hex digits, e.g. 255 gives "000000FF".
      return QStringLiteral("Virtual Defice Identifier = ") +
             QStringLiteral("%1").arg(subtype, 8, 16, QLatin1Char('0')).toUpper();
    case 7: return QStringLiteral("Static-link Library");
    default: return {};
  }
}

TFileVersionInfo TArInfoFile::ReadVersionInfo(const QString& fileName) {
  TFileVersionInfo info;
  const QFileInfo fileInfo(fileName);
  // Only regular files: a device or a pipe could be read without end.
  if (fileName.isEmpty() || !fileInfo.isFile()) return info;
  // The MIME description is set before the record is searched, so a file without a record still
  // reports its type.
  info.FileType = QMimeDatabase().mimeTypeForFile(fileInfo).comment().left(MaxTypeNameLength);

  QFile file(fileName);
  // An empty file, or one that cannot be opened, returns with only the type name.
  if (file.size() == 0 || !file.open(QIODevice::ReadOnly)) return info;
  const uchar* bytes = file.map(0, file.size());
  if (bytes == nullptr) return info;
  TRawRecord record;
  const bool found = FindRecord(
      std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(file.size())),
      record);
  // The mapping is released before the result is used; the record holds QString copies that
  // fromUtf8 made, not pointers into the mapped bytes.
  file.unmap(const_cast<uchar*>(bytes));
  if (!found) return info;

  // The record's Info has an empty FileType, so the MIME description is saved and put back after
  // the copy.
  const QString typeName = info.FileType;
  info = record.Info;
  info.FileType = typeName;
  info.FileTypeText = FileTypeText(record.Type, record.Subtype);
  info.IsDebugBuild = FlagSet(record, ffDebug);
  info.IsPreRelease = FlagSet(record, ffPreRelease);
  info.IsSpecialBuild = FlagSet(record, ffSpecialBuild);
  info.IsPrivateBuild = FlagSet(record, ffPrivateBuild);
  info.IsPatched = FlagSet(record, ffPatched);
  info.IsInfoInferred = FlagSet(record, ffInfoInferred);
  return info;
}

}  // namespace zelvar
