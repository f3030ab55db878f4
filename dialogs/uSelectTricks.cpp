// The Trex kingdom chooser shown to the person.
#include "dialogs/uSelectTricks.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/uAcgConst.h"
#include "dialogs/uAcgMessage.h"
#include "dialogs/uAcgPlacement.h"
#include "view/uAcgPicture.h"

namespace zelvar {

namespace {

// The form's design, in pixels.
constexpr int FormWidth = 642;
constexpr int FormHeight = 254;
constexpr int PanelInset = 8;  // the white panel's distance from the form's edge
constexpr int PromptTop = 4;
constexpr int FrameLeft = 15;  // the frames stand at x = 15, 138, 261, 384 and 507
constexpr int FrameTop = 31;
constexpr int FrameWidth = TAcgKingdomTile::FrameWidth;
constexpr int FrameGap = 6;
constexpr int PictureWidth = TAcgKingdomTile::PictureWidth;
constexpr int PictureHeight = TAcgKingdomTile::PictureHeight;
constexpr int ButtonBottom = 6;
constexpr int KingdomCount = 5;
// The OK button ends under the last frame.
constexpr int RowRight = FrameLeft + KingdomCount * FrameWidth + (KingdomCount - 1) * FrameGap;

// The drawn face stands in for a missing deck card.
constexpr qreal FaceRadius = 6;
constexpr int IndexRankPixels = 15;
constexpr int IndexSuitPixels = 13;
constexpr int PipPixels = 46;
constexpr int NamePixels = 10;

// One kingdom's code, the object names of its three widgets, and the suit and rank of the deck
// card that pictures it.
struct TAcgKingdomFace {
  int Code;
  const char* Shape;
  const char* Image;
  const char* Label;
  int Suit;
  int Rank;
};

// The row from the reading side, each kingdom shown by its own card.
constexpr TAcgKingdomFace KingdomFaces[KingdomCount] = {
    {kgHeartKing, "KingShape", "KingImage", "KingLabel", SuitHeart, RankKing},
    {kgQueens, "QueenShape", "QueenImage", "QueenLabel", SuitClub, RankQueen},
    {kgDiamonds, "DiamondsShape", "DiamondsImage", "DiamondsLabel", SuitDiamond, RankAce},
    {kgCollection, "CollectionShape", "CollectionImage", "CollectionLabel", SuitSpade, RankAce},
    {kgTrex, "TricksShape", "TricksImage", "TrexLabel", SuitClub, RankJack},
};

// Linear search of the five faces; nullptr for a code not among them.
const TAcgKingdomFace* FaceOf(int code) {
  for (const TAcgKingdomFace& face : KingdomFaces) {
    if (face.Code == code) return &face;
  }
  return nullptr;
}

// Deck files are named suit then rank: "412.bmp" is the king of hearts.
QString DeckFileName(int suit, int rank) {
  // Suit and rank are written back to back with no separator between them.
  return QString::number(suit) + QString::number(rank) + QStringLiteral(".bmp");
}

QString SuitSymbol(int suit) {
  switch (suit) {
    case SuitClub: return QStringLiteral("♣");
    case SuitDiamond: return QStringLiteral("♦");
    case SuitSpade: return QStringLiteral("♠");
    // Any suit not listed, hearts included, gets the heart symbol.
    default: return QStringLiteral("♥");
  }
}

QString RankLetter(int rank) {
  switch (rank) {
    case RankJack: return QStringLiteral("J");
    case RankQueen: return QStringLiteral("Q");
    case RankKing: return QStringLiteral("K");
    case RankAce: return QStringLiteral("A");
    // Number ranks print one more than their value: rank 8 shows as "9".
    default: return QString::number(rank + 1);
  }
}

// Every picture starts as a fully transparent image of the tile's picture size, so all pictures
// come out the same size.
QImage EmptyPicture() {
  QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QFont PixelFont(int pixels, bool bold) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The deck's card fitted into the picture box, or a null image when there is none to read.
QImage LoadDeckCard(const QString& imageFolder, int suit, int rank) {
  // Without a deck folder there is nothing to load; the working folder is no deck.
  if (imageFolder.isEmpty()) return {};
  // A missing or unreadable file gives a null image, and the caller then draws the face instead.
  const TAcgPicture card =
      TAcgPicture::FromCardFile(QDir(imageFolder).filePath(DeckFileName(suit, rank)));
  if (card.IsNull()) return {};
  // Scaled to fit the box without distortion; a card that scales to an empty size is refused like
  // a missing one.
  const QSize fitted = card.Size().scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio);
  if (fitted.isEmpty()) return {};
  QImage picture = EmptyPicture();
  QPainter painter(&picture);
  // Centred in the box: a fitted card 10 pixels narrower than the box starts 5 pixels in, leaving
  // transparent strips on both sides.
  painter.drawImage((PictureWidth - fitted.width()) / 2, (PictureHeight - fitted.height()) / 2,
                    card.At(fitted));
  return picture;
}

// Rank on top and suit symbol below it in an 18-pixel column 4 pixels from the top left: the rank
// box spans y 4 to 21, the suit box y 20 to 35.
void DrawIndex(QPainter& painter, const QString& rank, const QString& suit) {
  painter.setFont(PixelFont(IndexRankPixels, true));
  painter.drawText(QRectF(4, 4, 18, IndexRankPixels + 2), Qt::AlignCenter, rank);
  painter.setFont(PixelFont(IndexSuitPixels, false));
  painter.drawText(QRectF(4, 5 + IndexRankPixels, 18, IndexSuitPixels + 2), Qt::AlignCenter, suit);
}

QImage DrawKingdomFace(const TAcgKingdomFace& face, const QString& name) {
  QImage picture = EmptyPicture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1));
  painter.setBrush(QColor(0xfd, 0xfd, 0xf8));
  // The half-pixel offset centres the 1-pixel pen on whole pixels, so the rounded border is drawn
  // crisp.
  painter.drawRoundedRect(QRectF(0.5, 0.5, PictureWidth - 1, PictureHeight - 1), FaceRadius,
                          FaceRadius);

