// The Tarneeb trump dialog: the declarer names trump from the four suits.
#pragma once

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>

#include "core/uAcgHost.h"

class QLabel;
class QPushButton;

namespace zelvar {

class TAcgKingdomTile;

// Borderless, centred on the main window: four framed suit tiles. A click picks a suit; OK or a
// double click closes it, but only once a suit is picked. Esc closes it without a choice.
class TfrmSelectKindCard : public QDialog {
  Q_OBJECT

 public:
  static constexpr QRgb SelectedFrame = 0xff0000ff;  // blue
  static constexpr QRgb OtherFrame = 0xffd7ffd7;     // pale green

  explicit TfrmSelectKindCard(const TAcgSuitChoice& choice, QWidget* parent = nullptr);

  // The suit an adviser would name, 0 for none; H picks it as the arrows would.
  std::function<int()> Hint;

  // The picked suit 1..4, 0 while none is picked.
  int SelectedSuit() const { return FSelected; }
  // As a click on the suit's picture; an unknown suit changes nothing.
  void SelectSuit(int suit);
  // By suit 1..4; nullptr for any other number.
  TAcgKingdomTile* Tile(int suit) const;
  QLabel* SelectLabel() const { return FSelectLabel; }
  QPushButton* OkButton() const { return FOkButton; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Left and right move the pick along the row; Enter or Space confirms it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ConfirmSelection();
  void MarkSelection();

  std::array<TAcgKingdomTile*, 5> FTiles{};  // by suit, [0] unused
  QLabel* FSelectLabel;
  QPushButton* FOkButton;
  int FSelected = 0;
};

// Shows the trump dialog modally once and destroys it: the picked suit, or 0 when it was closed
// without one.
int ShowSelectKindCardDialog(const TAcgSuitChoice& choice, QWidget* parent);

}  // namespace zelvar
