/*
 * Maps the game's suit and rank to an SVG element id and renders that element into a bitmap of a
 * given size. It also builds the taken-tricks pile image from a card back.
 */
#include "view/uAcgDeckArt.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace zelvar::deckart {

namespace {

// Index 0 is never read, because ElementOf only looks up suits 1 to 4.
constexpr std::array<const char*, 5> suitIds{"", "club", "diamond", "spade", "heart"};

// The pile's frame as drawn on a card 182 pixels wide; other sizes scale it.
constexpr qreal pileDesignWidth = 182;
constexpr qreal pileFrameInset = 12;
constexpr qreal pileFrameRadius = 8;
constexpr qreal pileFramePen = 3;
constexpr QColor pileShade{0, 0, 0, 90};
constexpr QColor pileGold{225, 182, 69};

}  // namespace

// Ranks 1 to 9 become their face number plus one, so rank 9 with suit 3 gives "10_spade". A suit
// outside 1 to 4 leaves the part after the underscore empty.
QString ElementOf(int suit, int rank) {
  QString face;
  switch (rank) {
    case 10: face = QStringLiteral("jack"); break;
    case 11: face = QStringLiteral("queen"); break;
    case 12: face = QStringLiteral("king"); break;
    case 13: face = QStringLiteral("1"); break;
    default: face = QString::number(rank + 1); break;
  }
  const char* suitId = suit >= 1 && suit <= 4 ? suitIds[suit] : "";
  return face + QLatin1Char('_') + QLatin1String(suitId);
}

QImage RenderCard(QSvgRenderer& renderer, const QString& element, QSize pixels) {
  QImage card(pixels, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  // An element with empty bounds is drawn over the whole image. Otherwise it keeps its
  // proportions: a 100 by 150 element in 200 by 200 pixels becomes about 133 by 200, offset about
  // 33 from the left.
  const QSizeF natural = renderer.boundsOnElement(element).size();
  QSizeF size(pixels);
  if (!natural.isEmpty()) size = natural.scaled(size, Qt::KeepAspectRatio);
  const QRectF target(
      QPointF((pixels.width() - size.width()) / 2, (pixels.height() - size.height()) / 2), size);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, element, target);
  return card;
}

QImage PileOf(const QImage& back) {
  QImage pile = back;
  // A back 91 pixels wide gives a scale of 0.5: an inset of 6, a radius of 4 and a pen of 1.5.
  const qreal scale = back.width() / pileDesignWidth;
  QPainter painter(&pile);
  // SourceAtop dims only the back's painted pixels, so its transparent corners stay clear.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(pile.rect(), pileShade);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(pileGold, pileFramePen * scale));
  const qreal inset = pileFrameInset * scale;
  painter.drawRoundedRect(QRectF(pile.rect()).adjusted(inset, inset, -inset, -inset),
                          pileFrameRadius * scale, pileFrameRadius * scale);
  return pile;
}

}  // namespace zelvar::deckart
