// The Tarneeb trump dialog shown to the declarer.
#include "dialogs/uSelectKindCard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/uAcgConst.h"
#include "dialogs/uAcgMessage.h"
#include "dialogs/uAcgPlacement.h"
#include "dialogs/uSelectTricks.h"
#include "view/uAcgPicture.h"

namespace zelvar {

namespace {

// The form's design, in pixels.
constexpr int FormWidth = 652;
// The form's design size; the values below are pixel positions and sizes inside it.
constexpr int FormHeight = 285;
constexpr int PanelInset = 8;  // the white panel's distance from the form's edge
constexpr int PromptTop = 4;
constexpr int TileLeft = 15;
constexpr int TileTop = 31;
constexpr int TileWidth = 150;
constexpr int TileHeight = 170;
constexpr int TileGap = 6;
constexpr int TilePen = 3;
constexpr int PictureSide = 128;
constexpr int PictureTop = 12;
constexpr int ButtonBottom = 9;
constexpr int LabelPointSize = 11;
constexpr int SuitCount = 4;
// RowRight is where the tile row ends: 15 + 4 × 150 + 3 × 6 = 633, so the space left to the right
// of the row is 652 − 8 − 633 = 11 pixels.
constexpr int RowRight = TileLeft + SuitCount * TileWidth + (SuitCount - 1) * TileGap;

// One tile's suit and the object names given to its frame, picture and label, so each widget can
// be found by name.
struct TAcgSuitFace {
  int Suit;
  const char* Shape;
  const char* Image;
  const char* Label;
};

// Red and black take turns along the row.
constexpr TAcgSuitFace SuitFaces[SuitCount] = {
    {SuitClub, "ClubShape", "ClubImage", "ClubLabel"},
    {SuitDiamond, "DiamondShape", "DiamondImage", "DiamondLabel"},
    {SuitHeart, "HeartShape", "HeartImage", "HeartLabel"},
    {SuitSpade, "SpadeShape", "SpadeImage", "SpadeLabel"},
};

}  // namespace

TfrmSelectKindCard::TfrmSelectKindCard(const TAcgSuitChoice& choice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSelectKindCard"));
  setWindowTitle(QStringLiteral("Game selection"));
  setModal(true);
  const bool arabic = choice.Arabic;
  // For these constants the last brace holds 7, 4, 11 and 9: the first tile's offset from the
  // panel's left edge, the prompt's top, the space right of the row, and the button's bottom gap.
  QVBoxLayout* column = BuildChooserPanel(
      this, arabic, {FormWidth, FormHeight}, PanelInset,
      {TileLeft - PanelInset, PromptTop, FormWidth - PanelInset - RowRight, ButtonBottom});
  // The panel is the widget that owns the column layout; the prompt and tiles are made its
  // children.
  QWidget* panel = column->parentWidget();

  FSelectLabel =
      MakeAcgLabel(arabic ? QStringLiteral("اختيار نوع اللعبة") : QStringLiteral("Game selection"),
                   TAcgDialogLook::TextPointSize, true, panel);
  FSelectLabel->setObjectName(QStringLiteral("SelectLabel"));
  // The prompt fills the gap down to the tiles: 31 − 8 − 4 = 19 pixels.
  FSelectLabel->setFixedHeight(TileTop - PanelInset - PromptTop);
  FSelectLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  column->addWidget(FSelectLabel);

  auto* row = new QHBoxLayout;
  row->setSpacing(TileGap);
  for (const TAcgSuitFace& face : SuitFaces) {
    // The kingdom chooser's tile, grown to hold a suit medallion.
    auto* tile = new TAcgKingdomTile(face.Suit, panel);
    tile->setObjectName(QString::fromLatin1(face.Shape));
    tile->setFixedSize(TileWidth, TileHeight);
    // The inner margins clear the tile's 3-pixel pen by one pixel at the sides and bottom, and put
    // the picture 12 pixels below the top.
    tile->layout()->setContentsMargins(TilePen + 1, PictureTop, TilePen + 1, TilePen + 1);
    tile->setCursor(Qt::PointingHandCursor);
    tile->Image()->setObjectName(QString::fromLatin1(face.Image));
    tile->Image()->setFixedSize(PictureSide, PictureSide);
    tile->Image()->setPixmap(QPixmap::fromImage(RenderResourcePicture(
        QString::fromStdString(StatePlayPictureName(face.Suit)), QSize(PictureSide, PictureSide))));
    tile->Label()->setObjectName(QString::fromLatin1(face.Label));
    tile->SetName(QString::fromStdString(choice.Labels[face.Suit]));
    QFont bold = tile->Label()->font();
    bold.setPointSize(LabelPointSize);
    bold.setBold(true);
    tile->Label()->setFont(bold);
    connect(tile, &TAcgKingdomTile::Clicked, this, &TfrmSelectKindCard::SelectSuit);
    // A double click both picks the suit and confirms it, so it closes the dialog even when
    // nothing was picked before.
    connect(tile, &TAcgKingdomTile::DoubleClicked, this, [this](int suit) {
      SelectSuit(suit);
      ConfirmSelection();
    });
    // Tiles are stored by suit number, which is how Tile, MarkSelection and the keys find them;
    // slot 0 stays null.
    FTiles[face.Suit] = tile;
    row->addWidget(tile);
  }
  row->addStretch();
  column->addLayout(row);
  column->addStretch();

  FOkButton = AddChooserOkButton(column, arabic);
  connect(FOkButton, &QPushButton::clicked, this, &TfrmSelectKindCard::ConfirmSelection);

  // Draws the frames once before showing, so the tiles carry a frame before any pick.
  MarkSelection();
}

TAcgKingdomTile* TfrmSelectKindCard::Tile(int suit) const {
  return suit >= SuitClub && suit <= SuitHeart ? FTiles[suit] : nullptr;
}

void TfrmSelectKindCard::SelectSuit(int suit) {
  // A number Tile refuses leaves the pick and the frames as they were.
  if (!Tile(suit)) return;
  FSelected = suit;
  MarkSelection();
}

void TfrmSelectKindCard::MarkSelection() {
  // Every tile keeps a frame; only its colour tells the pick from the rest, and the null slot 0 is
  // skipped.
  for (TAcgKingdomTile* tile : FTiles) {
    if (!tile) continue;
    const bool picked = tile->Code() == FSelected;
    tile->SetFrame(true, QColor::fromRgba(picked ? SelectedFrame : OtherFrame));
  }
}

void TfrmSelectKindCard::ConfirmSelection() {
  // While no suit is picked, OK and Enter do nothing, so the dialog cannot be accepted empty.
  if (FSelected != 0) accept();
}

void TfrmSelectKindCard::keyPressEvent(QKeyEvent* event) {
  // The tiles from slot 1 on are handed over, leaving out the unused slot 0; ChooserKey moves or
  // confirms through the two callbacks and reports whether it used the key.
  const bool handled = ChooserKey(
      event->key(), {FTiles.begin() + 1, FTiles.end()}, FSelected,
      [this](int code) { SelectSuit(code); }, [this] { ConfirmSelection(); }, Hint);
  // Keys it leaves, Esc among them, go to QDialog, which rejects on Esc.
  if (!handled) QDialog::keyPressEvent(event);
}

void TfrmSelectKindCard::showEvent(QShowEvent* event) {
  PlaceClearOfSouthHand(this);
  QDialog::showEvent(event);
}

int ShowSelectKindCardDialog(const TAcgSuitChoice& choice, QWidget* parent) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmSelectKindCard> dialog = new TfrmSelectKindCard(choice, parent);
  const int result = dialog->exec();
  // Zero when the dialog was rejected, or when it was destroyed with its parent during exec.
  const int suit = dialog && result == QDialog::Accepted ? dialog->SelectedSuit() : 0;
  // Deleting a cleared guarded pointer deletes nothing.
  delete dialog;
  return suit;
}

}  // namespace zelvar
