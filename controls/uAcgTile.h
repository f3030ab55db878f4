// What the two choosers share: the white panel on the baize and the framed tile of one choice.
#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zelvar {

// The choosers' white panel on the baize, a form of formSize with the panel inset from its edge;
// answers the panel's column, with the given margins inside the panel.
QVBoxLayout* BuildChooserPanel(QDialog* dialog, bool arabic, QSize formSize, int inset,
                               const QMargins& margins);
// The choosers' default OK button, at the far end of the column's last row.
QPushButton* AddChooserOkButton(QVBoxLayout* column, bool arabic);

// One kingdom: its frame, card picture and name. A click anywhere on it picks the kingdom
// while the picture is enabled; a used kingdom's picture is disabled.
class TAcgKingdomTile : public QWidget {
  Q_OBJECT

 public:
  // The frame and the card picture inside it, in pixels.
  static constexpr int FrameWidth = 117;
  static constexpr int FrameHeight = 158;
  static constexpr int FramePen = 3;
  static constexpr int PictureWidth = 91;
  static constexpr int PictureHeight = 126;
  static constexpr int PictureTop = 6;

  TAcgKingdomTile(int code, QWidget* parent);

  int Code() const { return FCode; }
  QLabel* Image() const { return FImage; }
  QLabel* Label() const { return FLabel; }
  // The name under the picture, which is also what a screen reader says of the tile.
  void SetName(const QString& name);
  bool Pickable() const;
  bool FrameShown() const { return FFrameShown; }
  QColor FrameColour() const { return FFrameColour; }
  void SetFrame(bool shown, const QColor& colour);

 signals:
  void Clicked(int code);
  void DoubleClicked(int code);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int FCode;
  QLabel* FImage;
  QLabel* FLabel;
  bool FFrameShown = false;
  QColor FFrameColour;
};

// The code an arrow key moves the pick to along a chooser's row, as the row stands on screen:
// the nearest pickable tile that way, or the first pickable one in reading order while none is
// picked. The pick itself when there is nowhere to go; 0 for any other key.
int ArrowPick(const std::vector<TAcgKingdomTile*>& row, int picked, int key);
// A chooser's keys: Space confirms, Left and Right move the pick along the row, and H, when
// the chooser has advice, picks the advised option as the arrows would. False for any other key,
// which the dialog handles as usual.
bool ChooserKey(int key, const std::vector<TAcgKingdomTile*>& row, int picked,
                const std::function<void(int)>& pick, const std::function<void()>& confirm,
                const std::function<int()>& advice = {});

}  // namespace zelvar
