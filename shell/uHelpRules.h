// The help window: the rules of Trex and Tarneeb in the program's language, right to left in
// Arabic, opened at the section of the game the person has chosen. It is modeless, so the rules
// can stay open beside the table while a deal is played.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace zelvar {

class TfrmHelpRules : public QDialog {
  Q_OBJECT

 public:
  TfrmHelpRules(bool arabic, QWidget* parent = nullptr);

  bool IsArabic() const { return FArabic; }
  QTextBrowser* Browser() const { return FBrowser; }
  // Scrolls to a section's heading ("trex", "tarneeb63"...); an empty one goes to the top.
  void ShowSection(const QString& anchor);

 private:
  QTextBrowser* FBrowser;
  bool FArabic;
};

// Opens the rules at the section of a game type (the TypeGames setting), or brings the window
// already open to the front at that section; one window per parent, in the language asked for.
TfrmHelpRules* ShowRulesHelp(QWidget* parent, bool arabic, int typeGames);

}  // namespace zelvar
