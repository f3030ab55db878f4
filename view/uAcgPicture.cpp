#include "view/uAcgPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <utility>

#include "view/uAcgDeckArt.h"

namespace zelvar {

namespace {

int renders = 0;  // of deck cards

constexpr QRgb cornerKey = 0xFFFF00FF;
constexpr std::size_t keptSizes = 3;

// The two formats a painter copies fastest: premultiplied with an alpha channel, plain without.
QImage FastFormat(const QImage& image) {
  return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                 : image.convertToFormat(QImage::Format_RGB32);
}

// The reader scales while it decodes (a JPEG inside its decoder), so only the drawn size is ever
// held.
QImage Decode(const QString& fileName, QSize pixels) {
  QImageReader reader(fileName);
  if (reader.size() != pixels) reader.setScaledSize(pixels);
  return FastFormat(reader.read());
}

// A picture with no see-through pixel is kept opaque: a painter copies it, blending nothing.
QImage Opaque(QImage image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return image;
    }
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage Render(const QByteArray& svg, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  painter.end();
  return Opaque(image);
}

// Decks built for the game mark their rounded corners with magenta; they become see-through.
QImage ClearCorners(QImage image) {
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  bool keyed = false;
  for (int y = 0; y < opaque.height() && !keyed; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
    for (int x = 0; x < opaque.width(); ++x) {
      if (line[x] == cornerKey) {
        keyed = true;
        break;
      }
    }
  }
  if (!keyed) return opaque;
  QImage clear = opaque.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < clear.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
    for (int x = 0; x < clear.width(); ++x) {
      if (line[x] == cornerKey) line[x] = 0;
    }
  }
  return clear.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How a rendering hides what lies under it: the rows and columns left clear at its edges (a card
// of another shape than the box it is drawn in), and within the rest, the narrowest margin outside
// which every column (every row) is opaque from edge to edge. A rounded corner widens the margin.
struct Opacity {
  int Columns = 0, Rows = 0;
  int ClearTop = 0, ClearBottom = 0, ClearLeft = 0, ClearRight = 0;
};

Opacity OpacityOf(const QImage& image) {
  Opacity opacity;
  if (!image.hasAlphaChannel()) return opacity;
  const int w = image.width(), h = image.height();
  std::vector<int> columnOpaque(w, 0), rowOpaque(h, 0);       // opaque pixels in each
  std::vector<bool> columnSeen(w, false), rowSeen(h, false);  // any pixel at all
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const int alpha = qAlpha(line[x]);
      if (alpha == 0) continue;
      columnSeen[x] = rowSeen[y] = true;
      if (alpha == 255) {
        ++columnOpaque[x];
        ++rowOpaque[y];
      }
    }
  }
  const auto clear = [](const std::vector<bool>& seen, int& first, int& last) {
    const int n = int(seen.size());
    while (first < n && !seen[first]) ++first;
    while (last < n - first && !seen[n - 1 - last]) ++last;
  };
  clear(rowSeen, opacity.ClearTop, opacity.ClearBottom);
  clear(columnSeen, opacity.ClearLeft, opacity.ClearRight);
  const int rows = h - opacity.ClearTop - opacity.ClearBottom;
  const int columns = w - opacity.ClearLeft - opacity.ClearRight;
  // Opaque across the card: a column over every row it has, a row over every column.
  const auto band = [](const std::vector<int>& opaque, int full, int clearFirst, int clearLast) {
    const int n = int(opaque.size());
    int margin = 0;
    for (int i = 0; i < n; ++i) {
      const bool solid = i >= clearFirst && i < n - clearLast && opaque[i] == full;
      if (!solid) margin = std::max(margin, std::min(i + 1, n - i));
    }
    return margin * 2 < n ? margin : -1;
  };
  opacity.Columns = band(columnOpaque, rows, opacity.ClearLeft, opacity.ClearRight);
  opacity.Rows = band(rowOpaque, columns, opacity.ClearTop, opacity.ClearBottom);
  return opacity;
}

}  // namespace

