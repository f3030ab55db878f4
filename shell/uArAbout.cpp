/*
 * Builds the about form on the stack, fills it from the running executable's version record, and
 * shows it modally.
 */
#include "shell/uArAbout.h"

#include <QCoreApplication>

#include "shell/uArFormAbout.h"
#include "shell/uArInfoFile.h"

namespace zelvar {

void TArAbout::ShowAboutBox(QWidget* parent, bool english, bool isShort) {
  TfrmAbout form(parent);
  form.ShowEnglish = english;
  form.Prepare(TArInfoFile::ReadVersionInfo(QCoreApplication::applicationFilePath()), isShort);
  form.exec();
}

}  // namespace zelvar