  // Hearts and diamonds take red ink, clubs and spades near-black.
  const bool red = face.Suit == SuitHeart || face.Suit == SuitDiamond;
  const QColor ink = red ? QColor(0xc6, 0x1a, 0x1a) : QColor(0x1a, 0x1a, 0x1a);
  const QString rank = RankLetter(face.Rank);
  const QString suit = SuitSymbol(face.Suit);
  painter.setPen(ink);
  DrawIndex(painter, rank, suit);
  painter.setFont(PixelFont(PipPixels, false));
  // The large pip, centred in a band from y 14 to 72, above the name line that starts at y 74.
  painter.drawText(QRectF(0, 14, PictureWidth, 58), Qt::AlignCenter, suit);
  painter.setFont(PixelFont(NamePixels, true));
  const QFontMetrics metrics(painter.font());
  // A name too long for the width less 12 pixels is cut with an ellipsis at its end rather than
  // wrapped.
  painter.drawText(QRectF(6, 74, PictureWidth - 12, NamePixels + 6), Qt::AlignCenter,
                   metrics.elidedText(name, Qt::ElideRight, PictureWidth - 12));
  // The second index, turned round, as on a real card.
  painter.translate(PictureWidth, PictureHeight);
  // With the origin moved to the bottom right corner and the painter turned 180 degrees,
  // DrawIndex's top-left layout lands upside down at the bottom right.
  painter.rotate(180);
  DrawIndex(painter, rank, suit);
  return picture;
}

}  // namespace

QImage KingdomCardPicture(const QString& imageFolder, int code, const QString& name) {
  const TAcgKingdomFace* face = FaceOf(code);
  // An unknown code still gets a transparent picture of the right size.
  if (!face) return EmptyPicture();
  const QImage card = LoadDeckCard(imageFolder, face->Suit, face->Rank);
  // The deck file wins when it loads; otherwise the face is drawn from the kingdom's suit, rank
  // and name.
  return card.isNull() ? DrawKingdomFace(*face, name) : card;
}

