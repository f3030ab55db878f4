// How a card of a free SVG deck (the KDE card decks) is drawn: the build writes the deck folders'
// bitmaps with it, and the table draws its cards with it at the size they are shown.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace zelvar::deckart {

// The deck's own SVG, kept in each deck folder beside its bitmaps.
inline const QString SourceName = QStringLiteral("deck.svgz");
inline const QString BackElement = QStringLiteral("back");

// The element that draws a card, by the game's suit 1..4 and rank 1 (the two) .. 13 (the Ace):
// "1_heart" is the Ace of Hearts.
QString ElementOf(int suit, int rank);

// The card at its own proportions, centred in the pixels; the margin stays see-through.
QImage RenderCard(QSvgRenderer& renderer, const QString& element, QSize pixels);

// The pile of taken tricks: the back, dimmed, inside a thin gold frame.
QImage PileOf(const QImage& back);

}  // namespace zelvar::deckart
