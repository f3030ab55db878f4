// The start page between games: five items down the middle of the table and the splash picture.
#include <QPainter>

#include "view/uAcgMatrixGround.h"

namespace zelvar {

namespace {

QFont StartFont(const QFont& base) {
  QFont font(base);
  font.setPixelSize(scene::PixelsOfPoints(scene::StartItemPoints));
  font.setBold(true);
  return font;
}

}  // namespace

void TAcgMatrixGround::LayoutStartPage() {
  if (!FManager) return;
  const QFontMetrics metrics(StartFont(font()));
  const int height = metrics.height();
  const std::array<const QString*, scene::StartItemCount> texts{&NewText, &LoadText, &OptionsText,
                                                                &HelpText, &QuitText};
  for (int i = 0; i < scene::StartItemCount; ++i) {
    TTextRect& item = FTextItems[i];
    item.Text = *texts[i];
    const int width = metrics.horizontalAdvance(item.Text) + scene::StartItemExtraWidth;
    item.Rect =
        QRect(scene::StartItemCentreX - width / 2, scene::StartItemStep * (i + 1), width, height);
    item.Visible = true;
  }
}

void TAcgMatrixGround::DrawStartPage(QPainter& painter) {
  if (!FManager) return;
  // The splash sits in the bottom-right corner at its own size.
  const QSize splash = FSplash.Size();
  DrawPicture(
      painter, FSplash,
      QRect(QPoint(scene::Width - splash.width(), scene::Height - splash.height()), splash));

  painter.setFont(StartFont(font()));
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < scene::StartItemCount; ++i) {
    const TTextRect& item = FTextItems[i];
    if (!item.Visible) continue;
    painter.setPen(i == FSelectMouseText ? scene::red : scene::white);
    // "&&" shows as one ampersand, as on a menu.
    painter.drawText(item.Rect,
                     Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextHideMnemonic,
                     item.Text);
  }
  if (FManager->TypeConnection() != tcNone) {
    DrawPicture(painter, FNetworkPicture, scene::networkPicture);
  }
}

}  // namespace zelvar
