// Card decks: each face of a free SVG deck rendered into the bitmap the table loads.
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

#include "uAssets.h"

namespace zelvar::assets {

namespace {

// The table keys magenta out: it marks the rounded corners, which a bitmap cannot leave clear.
constexpr QRgb cornerKey = qRgb(255, 0, 255);
// Edge pixels that are partly see-through are laid over a neutral grey, so no fringe shows.
constexpr int edgeGrey = 128;

// Suits in the game's order 1..4 and ranks 1 (the two) .. 13 (the Ace), as the SVG decks name them.
constexpr std::array<const char*, 5> suitIds{"", "club", "diamond", "spade", "heart"};

QString ElementOf(int suit, int rank) {
  QString face;
  switch (rank) {
    case 10: face = QStringLiteral("jack"); break;
    case 11: face = QStringLiteral("queen"); break;
    case 12: face = QStringLiteral("king"); break;
    case 13: face = QStringLiteral("1"); break;
    default: face = QString::number(rank + 1); break;
  }
  return face + QLatin1Char('_') + QLatin1String(suitIds[suit]);
}

// The card at its own proportions, centred in the bitmap; the margin stays see-through.
QImage RenderCard(QSvgRenderer& renderer, const QString& element) {
  QImage card(CardPixelsWide, CardPixelsHigh, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  const QSizeF natural = renderer.boundsOnElement(element).size();
  QSizeF size(CardPixelsWide, CardPixelsHigh);
  if (!natural.isEmpty()) size = natural.scaled(size, Qt::KeepAspectRatio);
  const QRectF target(
      QPointF((CardPixelsWide - size.width()) / 2, (CardPixelsHigh - size.height()) / 2), size);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, element, target);
  return card;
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

// The pile of taken tricks: the back, dimmed, inside a thin gold frame.
QImage PileOf(const QImage& back) {
  QImage pile = back;
  QPainter painter(&pile);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(pile.rect(), QColor(0, 0, 0, 90));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(225, 182, 69), 3));
  painter.drawRoundedRect(QRectF(pile.rect()).adjusted(12, 12, -12, -12), 8, 8);
  return pile;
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
      const QString element = ElementOf(suit, rank);
      if (!renderer.elementExists(element)) return false;
      const QString name = QString::number(suit) + QString::number(rank) + QStringLiteral(".bmp");
      ok = KeyedBitmap(RenderCard(renderer, element)).save(out.filePath(name), "BMP") && ok;
    }
  }
  if (!renderer.elementExists(QStringLiteral("back"))) return false;
  const QImage back = RenderCard(renderer, QStringLiteral("back"));
  ok = KeyedBitmap(back).save(out.filePath(QStringLiteral("back1.bmp")), "BMP") && ok;
  ok = KeyedBitmap(PileOf(back)).save(out.filePath(QStringLiteral("b00.bmp")), "BMP") && ok;
  const QImage preview = PreviewOf(back, RenderCard(renderer, ElementOf(3, 13)),
                                   RenderCard(renderer, ElementOf(4, 12)));
  ok = preview.save(out.filePath(QStringLiteral("deck.jpg")), "JPG", 92) && ok;
  return ok;
}

}  // namespace zelvar::assets