TfrmSelectTricks::TfrmSelectTricks(const TAcgKingdomChoice& choice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSelectTricks"));
  setWindowTitle(QStringLiteral("Select Tricks"));
  setModal(true);
  const bool arabic = choice.Arabic;
  // The left margin 15 − 8 = 7 puts the first frame at x 15 of the form, and the right margin is
  // whatever the panel has left after the row.
  QVBoxLayout* column = BuildChooserPanel(
      this, arabic, {FormWidth, FormHeight}, PanelInset,
      {FrameLeft - PanelInset, PromptTop, FormWidth - PanelInset - RowRight, ButtonBottom});
  QWidget* panel = column->parentWidget();

  FSelectLabel = MakeAcgLabel(
      arabic ? QStringLiteral("اختيار نوع اللعبة") : QStringLiteral("Please pick your game"),
      TAcgDialogLook::TextPointSize, true, panel);
  FSelectLabel->setObjectName(QStringLiteral("SelectLabel"));
  // 31 − 8 − 4 = 19 pixels, the height that puts the frames at y 31.
  FSelectLabel->setFixedHeight(FrameTop - PanelInset - PromptTop);
  FSelectLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  column->addWidget(FSelectLabel);

  auto* row = new QHBoxLayout;
  row->setSpacing(FrameGap);
  for (const TAcgKingdomFace& face : KingdomFaces) {
    const int code = face.Code;
    const QString name = QString::fromStdString(choice.Labels[code]);
    auto* tile = new TAcgKingdomTile(code, panel);
    tile->setObjectName(QString::fromLatin1(face.Shape));
    tile->Image()->setObjectName(QString::fromLatin1(face.Image));
    tile->Label()->setObjectName(QString::fromLatin1(face.Label));
    tile->Image()->setPixmap(QPixmap::fromImage(
        KingdomCardPicture(QString::fromStdString(choice.ImageFolder), code, name)));
    tile->SetName(name);
    // A used kingdom is marked only by its disabled picture; SelectKingdom and ShowFrames read
    // that state, so it is what keeps the kingdom from being picked.
    if (choice.Used[code]) {
      tile->Image()->setEnabled(false);
      tile->Label()->setStyleSheet(
          QStringLiteral("color: %1;").arg(QColor::fromRgb(UsedColour).name()));
    } else {
      tile->setCursor(Qt::PointingHandCursor);
    }
    connect(tile, &TAcgKingdomTile::Clicked, this, &TfrmSelectTricks::SelectKingdom);
    // On a used kingdom the pick is refused, so the double click then confirms only if another
    // kingdom was picked earlier.
    connect(tile, &TAcgKingdomTile::DoubleClicked, this, [this](int picked) {
      SelectKingdom(picked);
      Confirm();
    });
    // Stored by code with slot 0 left null, as Tile, ShowFrames and the keys expect.
    FTiles[code] = tile;
    row->addWidget(tile);
  }
  row->addStretch();
  column->addLayout(row);
  column->addStretch();

  FOkButton = AddChooserOkButton(column, arabic);
  connect(FOkButton, &QPushButton::clicked, this, &TfrmSelectTricks::Confirm);

  // Gives the used kingdoms their silver frames before the dialog shows.
  ShowFrames();
}

TAcgKingdomTile* TfrmSelectTricks::Tile(int code) const {
  return code >= 1 && code <= KingdomCount ? FTiles[code] : nullptr;
}

void TfrmSelectTricks::SelectKingdom(int code) {
  const TAcgKingdomTile* tile = Tile(code);
  // A used kingdom is refused just as an unknown code is.
  if (!tile || !tile->Image()->isEnabled()) return;
  FSelected = code;
  ShowFrames();
}

void TfrmSelectTricks::ShowFrames() {
  // Used kingdoms keep their silver frame; of the others only the picked one is framed.
  for (TAcgKingdomTile* tile : FTiles) {
    if (!tile) continue;
    if (tile->Image()->isEnabled()) {
      // An open kingdom that is not picked has its frame turned off; the blue passed with it is
      // then unused.
      tile->SetFrame(tile->Code() == FSelected, QColor::fromRgb(SelectedFrame));
    } else {
      tile->SetFrame(true, QColor::fromRgb(UsedColour));
    }
  }
}

void TfrmSelectTricks::Confirm() {
  // With nothing picked, OK and Enter leave the dialog open.
  if (FSelected != 0) accept();
}

void TfrmSelectTricks::keyPressEvent(QKeyEvent* event) {
  // Slot 0 is skipped; every pick the keys make goes through SelectKingdom, so they cannot land on
  // a used kingdom either.
  const bool handled = ChooserKey(
      event->key(), {FTiles.begin() + 1, FTiles.end()}, FSelected,
      [this](int code) { SelectKingdom(code); }, [this] { Confirm(); }, Hint);
  // Keys it leaves, Esc among them, go to QDialog, which rejects on Esc.
  if (!handled) QDialog::keyPressEvent(event);
}

void TfrmSelectTricks::showEvent(QShowEvent* event) {
  PlaceClearOfSouthHand(this);
  QDialog::showEvent(event);
}

int ShowSelectTricksDialog(const TAcgKingdomChoice& choice, QWidget* parent) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmSelectTricks> dialog = new TfrmSelectTricks(choice, parent);
  const int result = dialog->exec();
  // Zero when rejected, or when the dialog was destroyed with its parent during exec.
  const int code = dialog && result == QDialog::Accepted ? dialog->SelectedCode() : 0;
  delete dialog;
  return code;
}

}  // namespace zelvar
