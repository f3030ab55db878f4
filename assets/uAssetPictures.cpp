// One of the program's own SVG pictures drawn at a fixed size, for a picture that must show
// before the program has time to draw it (the splash).
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "uAssets.h"

namespace zelvar::assets {

bool RenderPicture(const QString& svgFile, QSize pixels, const QString& pngFile) {
  QSvgRenderer renderer(svgFile);
  if (!renderer.isValid() || pixels.isEmpty()) return false;
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  painter.end();
  return image.save(pngFile, "PNG");
}

}  // namespace zelvar::assets
