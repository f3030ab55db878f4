#include "view/uAcgPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace zelvar {

namespace {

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

QImage Render(const QByteArray& svg, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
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

QSize TAcgPicture::Size() const { return FImage.isNull() ? FSourceSize : FImage.size(); }

const QImage& TAcgPicture::At(QSize pixels) const {
  for (const Sized& sized : FSized) {
    if (sized.Pixels == pixels) return sized.Image;
  }
  if (FSized.size() >= keptSizes) FSized.erase(FSized.begin());
  QImage image;
  if (!FSvg.isEmpty()) {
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

void TAcgPicture::Draw(QPainter& painter, const QRect& target) const {
  if (IsNull() || target.isEmpty()) return;
  const QTransform& transform = painter.worldTransform();
  if (transform.isIdentity()) {
    painter.drawImage(target.topLeft(), At(target.size()));
    return;
  }
  const QRectF mapped = transform.mapRect(QRectF(target));
  const QPoint topLeft(qRound(mapped.left()), qRound(mapped.top()));
  const QPoint bottomRight(qRound(mapped.right()), qRound(mapped.bottom()));
  const QImage& image = At(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
  painter.save();
  painter.resetTransform();
  painter.drawImage(topLeft, image);
  painter.restore();
}

QImage RenderResourcePicture(const QString& name, QSize pixels) {
  return TAcgPicture::FromResource(name).At(pixels);
}

}  // namespace zelvar
