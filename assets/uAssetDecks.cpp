// Card decks: each face of a free SVG deck rendered into the bitmap the table loads.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

#include "uAssets.h"
#include "view/uAcgDeckArt.h"

namespace zelvar::assets {

namespace {

// The table keys magenta out: it marks the rounded corners, which a bitmap cannot leave clear.
constexpr QRgb cornerKey = qRgb(255, 0, 255);
// Edge pixels that are partly see-through are laid over a neutral grey, so no fringe shows.
constexpr int edgeGrey = 128;

// The card at its own proportions in the bitmap, which the margin leaves see-through.
QImage RenderCard(QSvgRenderer& renderer, const QString& element) {
  return deckart::RenderCard(renderer, element, QSize(CardPixelsWide, CardPixelsHigh));
}

QImage KeyedBitmap(const QImage& card) {
  QImage out(card.size(), QImage::Format_RGB32);
  for (int y = 0; y < card.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(card.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < card.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < 128) {
        line[x] = cornerKey;
        continue;
      }
      const int under = (255 - a) * edgeGrey / 255;
      QRgb pixel = qRgb(qRed(in[x]) + under, qGreen(in[x]) + under, qBlue(in[x]) + under);
      if (pixel == cornerKey) pixel = qRgb(254, 0, 255);  // real magenta must stay visible
      line[x] = pixel;
    }
  }
  return out;
}

// The preview in the appearance dialog: the back and two faces fanned on the baize.
QImage PreviewOf(const QImage& back, const QImage& ace, const QImage& king) {
  QImage preview(270, 214, QImage::Format_RGB32);
  QPainter painter(&preview);
  QRadialGradient baize(QPointF(135, 100), 180);
  baize.setColorAt(0, QColor(38, 130, 74));
  baize.setColorAt(1, QColor(14, 72, 38));
  painter.fillRect(preview.rect(), baize);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF size(120, 166);
  const std::array<std::pair<const QImage*, qreal>, 3> fan{{{&back, -16}, {&ace, 0}, {&king, 16}}};
  for (const auto& [card, angle] : fan) {
    painter.save();
    painter.translate(135 + angle * 3.2, 112);
    painter.rotate(angle);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), *card);
    painter.restore();
  }
  return preview;
}

}  // namespace

bool RenderDeck(const QString& svgFile, const QString& folder) {
  QSvgRenderer renderer(svgFile);
  if (!renderer.isValid() || !QDir().mkpath(folder)) return false;
  const QDir out(folder);
  bool ok = true;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      const QString element = deckart::ElementOf(suit, rank);
      if (!renderer.elementExists(element)) return false;
      const QString name = QString::number(suit) + QString::number(rank) + QStringLiteral(".bmp");
      ok = KeyedBitmap(RenderCard(renderer, element)).save(out.filePath(name), "BMP") && ok;
    }
  }
  if (!renderer.elementExists(deckart::BackElement)) return false;
  const QImage back = RenderCard(renderer, deckart::BackElement);
  ok = KeyedBitmap(back).save(out.filePath(QStringLiteral("back1.bmp")), "BMP") && ok;
  ok =
      KeyedBitmap(deckart::PileOf(back)).save(out.filePath(QStringLiteral("b00.bmp")), "BMP") && ok;
  const QImage preview = PreviewOf(back, RenderCard(renderer, deckart::ElementOf(3, 13)),
                                   RenderCard(renderer, deckart::ElementOf(4, 12)));
  ok = preview.save(out.filePath(QStringLiteral("deck.jpg")), "JPG", 92) && ok;
  // The table draws its cards from the deck's own SVG at the size they are shown.
  const QString source = out.filePath(deckart::SourceName);
  QFile::remove(source);
  ok = QFile::copy(svgFile, source) && ok;
  return ok;
}

}  // namespace zelvar::assets
