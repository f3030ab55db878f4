#include "shell/uArImage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace zelvar {

TArImage::TArImage(QWidget* parent) : QWidget(parent) {}

void TArImage::SetPicture(const QImage& picture) {
  FPicture = picture;
  update();
}

void TArImage::LoadPictureIfExists(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) return;
  // Only what the box shows is decoded: a table background is a 2100 x 1340 photograph, and the
  // box shows it shrunk to its size, or its top-left corner at its own size.
  QImageReader reader(fileName);
  const QSize full = reader.size();
  const QSize box = (QSizeF(size()) * devicePixelRatioF()).toSize();
  if (Stretch && full.width() > box.width() && full.height() > box.height()) {
    reader.setScaledSize(box);
  } else if (!Stretch && (full.width() > width() || full.height() > height())) {
    reader.setClipRect(QRect(QPoint(0, 0), full.boundedTo(size())));
  }
  const QImage picture = reader.read();
  if (!picture.isNull()) SetPicture(picture);
}

void TArImage::SetGlyphLeave(const QImage& glyph) {
  FGlyphLeave = glyph;
  IsButton = true;
  SetPicture(FGlyphLeave);
}

void TArImage::SetGlyphEnter(const QImage& glyph) {
  FGlyphEnter = glyph;
  IsButton = true;
}

void TArImage::paintEvent(QPaintEvent*) {
  if (FPicture.isNull()) return;
  QPainter painter(this);
  if (Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), FPicture);
  } else {
    painter.drawImage(QPoint(0, 0), FPicture);
  }
}

void TArImage::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  event->accept();
  if (!IsButton) return;
  SetPicture(FGlyphEnter);
  // A second button going down must not sink the picture further.
  if (!FPressed) {
    move(x() + 1, y());
    FPressed = true;
  }
}

void TArImage::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  event->accept();
  if (IsButton) {
    SetPicture(FGlyphLeave);
    if (FPressed) {
      move(x() - 1, y());
      FPressed = false;
    }
  }
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace zelvar
