// The table at any size: the scene scaled with its shape kept, the background around it, clicks
// read back through the same transform, the deck drawn from its SVG once per size, and every
// marker and label inside the table.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ViewFixtures.h"
#include "shell/uLag.h"
#include "view/uAcgDeckArt.h"

namespace zelvar::test {
namespace {

const QColor feltColour{30, 120, 60};

// A background picture of one flat colour: whatever is not the felt was drawn on it.
QString WriteFelt(const QTemporaryDir& dir) {
  QImage felt(210, 134, QImage::Format_RGB32);
  felt.fill(feltColour);
  const QString file = dir.filePath(QStringLiteral("felt.png"));
  felt.save(file);
  return file;
}

QPoint Shown(const Table& table, QPoint scenePoint) {
  return table.View.SceneTransform().map(QPointF(scenePoint)).toPoint();
}

// A point of a card that no later card of its hand covers.
QPoint VisiblePartOf(const Table& table, int index) {
  return table.BoundsOf(index).topLeft() + QPoint(10, 60);
}

TEST(Scale, TheTableKeepsItsShapeAndTheBackgroundFillsTheRest) {
  const QSize sizes[] = {{1050, 670}, {2100, 1340}, {1800, 670}, {1050, 1000}, {640, 480}};
  for (const QSize size : sizes) {
    Table table(tpTarneeb);
    QTemporaryDir dir;
    table.View.SetBackgroundFile(WriteFelt(dir));
    table.View.resize(size);
    table.Deal();
    const QImage shown = table.View.ComposeScene();
    ASSERT_EQ(shown.size(), size);

    const qreal scale = std::min(size.width() / 1050.0, size.height() / 670.0);
    const QRectF tableArea = table.View.SceneTransform().mapRect(QRectF(0, 0, 1050, 670));
    EXPECT_NEAR(tableArea.width(), 1050 * scale, 0.01) << size.width();
    EXPECT_NEAR(tableArea.height(), 670 * scale, 0.01) << size.width();
    EXPECT_NEAR(tableArea.left(), size.width() - tableArea.right(), 1.0) << size.width();
    EXPECT_NEAR(tableArea.top(), size.height() - tableArea.bottom(), 1.0) << size.width();

    const int south = table.HandOf(scSouth).back();
    const TAcgCard& card = table.View.Card(south);
    EXPECT_EQ(shown.pixelColor(Shown(table, table.CentreOf(south))),
              FaceColour(card.Suit, card.Rank))
        << size.width();
    // Beside the table and in its empty middle alike, the felt.
    EXPECT_EQ(shown.pixelColor(0, size.height() / 2), feltColour) << size.width();
    EXPECT_EQ(shown.pixelColor(size.width() - 1, 0), feltColour) << size.width();
    EXPECT_EQ(shown.pixelColor(Shown(table, {700, 300})), feltColour) << size.width();
  }
}

TEST(Scale, AClickAtACardsScaledPlaceChoosesThatCard) {
  // Within the test screen, so the pointer can move over every point.
  const QSize sizes[] = {{780, 600}, {790, 400}, {520, 700}};
  for (const QSize size : sizes) {
    Table table;
    table.View.resize(size);
    table.View.show();
    table.Deal();
    std::vector<int> chosen;
    table.View.SelectCardEvent = [&chosen](int index, TAcgStateCard) { chosen.push_back(index); };
    const std::vector<int> hand = table.HandOf(scSouth);
    const int card = hand[4];
    const QPoint at = Shown(table, VisiblePartOf(table, card));

    QTest::mouseMove(&table.View, at);
    EXPECT_EQ(table.View.SelectMouseCard(), card) << size.width();
    QTest::mouseClick(&table.View, Qt::LeftButton, {}, at);
    EXPECT_EQ(chosen, std::vector<int>{card}) << size.width();
    // The same place unscaled lies elsewhere: nothing there is South's fifth card.
    if (at != VisiblePartOf(table, card)) {
      const QPoint unscaled = table.View.ScenePoint(VisiblePartOf(table, card));
      EXPECT_NE(table.View.CardAt(unscaled.x(), unscaled.y()), card) << size.width();
    }
  }
}

QColor SvgColour(int suit, int rank) { return {230, 10 + 17 * rank, 40 + 50 * suit}; }

// The deck's SVG beside the flat bitmaps: each card a plain rounded rectangle of its own colour.
void WriteSvgDeck(const QString& folder) {
  QString svg = QStringLiteral(
      "<svg xmlns='http://www.w3.org/2000/svg' width='91' height='1638' viewBox='0 0 91 1638'>");
  int row = 0;
  const auto card = [&](const QString& id, const QColor& colour) {
    svg += QStringLiteral(
               "<g id='%1'><rect x='0' y='%2' width='91' height='126' rx='12' fill='%3'/></g>")
               .arg(id)
               .arg(126 * row++)
               .arg(colour.name());
  };
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank)
      card(deckart::ElementOf(suit, rank), SvgColour(suit, rank));
  }
  card(deckart::BackElement, QColor(200, 200, 20));
  svg += QStringLiteral("</svg>");
  QFile file(folder + QLatin1Char('/') + deckart::SourceName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(svg.toUtf8());
}

TEST(Scale, TheDeckIsDrawnFromItsSvgOncePerSize) {
  Table table(tpTarneeb);
  WriteSvgDeck(table.Deck.Path());
  table.View.SetDeckPath(table.Deck.Path());
  table.Deal();
  const int south = table.HandOf(scSouth).back();
  const TAcgCard& card = table.View.Card(south);

  for (const QSize size : {QSize(1050, 670), QSize(2100, 1340), QSize(1575, 1005)}) {
    table.View.resize(size);
    const int before = TAcgPicture::DeckRenders();
    const QImage shown = table.View.ComposeScene();
    EXPECT_GT(TAcgPicture::DeckRenders(), before) << size.width();
    const int rendered = TAcgPicture::DeckRenders();
    table.View.ComposeScene();
    EXPECT_EQ(TAcgPicture::DeckRenders(), rendered)
        << "a redraw rendered again at " << size.width();

    // Rendered at the size shown: the card's own colour reaches close to its rounded corners.
    const QTransform toShown = table.View.SceneTransform();
    const QRect bounds = toShown.mapRect(table.BoundsOf(south));
    const int inset = bounds.width() / 6;
    for (const QPoint at : {bounds.topLeft() + QPoint(inset, inset), bounds.center(),
                            bounds.bottomRight() - QPoint(inset, inset)}) {
      EXPECT_EQ(shown.pixelColor(at), SvgColour(card.Suit, card.Rank)) << size.width();
    }
    // In the rounded corner of the card on top, the card under it shows, not the felt.
    const int under = table.HandOf(scSouth).rbegin()[1];
    const TAcgCard& underCard = table.View.Card(under);
    const QPoint corner =
        toShown.map(QPointF(table.BoundsOf(south).topLeft()) + QPointF(1, 1)).toPoint();
    EXPECT_EQ(shown.pixelColor(corner), SvgColour(underCard.Suit, underCard.Rank)) << size.width();
  }
}

// While a window is dragged through many sizes, the deck is stretched from its last rendering;
// once the size stands still it is rendered for that size, once.
TEST(Scale, ADraggedTableRendersTheDeckOnlyOnceTheSizeStandsStill) {
  Table table(tpTarneeb);
  WriteSvgDeck(table.Deck.Path());
  table.View.SetDeckPath(table.Deck.Path());
  table.View.show();
  table.Deal();
  table.View.ComposeScene();
  QTest::qWait(500);
  const int settled = TAcgPicture::DeckRenders();
  for (const int width : {700, 720, 740, 760}) {
    table.View.resize(width, 600);
    table.View.ComposeScene();
  }
  EXPECT_EQ(TAcgPicture::DeckRenders(), settled) << "nothing rendered while the size moves";
  QTest::qWait(500);
  table.View.ComposeScene();
  const int rendered = TAcgPicture::DeckRenders();
  EXPECT_GT(rendered, settled);
  table.View.ComposeScene();
  EXPECT_EQ(TAcgPicture::DeckRenders(), rendered);
}

TEST(Markers, ThirteenTricksStayInsideTheTableAtEveryPlace) {
  const QRect tableArea(0, 0, scene::Width, scene::Height);
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    for (const int tricks : {9, 13}) {
      Table table(tpTarneeb);
      table.Manager.Taken[seat] = tricks;
      table.Deal();
      int shown = 0;
      for (int m = 1; m <= scene::MarkerCount; ++m) {
        const TAcgResultDraw& marker = table.View.Marker(m);
        if (!marker.Visible) continue;
        ++shown;
        EXPECT_TRUE(tableArea.contains(marker.Rect)) << "seat " << int(seat) << " marker " << m;
      }
      EXPECT_EQ(shown, tricks);
      // A fan that fits keeps its steps; a longer one closes up but still shows every marker.
      const QRect first = table.View.Marker(1).Rect;
      const QRect second = table.View.Marker(2).Rect;
      if (tricks == 9) {
        EXPECT_EQ(second.top() - first.top(), scene::MarkerStep);
      }
      EXPECT_GE(second.top() - first.top(), 8) << "seat " << int(seat);
    }
  }
}

