#include "shell/uArImage.h"

#include <QFileInfo>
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
  const QImage picture(fileName);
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
