// Reads the version record of a file: the product name, file version and the other keys that our
// executable carries in a record compiled into it. Files without such a record yield only the
// type name that the system's MIME database gives them.
#pragma once

#include <QString>

namespace zelvar {

struct TFileVersionInfo {
  QString FileType;  // the MIME database's description, at most 80 characters
  QString CompanyName;
  QString FileDescription;
  QString FileVersion;
  QString InternalName;
  QString LegalCopyRight;
  QString LegalTradeMarks;
  QString OriginalFileName;
  QString ProductName;
  QString ProductVersion;
  QString Comments;
  QString SpecialBuild;
  QString PrivateBuild;
  QString FileTypeText;  // "Application", "DLL"... from the record's file type and subtype
  bool IsDebugBuild = false;
  bool IsPreRelease = false;
  bool IsSpecialBuild = false;
  bool IsPrivateBuild = false;
  bool IsPatched = false;
  bool IsInfoInferred = false;

  bool operator==(const TFileVersionInfo&) const = default;
};

class TArInfoFile {
 public:
  // The file whose record GetFileVersion and GetProductName read, afresh on every call.
  QString NamePath;

  static TFileVersionInfo ReadVersionInfo(const QString& fileName);
  QString GetFileVersion() const { return ReadVersionInfo(NamePath).FileVersion; }
  QString GetProductName() const { return ReadVersionInfo(NamePath).ProductName; }
};

// The text for a file type and subtype of a version record; empty for an unknown type.
QString FileTypeText(unsigned type, unsigned subtype);

}  // namespace zelvar
