// The Trex kingdom chooser: the five kingdoms as cards in a row, those the owner has played
// greyed out in silver.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

#include "controls/uAcgTile.h"
#include "core/uAcgHost.h"

class QLabel;
class QPushButton;

class QVBoxLayout;
class QDialog;

namespace zelvar {

// A kingdom's card: the picture from the deck folder when the file is there and readable,
// otherwise a drawn face with the kingdom's suit and name. Always the chooser's picture size.
QImage KingdomCardPicture(const QString& imageFolder, int code, const QString& name);

// Borderless, centred on the main window. Closes with OK (the button or a double click) only
// once a kingdom is picked; Esc closes it without a choice.
class TfrmSelectTricks : public QDialog {
  Q_OBJECT

 public:
  static constexpr QRgb SelectedFrame = 0xff2f6fdf;  // blue
  static constexpr QRgb UsedColour = 0xffc0c0c0;     // silver

  explicit TfrmSelectTricks(const TAcgKingdomChoice& choice, QWidget* parent = nullptr);

  // The kingdom an adviser would choose, 0 for none; H picks it as the arrows would.
  std::function<int()> Hint;

  // The picked kingdom code, 0 while none is picked.
  int SelectedCode() const { return FSelected; }
  // As a click on the kingdom's picture: a used kingdom or an unknown code changes nothing.
  void SelectKingdom(int code);
  // By kingdom code 1..5; nullptr for any other code.
  TAcgKingdomTile* Tile(int code) const;
  QLabel* SelectLabel() const { return FSelectLabel; }
  QPushButton* OkButton() const { return FOkButton; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Left and right move the pick along the row; Enter or Space confirms it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Confirm();
  void ShowFrames();

  std::array<TAcgKingdomTile*, 6> FTiles{};  // by kingdom code, [0] unused
  QLabel* FSelectLabel;
  QPushButton* FOkButton;
  int FSelected = 0;
};

// Shows the chooser modally once and destroys it: the picked code, or 0 when it was closed
// without one.
int ShowSelectTricksDialog(const TAcgKingdomChoice& choice, QWidget* parent);

}  // namespace zelvar
