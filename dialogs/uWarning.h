// The follow-suit warning: the person tried to play off suit while holding the led suit.
#pragma once

#include <QString>

#include "dialogs/uAcgMessage.h"

class QLabel;

namespace zelvar {

struct TAcgWarningTexts {
  QString Caption;
  QString Title;
  QString Text;
};

// suitName is the led suit as the game names it ("Hearts"); the sentence uses it in lower case.
TAcgWarningTexts WarningTexts(const QString& suitName, bool arabic);

// Closes itself after 5 seconds like the message dialog; its button closes it at once.
class TfrmWarning : public TAcgCountdownDialog {
  Q_OBJECT

 public:
  TfrmWarning(const QString& suitName, bool arabic, QWidget* parent = nullptr);

  QLabel* IconLabel() const { return FIconLabel; }
  QLabel* TitleLabel() const { return FTitleLabel; }
  QLabel* TextLabel() const { return FTextLabel; }

 private:
  QLabel* FIconLabel;
  QLabel* FTitleLabel;
  QLabel* FTextLabel;
};

// Creates the warning, shows it modally and destroys it once it is closed.
void ShowWarningDialog(const QString& suitName, bool arabic, QWidget* parent);

}  // namespace zelvar
