// A picture the table draws: a bitmap read from a deck or background file, a card of a deck's SVG,
// or one of the program's own vector pictures. Each is turned into pixels of the exact size it is
// drawn at once, and kept, so a redraw only copies pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace zelvar {

class TAcgPicture {
 public:
  TAcgPicture() = default;
  static TAcgPicture FromImage(const QImage& image);
  // One of the program's own pictures by its resource name ("SPLASH", "HEART"...); empty when
  // there is no such picture.
  static TAcgPicture FromResource(const QString& name);
  // A card bitmap of a deck folder. Magenta marks the see-through corners of the decks we build;
  // a bitmap without it is drawn opaque. Empty when the file is missing or unreadable.
  static TAcgPicture FromCardFile(const QString& fileName);
  // A large picture (a table background) kept as its file name and decoded only at the sizes it
  // is drawn at, so a 2100 x 1340 photograph shown at 1050 x 670 never occupies its full size.
  // Empty when the file is missing or not a picture.
  static TAcgPicture FromFile(const QString& fileName);
  // A card of a deck's SVG, drawn at the size it is shown; a pile picture is the card dimmed and
  // framed. Empty when the deck has no such element.
  static TAcgPicture FromDeck(std::shared_ptr<QSvgRenderer> deck, const QString& element,
                              bool pile = false);

  bool IsNull() const { return FImage.isNull() && FSvg.isEmpty() && FFile.isEmpty() && !FDeck; }
  QSize Size() const;

  // The picture scaled (or rendered) to exactly these pixels. The last few sizes are kept, since
  // the card back is drawn both as a card and as a won-trick marker.
  const QImage& At(QSize pixels) const;
  // Draws into a scene rectangle, on whole pixels of the painter's device however the scene is
  // scaled, so that drawing only copies pixels. A rectangle of a given size always maps to the
  // same pixels wherever it lies, so one rendering serves every card. With `exact` false a size
  // not yet rendered is stretched from one that is, as while a window is being dragged larger.
  void Draw(QPainter& painter, const QRect& target, bool exact = true) const;
  // The same, where `cover` will be drawn over this picture at `coverTarget`, a rectangle of the
  // same size one step to the right or down: the part it hides is not copied at all.
  void Draw(QPainter& painter, const QRect& target, bool exact, const TAcgPicture& cover,
            const QRect& coverTarget) const;
  // Forgets the sizes rendered so far.
  void ForgetSizes() const { FSized.clear(); }
  // How many times a deck's cards have been rendered, for tests and benchmarks of the caches.
  static int DeckRenders();

 private:
  QImage FImage;
  QByteArray FSvg;
  QString FFile;
  std::shared_ptr<QSvgRenderer> FDeck;
  QString FElement;
  bool FPile = false;
  QSize FSourceSize;  // of the vector picture or the file
  struct Sized {
    QSize Pixels;
    QImage Image;
    // Every column from Columns to width - Columns is opaque in every row of the card, every
    // row from Rows to height - Rows in every column; -1 when no such band exists. The card
    // leaves the Clear rows and columns at its edges see-through.
    int Columns = -1;
    int Rows = -1;
    int ClearTop = 0, ClearBottom = 0, ClearLeft = 0, ClearRight = 0;
  };
  const Sized& SizedAt(QSize pixels) const;
  const Sized* Cached(QSize pixels) const;
  // Where the target lands in device pixels: its corner and its size.
  static QRect DeviceRect(const QPainter& painter, const QRect& target);
  // Copies the part of a rendering from its top-left corner; `sized` tells its opaque body.
  void DrawPart(QPainter& painter, const QRect& device, const Sized* sized, const QImage& image,
                QSize part) const;
  mutable std::vector<Sized> FSized;
};

// The program's own picture rendered at a size, for dialogs and icons.
QImage RenderResourcePicture(const QString& name, QSize pixels);

}  // namespace zelvar
