/*
 * Turns the host window into a shaped splash panel and back again. ShowSplash saves the host's
 * flags, sizes and menu state, then makes it borderless, fixed to the panel's size and masked to
 * Outline. HideSplash restores those saved fields, centres the host and calls OnFinalEvent before
 * showing it. FShown guards both calls, so each only acts after the other, and the pictures are
 * dropped on hiding and made again on the next show or paint.
 */
#include "shell/uArSplash.h"

#include <QBitmap>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "shell/uArWeb.h"
#include "view/uAcgPicture.h"

namespace zelvar {

namespace {

constexpr int WebLabelMargin = 8;
constexpr int PlaceholderRadius = 24;
constexpr QColor NavyColour{0, 0, 128};

// Drawn while the program has no splash picture of its own.
QImage PlaceholderPicture() {
  QImage image(SplashSize, QImage::Format_ARGB32_Premultiplied);
  // Starting transparent leaves the corners outside the rounded rectangle clear, so the alpha mask
  // taken in Outline gives the window round corners.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient felt(0, 0, 0, SplashSize.height());
  felt.setColorAt(0, QColor(24, 120, 72));
  felt.setColorAt(1, QColor(8, 60, 36));
  QPainterPath outline;
  outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(SplashSize)), PlaceholderRadius,
                         PlaceholderRadius);
  painter.fillPath(outline, felt);
  QFont font(QStringLiteral("Times New Roman"), 22, QFont::Bold);
  painter.setFont(font);
  painter.setPen(QColor(231, 181, 60));
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Zelvar Card Games"));
  return image;
}

// Drawn at build time at exactly the panel's size; drawing the SVG here would cost the first
// window the time of its text and gradients.
QImage SplashPicture() {
  QImage picture(QStringLiteral(":/SPLASH_PICTURE"));
  // A raster of any other size, or none (a null image has an empty size), falls back to rendering
  // the SVG at the panel's size; the placeholder is used only when that fails too.
  if (picture.size() != SplashSize) {
    picture = RenderResourcePicture(QStringLiteral("SPLASH"), SplashSize);
  }
  return picture.isNull() ? PlaceholderPicture() : picture;
}

}  // namespace

TArSplash::TArSplash(QWidget* host) : QWidget(host) {
  resize(SplashSize);
  FPicture = SplashPicture();
  // The panel paints every pixel of itself.
  setAttribute(Qt::WA_OpaquePaintEvent);

  FWebLabel = new QLabel(QString::fromLatin1(maker::SiteDisplayAddress), this);
  FWebLabel->setObjectName(QStringLiteral("WebLabel"));
  QFont font(QStringLiteral("Tahoma"), 10, QFont::Bold);
  FWebLabel->setFont(font);
  QPalette palette = FWebLabel->palette();
  palette.setColor(QPalette::WindowText, NavyColour);
  FWebLabel->setPalette(palette);
  FWebLabel->adjustSize();
  // Bottom-right corner, WebLabelMargin in from both edges: a label 120 pixels wide lands at x =
  // 393 - 120 - 8 = 265.
  FWebLabel->move(SplashSize.width() - FWebLabel->width() - WebLabelMargin,
                  SplashSize.height() - FWebLabel->height() - WebLabelMargin);
  hide();
}

QRegion TArSplash::Outline() const {
  const QImage mask = FPicture.createAlphaMask();
  // A picture without alpha gives a null mask and an empty region, which ShowSplash takes as
  // leaving the host unshaped.
  if (mask.isNull()) return {};
  QRegion outline(QBitmap::fromImage(mask));
  // The label's rectangle is added so the address stays visible even over transparent parts of the
  // picture.
  return outline.united(FWebLabel->geometry());
}

void TArSplash::ShowSplash(QWidget* host) {
  if (host == nullptr || FShown) return;
  FShown = true;
  if (FPicture.isNull()) FPicture = SplashPicture();
  move(0, 0);
  resize(SplashSize);
  raise();
  show();

  // Saved before any change; setFixedSize below overwrites both minimum and maximum, which is why
  // they are kept apart from the size.
  FSavedFlags = host->windowFlags();
  FSavedSize = host->size();
  FSavedMinimum = host->minimumSize();
  FSavedMaximum = host->maximumSize();
  auto* mainWindow = qobject_cast<QMainWindow*>(host);
  QWidget* menu = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
  FSavedMenuVisible = menu != nullptr && !menu->isHidden();
  if (menu != nullptr) menu->hide();

  // Changing the window's flags hides it; a window already on screen is shown again.
  const bool wasVisible = host->isVisible();
  host->setWindowFlag(Qt::FramelessWindowHint, true);
  host->setFixedSize(SplashSize);
  const QRegion outline = Outline();
  if (!outline.isEmpty()) host->setMask(outline);
  if (wasVisible) host->show();
}

void TArSplash::HideSplash(QWidget* host) {
  if (host == nullptr || !FShown) return;
  FShown = false;
  // Hidden first so the restoring steps below happen off screen.
  host->hide();

  lower();
  move(0, 0);
  hide();
  FPicture = {};  // read again should the splash come back
  FSharpPicture = {};

  host->clearMask();
  // Only the frameless bit is taken from the saved flags; every other flag stays as it is now.
  host->setWindowFlag(Qt::FramelessWindowHint, FSavedFlags.testFlag(Qt::FramelessWindowHint));
  host->setMinimumSize(FSavedMinimum);
  host->setMaximumSize(FSavedMaximum);
  host->resize(FSavedSize);
  auto* mainWindow = qobject_cast<QMainWindow*>(host);
  QWidget* menu = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
  if (menu != nullptr && FSavedMenuVisible) menu->show();
  if (const QScreen* screen = host->screen()) {
    const QRect area = screen->availableGeometry();
    host->move(area.center() - QPoint(host->width() / 2, host->height() / 2));
  }

  if (OnFinalEvent) OnFinalEvent();
  host->show();
}

void TArSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // On a denser screen the picture is drawn again from its SVG, at the screen's own pixels.
  const qreal density = devicePixelRatioF();
  // Rendered once and cached: at a density of 2 it is 786 by 610 pixels, drawn into the 393 by 305
  // rect. A failed render stays null, so it is tried again on the next paint and FPicture is drawn
  // meanwhile.
  if (density > 1 && FSharpPicture.isNull()) {
    FSharpPicture =
        RenderResourcePicture(QStringLiteral("SPLASH"), (QSizeF(SplashSize) * density).toSize());
    FSharpPicture.setDevicePixelRatio(density);
  }
  painter.drawImage(rect(), density > 1 && !FSharpPicture.isNull() ? FSharpPicture : FPicture);
}

}  // namespace zelvar