TAcgPicture TAcgPicture::FromImage(const QImage& image) {
  TAcgPicture picture;
  if (image.isNull()) return picture;
  picture.FImage = FastFormat(image);
  return picture;
}

TAcgPicture TAcgPicture::FromFile(const QString& fileName) {
  TAcgPicture picture;
  if (!QFileInfo(fileName).isFile()) return picture;
  // The header alone tells the size.
  const QSize size = QImageReader(fileName).size();
  if (size.isEmpty()) return picture;
  picture.FFile = fileName;
  picture.FSourceSize = size;
  return picture;
}

TAcgPicture TAcgPicture::FromResource(const QString& name) {
  TAcgPicture picture;
  if (name.isEmpty()) return picture;
  QFile file(QStringLiteral(":/") + name);
  if (!file.open(QIODevice::ReadOnly)) return picture;
  const QByteArray svg = file.readAll();
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return picture;
  picture.FSvg = svg;
  picture.FSourceSize = renderer.defaultSize();
  return picture;
}

TAcgPicture TAcgPicture::FromCardFile(const QString& fileName) {
  TAcgPicture picture;
  if (!QFileInfo(fileName).isFile()) return picture;
  const QImage image(fileName);
  if (image.isNull()) return picture;
  picture.FImage = ClearCorners(image);
  return picture;
}

TAcgPicture TAcgPicture::FromDeck(std::shared_ptr<QSvgRenderer> deck, const QString& element,
                                  bool pile) {
  TAcgPicture picture;
  if (!deck || !deck->isValid() || !deck->elementExists(element)) return picture;
  picture.FSourceSize = deck->boundsOnElement(element).size().toSize();
  picture.FDeck = std::move(deck);
  picture.FElement = element;
  picture.FPile = pile;
  return picture;
}

int TAcgPicture::DeckRenders() { return renders; }

QSize TAcgPicture::Size() const { return FImage.isNull() ? FSourceSize : FImage.size(); }

const QImage& TAcgPicture::At(QSize pixels) const { return SizedAt(pixels).Image; }

const TAcgPicture::Sized* TAcgPicture::Cached(QSize pixels) const {
  for (const Sized& sized : FSized) {
    if (sized.Pixels == pixels) return &sized;
  }
  return nullptr;
}

const TAcgPicture::Sized& TAcgPicture::SizedAt(QSize pixels) const {
  if (const Sized* sized = Cached(pixels)) return *sized;
  if (FSized.size() >= keptSizes) FSized.erase(FSized.begin());
  QImage image;
  if (FDeck) {
    ++renders;
    image = deckart::RenderCard(*FDeck, FElement, pixels);
    if (FPile) image = deckart::PileOf(image);
  } else if (!FSvg.isEmpty()) {
    image = Render(FSvg, pixels);
  } else if (!FFile.isEmpty()) {
    image = Decode(FFile, pixels);
  } else if (FImage.size() == pixels) {
    image = FImage;
  } else if (!FImage.isNull()) {
    image = FImage.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  const Opacity opacity = OpacityOf(image);
  FSized.push_back({pixels, image, opacity.Columns, opacity.Rows, opacity.ClearTop,
                    opacity.ClearBottom, opacity.ClearLeft, opacity.ClearRight});
  return FSized.back();
}

QRect TAcgPicture::DeviceRect(const QPainter& painter, const QRect& target) {
  // The painter's world in device pixels of its own device; the offset of a widget inside its
  // window stays out of it, so it is not added twice.
  const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QTransform transform = painter.worldTransform() * QTransform::fromScale(density, density);
  // The size alone decides the pixels, and the corner is rounded on its own: two cards of one
  // size never ask for two renderings a pixel apart.
  const QPointF corner = transform.map(QPointF(target.topLeft()));
  return {
      QPoint(qRound(corner.x()), qRound(corner.y())),
      QSize(qRound(target.width() * transform.m11()), qRound(target.height() * transform.m22()))};
}

void TAcgPicture::DrawPart(QPainter& painter, const QRect& device, const Sized* sized,
                           const QImage& image, QSize part) const {
  const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  painter.save();
  // Device pixels: the painter's own density is undone, so the picture is copied one to one.
  painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
  const QRect shown(QPoint(0, 0), part);
  if (image.size() != device.size()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(device), image);
  } else if (!sized || !image.hasAlphaChannel() || sized->Columns < 0) {
    painter.drawImage(device.topLeft(), image, shown);
  } else {
    // The opaque body is copied as plain pixels; only its edge columns need blending, and the
    // rows the card leaves clear are skipped.
    const int top = sized->ClearTop, bottom = image.height() - sized->ClearBottom;
    const int edge = sized->Columns;
    const QRect body =
        QRect(QPoint(edge, top), QPoint(image.width() - edge, bottom) - QPoint(1, 1));
    const QImage opaque(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                        QImage::Format_RGB32);
    const QRect inner = body.intersected(shown);
    if (!inner.isEmpty()) painter.drawImage(device.topLeft() + inner.topLeft(), opaque, inner);
    for (const QRect& side : {QRect(0, top, edge, bottom - top),
                              QRect(image.width() - edge, top, edge, bottom - top)}) {
      const QRect blended = side.intersected(shown);
      if (!blended.isEmpty()) {
        painter.drawImage(device.topLeft() + blended.topLeft(), image, blended);
      }
    }
  }
  painter.restore();
}

