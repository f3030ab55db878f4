// Pictures read from files: a background decoded only at the size it is drawn, and a deck read
// card by card as the table first draws each one.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "ViewFixtures.h"
#include "view/uAcgPicture.h"

namespace zelvar::test {
namespace {

// A photograph-sized picture in four flat quarters, so a pixel tells where it came from.
const QColor topLeft{200, 40, 40}, topRight{40, 200, 40}, bottomLeft{40, 40, 200},
    bottomRight{220, 220, 40};

QString WriteQuarters(const QTemporaryDir& dir, const char* name, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  const int w = size.width() / 2, h = size.height() / 2;
  painter.fillRect(0, 0, w, h, topLeft);
  painter.fillRect(w, 0, w, h, topRight);
  painter.fillRect(0, h, w, h, bottomLeft);
  painter.fillRect(w, h, w, h, bottomRight);
  painter.end();
  const QString file = dir.filePath(QLatin1String(name));
  image.save(file, nullptr, 95);
  return file;
}

bool Near(const QColor& a, const QColor& b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(Pictures, ABackgroundIsDecodedAtEachSizeItIsDrawnAt) {
  QTemporaryDir dir;
  // The table's felt is a JPEG at twice the table's size; a PNG is read the same way.
  for (const char* name : {"felt.jpg", "felt.png"}) {
    const TAcgPicture picture = TAcgPicture::FromFile(WriteQuarters(dir, name, {2100, 1340}));
    ASSERT_FALSE(picture.IsNull()) << name;
    EXPECT_EQ(picture.Size(), QSize(2100, 1340)) << name;
    for (const QSize drawn : {QSize(1050, 670), QSize(2100, 1340), QSize(700, 300)}) {
      const QImage& image = picture.At(drawn);
      ASSERT_EQ(image.size(), drawn) << name;
      const int x = drawn.width() / 4, y = drawn.height() / 4;
      EXPECT_TRUE(Near(image.pixelColor(x, y), topLeft)) << name << " " << drawn.width();
      EXPECT_TRUE(Near(image.pixelColor(3 * x, y), topRight)) << name << " " << drawn.width();
      EXPECT_TRUE(Near(image.pixelColor(x, 3 * y), bottomLeft)) << name << " " << drawn.width();
      EXPECT_TRUE(Near(image.pixelColor(3 * x, 3 * y), bottomRight))
          << name << " " << drawn.width();
    }
  }
}

TEST(Pictures, AMissingOrBrokenBackgroundIsNoPicture) {
  QTemporaryDir dir;
  QFile broken(dir.filePath(QStringLiteral("broken.jpg")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  EXPECT_TRUE(TAcgPicture::FromFile(dir.filePath(QStringLiteral("none.jpg"))).IsNull());
  EXPECT_TRUE(TAcgPicture::FromFile(broken.fileName()).IsNull());
  EXPECT_TRUE(TAcgPicture::FromFile(dir.path()).IsNull());
}

TEST(Pictures, TheTableShowsItsBackgroundAtTheScenesSize) {
  QTemporaryDir dir;
  Table table(tpTrex);
  table.View.SetBackgroundFile(WriteQuarters(dir, "night.jpg", {2100, 1340}));
  const QImage scene = table.View.ComposeScene();
  EXPECT_TRUE(Near(scene.pixelColor(20, 40), topLeft));
  EXPECT_TRUE(Near(scene.pixelColor(1030, 300), topRight));
  EXPECT_TRUE(Near(scene.pixelColor(20, 650), bottomLeft));
}

// Nothing of a deck is read before a card is drawn, a drawn card is not read again at each
// redraw, and another deck forgets the old one's pictures.
TEST(Pictures, ADeckIsReadAsItsCardsAreFirstDrawn) {
  Table table(tpStandard);  // the start page draws no card
  DealByHolders(table.Manager.Cards, DealtHolders);
  // South's last card lies on top of the fan.
  int south = CardsInDeck;
  while (table.Manager.Cards[south].State != scSouth) --south;
  const TAcgCard card = table.Manager.Cards[south];
  const QString face = table.Deck.Path() + QLatin1Char('/') + QString::number(card.Suit) +
                       QString::number(card.Rank) + QStringLiteral(".bmp");
  const auto repaint = [&face](const QColor& colour) {
    QImage flat(9, 12, QImage::Format_RGB32);
    flat.fill(colour);
    return flat.save(face, "BMP");
  };
  const auto shown = [&table, south] {
    return table.View.ComposeScene().pixelColor(table.CentreOf(south));
  };

  table.View.ComposeScene();
  const QColor repainted(250, 130, 0);
  ASSERT_TRUE(repaint(repainted));
  table.Manager.SetTypePlay(tpTarneeb);
  table.Deal();
  EXPECT_EQ(shown(), repainted);

  ASSERT_TRUE(repaint(Qt::black));
  EXPECT_EQ(shown(), repainted);

  FlatDeck other;
  table.View.SetDeckPath(other.Path());
  EXPECT_EQ(shown(), FaceColour(card.Suit, card.Rank));
  table.View.SetDeckPath(table.Deck.Path());
  EXPECT_EQ(shown(), QColor(Qt::black));
}

}  // namespace
}  // namespace zelvar::test
