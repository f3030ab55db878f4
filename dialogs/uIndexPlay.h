// The Tarneeb bid dialog: the bids the person may make as a column of coloured lines, and in the
// 63 variant a pass.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvar {

// One line of the bid list: the bid and what it is worth to the bidder when made or lost.
struct TNumberIndexPlay {
  int Number = 0;
  int Points = 0;
  bool operator==(const TNumberIndexPlay&) const = default;
};

// The bids on offer, lowest first. The reference is the bidder's score in the 41 variants (a
// high score forbids the small bids) and the highest bid so far in the 63 variant.
std::vector<TNumberIndexPlay> FillNumbers(bool is63, int reference);
// The number drawn at the far end of a line, 0 when the line shows none: the worth of a bid
// that counts more than its face.
int SecondNumber(const TNumberIndexPlay& entry);
// The line colour of a bid 2..13.
QColor BidColour(int bid);

// The dialog's texts in the language shown.
struct TIndexPlayTexts {
  QString Caption, Pass;
};

// Borderless, centred on the main window. A click on a line chooses its bid, Enter or a double
// click answers it; Pass, Esc or any other close answers the preselected value: the lowest bid in
// the 41 variants, which have no pass, and a pass (-1) in the 63 variant.
class TfrmIndexPlay : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Pass = -1;
  static constexpr int ItemHeight = 28;

  TfrmIndexPlay(bool is63, int reference, const TIndexPlayTexts& texts, bool arabic,
                QWidget* parent = nullptr);

  // The bid an adviser would make, or Pass; H rings its line, or the pass button, as the arrows
  // ring a line.
  std::function<int()> Hint;

  const std::vector<TNumberIndexPlay>& Numbers() const { return FNumbers; }
  int Preselected() const { return FPreselected; }
  // The double-clicked bid, else the preselected value.
  int Answer() const { return FChosen.value_or(FPreselected); }
  // As a double click on the line of that bid; a bid not on offer changes nothing.
  void ChooseNumber(int bid);
  bool IsArabic() const { return FArabic; }

  QLabel* SelectNumberLabel() const { return FSelectNumberLabel; }
  QListWidget* NumberList() const { return FNumberList; }
  QWidget* PassPanel() const { return FPassPanel; }
  QPushButton* PassButton() const { return FPassButton; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Up and down choose a line; Enter or Space bids it; H chooses the advised one.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Chooses the line of that row; -1 chooses the pass instead, which Enter then answers.
  void KeyLine(int row);
  void KeyAdvice(int bid);

  std::vector<TNumberIndexPlay> FNumbers;
  int FPreselected;
  std::optional<int> FChosen;
  bool FArabic;
  int FKeyedRow = -1;  // the chosen line, by a click or the keys
  QLabel* FSelectNumberLabel;
  QListWidget* FNumberList;
  QWidget* FPassPanel;
  QPushButton* FPassButton;
};

}  // namespace zelvar