void TAcgPicture::Draw(QPainter& painter, const QRect& target, bool exact) const {
  Draw(painter, target, exact, TAcgPicture(), QRect());
}

void TAcgPicture::Draw(QPainter& painter, const QRect& target, bool exact, const TAcgPicture& cover,
                       const QRect& coverTarget) const {
  if (IsNull() || target.isEmpty()) return;
  const QRect device = DeviceRect(painter, target);
  if (device.isEmpty()) return;
  const Sized* near = Cached(device.size());
  if (!near && !exact && !FSized.empty()) {
    // The largest rendering stretched: soft for a moment, but no rendering while dragging.
    near = &FSized.front();
    for (const Sized& sized : FSized) {
      if (sized.Pixels.width() > near->Pixels.width()) near = &sized;
    }
    DrawPart(painter, device, nullptr, near->Image, device.size());
    return;
  }
  if (!near) near = &SizedAt(device.size());
  QSize part = device.size();
  // A card laid over this one a step to the right (or down) hides all of it beyond the step and
  // the cover's own see-through edge.
  // While the size is still moving, a cover not rendered for it is not rendered for this.
  const Sized* cached = cover.Cached(device.size());
  if (!cover.IsNull() && coverTarget.size() == target.size() && (exact || cached)) {
    const QRect over = DeviceRect(painter, coverTarget);
    const Sized& covering = cached ? *cached : cover.SizedAt(device.size());
    const QPoint step = over.topLeft() - device.topLeft();
    // Rows the cover leaves clear must be clear in this one too.
    const bool sameRows =
        near->ClearTop >= covering.ClearTop && near->ClearBottom >= covering.ClearBottom;
    const bool sameColumns =
        near->ClearLeft >= covering.ClearLeft && near->ClearRight >= covering.ClearRight;
    if (step.y() == 0 && step.x() >= 0 && covering.Columns >= 0 && sameRows) {
      part.setWidth(std::min(part.width(), step.x() + covering.Columns));
    } else if (step.x() == 0 && step.y() >= 0 && covering.Rows >= 0 && sameColumns) {
      part.setHeight(std::min(part.height(), step.y() + covering.Rows));
    }
  }
  if (part.isEmpty()) return;
  DrawPart(painter, device, near, near->Image, part);
}

QImage RenderResourcePicture(const QString& name, QSize pixels) {
  return TAcgPicture::FromResource(name).At(pixels);
}

}  // namespace zelvar
