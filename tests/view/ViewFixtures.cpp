/*
 * Builds the picture fixtures for the view tests. FlatDeck writes a flat-coloured 9×12 bitmap for
 * each card, plus a back and a pile picture, into a temporary folder. Table wires a manager, its
 * view and such a deck together. CountNear measures how much of a rendered region matches a
 * colour. Because FaceColour gives each face its own colour, a test can tell from pixels which
 * card was drawn where.
 */
#include "ViewFixtures.h"

#include <algorithm>
#include <cstdlib>

namespace zelvar::test {

namespace {

void WriteFlat(const QString& fileName, const QColor& colour) {
  QImage image(9, 12, QImage::Format_RGB32);
  image.fill(colour);
  image.save(fileName, "BMP");
}

}  // namespace

// Red steps 50 per suit and green 17 per rank, so the 52 faces all differ; for example, suit 2 and
// rank 3 give (140, 61, 230).
QColor FaceColour(int suit, int rank) { return {40 + 50 * suit, 10 + 17 * rank, 230}; }

FlatDeck::FlatDeck(const std::vector<QString>& leaveOut) {
  const auto write = [&](const QString& name, const QColor& colour) {
    // A name in the list is skipped, so its file stays absent from the folder.
    if (std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end()) return;
    WriteFlat(FDir.filePath(name + QStringLiteral(".bmp")), colour);
  };
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      // File names are the suit digit followed by the rank. Suits are single digits, so the suit
      // is always just the first character and no two cards share a name: suit 1 with rank 11
      // gives "111".
      write(QString::number(suit) + QString::number(rank), FaceColour(suit, rank));
    }
  }
  write(QStringLiteral("back1"), backColour);
  write(QStringLiteral("b00"), pileColour);
}

Table::Table(TAcgTypePlay type) {
  View.resize(scene::Width, scene::Height);
  View.SetManager(&Manager);
  View.SetDeckPath(Deck.Path());
  Manager.SetTypePlay(type);
}

void Table::Deal(const std::string& holders, TAcgLevelDraw level) {
  DealByHolders(Manager.Cards, holders);
  Manager.LevelDraw = level;
  Manager.RefreshTable(true);
}

std::vector<int> Table::HandOf(TAcgSeat seat) const {
  std::vector<int> hand;
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (View.Card(i).State == seat) hand.push_back(i);
  }
  return hand;
}

QRect Table::BoundsOf(int index) const {
  const TAcgRect& r = View.Card(index).Bounds;
  return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top};
}

int CountNear(const QImage& image, const QRect& region, const QColor& colour, int tolerance) {
  int count = 0;
  // Clipping to the image keeps pixelColor inside it, and a region wholly outside the image counts
  // zero.
  const QRect inside = region.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) <= tolerance &&
          std::abs(pixel.green() - colour.green()) <= tolerance &&
          std::abs(pixel.blue() - colour.blue()) <= tolerance) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace zelvar::test
