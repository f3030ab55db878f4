// The files built beside the program: card decks rendered from free SVG decks, table backgrounds
// and sounds of our own. Every step is deterministic, so a rebuild writes the same files.
#pragma once

#include <QSize>
#include <QString>

namespace zelvar::assets {

// Card bitmaps (the kingdom chooser shows them; the table draws from the deck's SVG) are drawn at
// twice the table's card size.
constexpr int CardPixelsWide = 182;
constexpr int CardPixelsHigh = 252;

// Writes the 52 faces (suit then rank: 11.bmp .. 413.bmp), back1.bmp, b00.bmp, deck.jpg and a copy
// of the deck's SVG, deck.svgz.
bool RenderDeck(const QString& svgFile, const QString& folder);

// Writes classic.jpg (the tiled table, as a preview), night.jpg and natural.jpg.
bool RenderBackgrounds(const QString& tileSvg, const QString& folder);

// Writes the six sounds: Start, Winner, Finish, CardPlace, CardDeal, CardPickUp.
bool SynthesizeSounds(const QString& folder);

// Writes an SVG picture drawn at exactly these pixels as a PNG with its transparency.
bool RenderPicture(const QString& svgFile, QSize pixels, const QString& pngFile);

}  // namespace zelvar::assets
