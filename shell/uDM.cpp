/*
 * Resolves the data root once at construction and derives every resource path from it by string
 * concatenation, so each path relies on the root's trailing slash.
 */
#include "shell/uDM.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelvar {

namespace {

QString WithSlash(QString folder) {
  // Keeps FRoot's trailing slash whether or not the folder came with one.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

// Beside the binary in the build tree; in share/zelvar/ once installed.
QString FindRoot(const QString& programFolder) {
  const QString beside = WithSlash(programFolder);
  if (QFileInfo(beside + QStringLiteral("images")).isDir()) return beside;
  // cleanPath removes the "..": "/opt/game/bin" becomes "/opt/game/share/zelvar/".
  const QString installed =
      WithSlash(QDir::cleanPath(programFolder + QStringLiteral("/../share/zelvar")));
  if (QFileInfo(installed + QStringLiteral("images")).isDir()) return installed;
  // When neither place has an images folder, the program's own folder is still used; nothing here
  // fails.
  return beside;
}

}  // namespace

TDM::TDM() : FRoot(FindRoot(QCoreApplication::applicationDirPath())) {}

TDM::TDM(const QString& programFolder) : FRoot(FindRoot(programFolder)) {}

QString TDM::ImagesPath() const { return FRoot + QStringLiteral("images/"); }

QString TDM::SoundsPath() const { return FRoot + QStringLiteral("sounds/"); }

QString TDM::DeckPathOf(int index) const {
  switch (index) {
    case 2: return ImagesPath() + QStringLiteral("hearts/");
    case 3: return ImagesPath() + QStringLiteral("seasons/");
    case 4: return ImagesPath() + QStringLiteral("oldish/");
    default: return ImagesPath() + QStringLiteral("classic/");
  }
}

QString TDM::BackgroundPath(int index) const {
  // Index 2 is labelled "Natural" and 3 "Night", yet their files are named the other way round;
  // the pictures inside follow the labels.
  switch (index) {
    case 2: return ImagesPath() + QStringLiteral("back/night.jpg");
    case 3: return ImagesPath() + QStringLiteral("back/natural.jpg");
    default: return {};
  }
}

QString TDM::DeckPreviewPath(int index) const {
  // Any unknown index previews the classic deck, because DeckPathOf falls back to it.
  return DeckPathOf(index) + QStringLiteral("deck.jpg");
}

QString TDM::BackgroundPreviewPath(int index) const {
  const QString file = BackgroundPath(index);
  // Indexes with no background file preview the classic picture instead of an empty path.
  return file.isEmpty() ? ImagesPath() + QStringLiteral("back/classic.jpg") : file;
}

}  // namespace zelvar
