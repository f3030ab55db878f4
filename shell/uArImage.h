// A picture box that loads a file only when it exists, and can act as a two-state picture button
// that sinks one pixel while it is held down.
#pragma once

#include <QImage>
#include <QWidget>

namespace zelvar {

class TArImage : public QWidget {
  Q_OBJECT

 public:
  explicit TArImage(QWidget* parent = nullptr);

  // Stretched over the box, or drawn at its own size and clipped.
  bool Stretch = false;
  bool IsButton = false;

  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& picture);
  // Any format the program reads (bitmap, JPEG, PNG); a missing file leaves the picture as it is.
  void LoadPictureIfExists(const QString& fileName);

  const QImage& GlyphLeave() const { return FGlyphLeave; }
  void SetGlyphLeave(const QImage& glyph);
  const QImage& GlyphEnter() const { return FGlyphEnter; }
  void SetGlyphEnter(const QImage& glyph);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage FPicture;
  QImage FGlyphLeave;
  QImage FGlyphEnter;
  bool FPressed = false;
};

}  // namespace zelvar
