// The Tarneeb 41 rules dialog: Classic or Professional bidding.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zelvar {

// Classic: the four bids must add up to 11 or more. Professional: besides, one bid must be 5 or
// more.
constexpr int RulesClassic = 0;
constexpr int RulesProfessional = 1;

// The dialog's texts in the language shown; the shell fills them from its text table.
struct TTarneeb41RulesTexts {
  QString Caption, Mode, Classic, Professional, Description, Ok, Cancel;
  QString ClassicRule;       // what Classic asks of the bids
  QString ProfessionalRule;  // what Professional asks, Classic's rule included
};

// Shows the mode it is given and answers the mode chosen on OK; it stores nothing itself.
class TfrmTarneeb41Rules : public QDialog {
  Q_OBJECT

 public:
  TfrmTarneeb41Rules(int mode, const TTarneeb41RulesTexts& texts, bool arabic,
                     QWidget* parent = nullptr);

  // The mode checked now.
  int Mode() const;
  // The checked mode once closed with OK; nothing while open or after Cancel.
  std::optional<int> ChosenMode() const;

  QRadioButton* ModeButton(int mode) const;
  QLabel* DescriptionLabel() const { return FDescriptionLabel; }
  QLabel* DescriptionRulesLabel() const { return FDescriptionRulesLabel; }
  QPushButton* OkButton() const { return FOkButton; }
  QPushButton* CancelButton() const { return FCancelButton; }

 private:
  void ShowDescription();

  TTarneeb41RulesTexts FTexts;
  std::array<QRadioButton*, 2> FModeButtons{};
  QLabel* FDescriptionLabel;
  QLabel* FDescriptionRulesLabel;
  QPushButton* FOkButton;
  QPushButton* FCancelButton;
};

// Shows the rules dialog modally and destroys it: the chosen mode on OK, nothing on Cancel.
std::optional<int> ShowTarneeb41RulesDialog(int mode, const TTarneeb41RulesTexts& texts,
                                            bool arabic, QWidget* parent);

}  // namespace zelvar
