/*
 * Supplies the pieces the two choosers share. BuildChooserPanel sets a fixed-size white panel
 * inside the baize panel from BuildAcgPanel, and AddChooserOkButton closes the panel's column with
 * the default button. Each TAcgKingdomTile draws an optional rounded frame and reports left clicks
 * by its code while its picture is enabled. ChooserKey turns keys into the dialog's pick, confirm
 * and advice callbacks, and leaves Left and Right to ArrowPick, whose 0 means the key was no
 * arrow.
 */
#include "controls/uAcgTile.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/uAcgPanel.h"

namespace zelvar {

namespace {

constexpr int LabelPointSize = 10;
constexpr QSize OkButtonSize{123, 28};
constexpr qreal FrameRadius = 6;

constexpr char PanelStyle[] = R"(
QFrame#SelectPanel { background: #ffffff; border-radius: 3px; }
QLabel { color: #1d3a28; }
QLabel#SelectLabel { color: #0b5127; }
)";

}  // namespace

TAcgKingdomTile::TAcgKingdomTile(int code, QWidget* parent)
    : QWidget(parent),
      FCode(code),
      FImage(new QLabel(this)),
      FLabel(MakeAcgLabel(QString(), LabelPointSize, false, this)) {
  setFixedSize(FrameWidth, FrameHeight);
  FImage->setFixedSize(PictureWidth, PictureHeight);
  FImage->setAlignment(Qt::AlignCenter);
  FLabel->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  // Side and bottom margins of FramePen + 1, 4 pixels, keep the picture and name clear of the
  // 3-pixel frame stroke, and the name takes the height left under the picture.
  layout->setContentsMargins(FramePen + 1, PictureTop, FramePen + 1, FramePen + 1);
  layout->setSpacing(2);
  layout->addWidget(FImage, 0, Qt::AlignHCenter);
  layout->addWidget(FLabel, 1);
}

void TAcgKingdomTile::SetName(const QString& name) {
  FLabel->setText(name);
  setAccessibleName(name);
}

// A tile is pickable exactly while its picture is enabled, so disabling a used kingdom's picture
// also stops its clicks and its arrow moves.
bool TAcgKingdomTile::Pickable() const { return FImage->isEnabled(); }

void TAcgKingdomTile::SetFrame(bool shown, const QColor& colour) {
  if (shown == FFrameShown && colour == FFrameColour) return;
  FFrameShown = shown;
  FFrameColour = colour;
  update();
}

void TAcgKingdomTile::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Pickable()) {
    emit Clicked(FCode);
    return;
  }
  QWidget::mousePressEvent(event);
}

void TAcgKingdomTile::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Pickable()) {
    emit DoubleClicked(FCode);
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void TAcgKingdomTile::paintEvent(QPaintEvent*) {
  if (!FFrameShown) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(FFrameColour, FramePen));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path, so the rectangle is inset by half its width, 1.5 pixels, to
  // keep the whole stroke inside the tile.
  const qreal half = FramePen / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), FrameRadius,
                          FrameRadius);
}

QVBoxLayout* BuildChooserPanel(QDialog* dialog, bool arabic, QSize formSize, int inset,
                               const QMargins& margins) {
  QVBoxLayout* baize = BuildAcgPanel(dialog, arabic);
  // The baize's own edge counts towards the white panel's inset.
  QWidget* edge = baize->parentWidget();
  // Polishing first applies the style sheet's 2-pixel gold border, so contentsRect reflects it; an
  // inset of 20 then gives a baize margin of 18, and it never goes below 0.
  edge->ensurePolished();
  const int margin = std::max(0, inset - edge->contentsRect().left());
  baize->setContentsMargins(margin, margin, margin, margin);
  auto* panel = new QFrame(dialog);
  panel->setObjectName(QStringLiteral("SelectPanel"));
  panel->setStyleSheet(QString::fromLatin1(PanelStyle));
  // The white panel fills the form less the inset on each side: a 400 by 300 form with inset 20
  // gives a 360 by 260 panel.
  panel->setFixedSize(formSize.width() - 2 * inset, formSize.height() - 2 * inset);
  baize->addWidget(panel);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(margins);
  column->setSpacing(0);
  return column;
}

QPushButton* AddChooserOkButton(QVBoxLayout* column, bool arabic) {
  auto* ok = MakeAcgButton(arabic ? QStringLiteral("موافق") : QStringLiteral("Ok"),
                           column->parentWidget());
  ok->setObjectName(QStringLiteral("OKButton"));
  SetAcgButtonSize(ok, OkButtonSize);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  // The stretch before the button pushes it to the far end of the row, which is the left end in a
  // right-to-left dialog.
  buttons->addStretch();
  buttons->addWidget(ok);
  column->addLayout(buttons);
  return ok;
}

int ArrowPick(const std::vector<TAcgKingdomTile*>& row, int picked, int key) {
  if (key != Qt::Key_Left && key != Qt::Key_Right) return 0;
  // Tiles as they stand on screen, left to right: in Arabic the row runs from the right.
  std::vector<const TAcgKingdomTile*> pickable;
  for (const TAcgKingdomTile* tile : row) {
    if (tile && tile->Pickable()) pickable.push_back(tile);
  }
  if (pickable.empty()) return picked;
  std::sort(pickable.begin(), pickable.end(),
            [](const TAcgKingdomTile* a, const TAcgKingdomTile* b) { return a->x() < b->x(); });
  const auto current =
      std::find_if(pickable.begin(), pickable.end(),
                   [picked](const TAcgKingdomTile* tile) { return tile->Code() == picked; });
  if (current == pickable.end()) {
    // With no current pick, or a pick no longer pickable, the answer is the first tile in reading
    // order: the leftmost in a left-to-right row, the rightmost in a right-to-left one.
    return (pickable.front()->isRightToLeft() ? pickable.back() : pickable.front())->Code();
  }
  // With codes 5, 3 and 7 from left to right and 3 picked, Right answers 7, and Right on 7 answers
  // 7 again.
  if (key == Qt::Key_Right)
    return std::next(current) == pickable.end() ? picked : (*std::next(current))->Code();
  return current == pickable.begin() ? picked : (*std::prev(current))->Code();
}

bool ChooserKey(int key, const std::vector<TAcgKingdomTile*>& row, int picked,
                const std::function<void(int)>& pick, const std::function<void()>& confirm,
                const std::function<int()>& advice) {
  if (key == Qt::Key_Space) {
    confirm();
    return true;
  }
  // H without an advice callback falls through to ArrowPick and returns false; with advice it
  // counts as handled even when nothing gets picked.
  if (key == Qt::Key_H && advice) {
    const int advised = advice();
    // Advice for a used kingdom or none at all leaves the pick where it is.
    for (const TAcgKingdomTile* tile : row) {
      if (tile && tile->Code() == advised && tile->Pickable()) pick(advised);
    }
    return true;
  }
  const int code = ArrowPick(row, picked, key);
  if (code == 0) return false;
  pick(code);
  return true;
}

}  // namespace zelvar
