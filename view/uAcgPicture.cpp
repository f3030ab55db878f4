#include "view/uAcgPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "view/uAcgDeckArt.h"

namespace zelvar {

namespace {

int renders = 0;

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
  ++renders;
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

int TAcgPicture::Renders() { return renders; }

QSize TAcgPicture::Size() const { return FImage.isNull() ? FSourceSize : FImage.size(); }

const QImage& TAcgPicture::At(QSize pixels) const {
  for (const Sized& sized : FSized) {
    if (sized.Pixels == pixels) return sized.Image;
  }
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
  FSized.push_back({pixels, image});
  return FSized.back().Image;
}

void TAcgPicture::Draw(QPainter& painter, const QRect& target, bool exact) const {
  if (IsNull() || target.isEmpty()) return;
  // The painter's world in device pixels of its own device; the offset of a widget inside its
  // window stays out of it, so it is not added twice.
  const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QTransform transform = painter.worldTransform() * QTransform::fromScale(density, density);
  if (transform.isIdentity()) {
    painter.drawImage(target.topLeft(), At(target.size()));
    return;
  }
  // The size alone decides the pixels, and the corner is rounded on its own: two cards of one
  // size never ask for two renderings a pixel apart.
  const QPointF corner = transform.map(QPointF(target.topLeft()));
  const QSize pixels(qRound(target.width() * transform.m11()),
                     qRound(target.height() * transform.m22()));
  if (pixels.isEmpty()) return;
  const QPoint topLeft(qRound(corner.x()), qRound(corner.y()));
  painter.save();
  // Device pixels: the painter's own density is undone, so the picture is copied one to one.
  painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
  const Sized* near = nullptr;
  for (const Sized& sized : FSized) {
    if (sized.Pixels == pixels) near = &sized;
  }
  if (near || exact || FSized.empty()) {
    painter.drawImage(QPointF(topLeft), near ? near->Image : At(pixels));
  } else {
    // The largest rendering stretched: soft for a moment, but no rendering while dragging.
    near = &FSized.front();
    for (const Sized& sized : FSized) {
      if (sized.Pixels.width() > near->Pixels.width()) near = &sized;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(topLeft), QSizeF(pixels)), near->Image);
  }
  painter.restore();
}

QImage RenderResourcePicture(const QString& name, QSize pixels) {
  return TAcgPicture::FromResource(name).At(pixels);
}

}  // namespace zelvar
