// The splash: a panel that takes over its host window while the program starts. The host loses
// its border and menu, shrinks to the panel and takes the outline of the splash picture; where
// the platform cannot shape windows it stays a plain borderless window of the panel's size.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>

class QLabel;

namespace zelvar {

inline constexpr QSize SplashSize{393, 305};

class TArSplash : public QWidget {
  Q_OBJECT

 public:
  // The panel is a child of the window it will take over.
  explicit TArSplash(QWidget* host);

  void ShowSplash(QWidget* host);
  void HideSplash(QWidget* host);
  bool IsSplashShown() const { return FShown; }
  // Raised when the splash hands the window back.
  std::function<void()> OnFinalEvent;

  // Where the host stays visible while the splash is up: the opaque part of the picture.
  QRegion Outline() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FPicture;
  QImage FSharpPicture;  // at the screen's pixels, when they are denser than the picture's
  QLabel* FWebLabel = nullptr;
  bool FShown = false;
  // What the host had before the splash took it over.
  Qt::WindowFlags FSavedFlags;
  QSize FSavedSize;
  QSize FSavedMinimum;
  QSize FSavedMaximum;
  bool FSavedMenuVisible = false;
};

}  // namespace zelvar