// Long names, bids, scores, the last trick, the contract and thirteen won tricks: with a table
// narrower or lower than its control, nothing may reach the felt beside it.
TEST(Labels, EveryLabelStaysInsideTheTableInBothLanguages) {
  TLag arabic;
  arabic.SelectLanguage(2);
  for (const bool inArabic : {false, true}) {
    for (const QSize size : {QSize(1400, 670), QSize(1050, 900)}) {
      Table table(tpTarneeb);
      QTemporaryDir dir;
      table.View.SetBackgroundFile(WriteFelt(dir));
      table.View.resize(size);
      if (inArabic) {
        table.Host.Texts = [&arabic](TAcgText id) { return arabic.GameText(id); };
        table.View.setLayoutDirection(Qt::RightToLeft);
      }
      const char* const names[] = {"",
                                   inArabic ? "عبد الرحمن بن عبد العزيز" : "Maximilian Alexander",
                                   inArabic ? "محمد بن عبد الله الهاشمي" : "Bartholomew Jeremiah",
                                   inArabic ? "عبد الله بن عبد المطلب" : "Christopher Columbus",
                                   inArabic ? "فاطمة بنت عبد الرحمن" : "Anastasia Konstantinova"};
      for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
        table.Manager.SetSeatName(seat, names[seat]);
      }
      table.Manager.Is63 = true;
      table.Manager.Bids = {0, 13, -1, 12, 7};
      table.Manager.Scores = {0, -1234, 56789, -999, 1000};
      table.Manager.Taken = {0, 0, 13, 0, 0};
      table.Manager.SetStatePlay(spDiam);
      DealByHolders(table.Manager.Cards, DealtHolders);
      for (int i = 1, order = 1; order <= 4; ++i) {
        if (table.Manager.Cards[i].State != scSouth) continue;
        table.Manager.Cards[i].State = scLast;
        table.Manager.Cards[i].TrickOrder = order;
        table.Manager.Cards[i].PlayedBy = static_cast<TAcgSeat>(order++);
      }
      table.Manager.LevelDraw = ldPlay;
      table.Manager.RefreshTable(true);

      const QImage shown = table.View.ComposeScene();
      const QRect inside = table.View.SceneTransform().mapRect(QRect(0, 0, 1050, 670));
      int outside = 0;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          if (!inside.contains(x, y) && shown.pixelColor(x, y) != feltColour) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << (inArabic ? "Arabic " : "English ") << size.width() << "x"
                            << size.height();
    }
  }
}

}  // namespace
}  // namespace zelvar::test
