// Pixel probes on a composed table: what is drawn where, in which colour.
#include <gtest/gtest.h>

#include <QFile>

#include "ViewFixtures.h"
#include "core/uAcgSummary.h"

namespace zelvar::test {
namespace {

// Returns the colour of one pixel; the probes below compare colours exactly, so each point must
// fall inside one flat area of a card or the felt.
QColor At(const QImage& image, QPoint p) { return image.pixelColor(p); }

TEST(Scene, TheSeatToPlayIsNamedInRedTheOthersInWhite) {
  Table table(tpTarneeb);
  table.Manager.CurrentSeat = scEast;
  table.Deal();
  const QImage scene = table.View.ComposeScene();
  ASSERT_EQ(scene.size(), QSize(1050, 670));

  // The boxes are in scene coordinates, which match the image only because the scene was asserted
  // to be 1050 by 670 above.
  const QRect eastName(40, 51, 150, 26);  // East's name point, left of the table
  const QRect southName(195, 460, 150, 26);
  // More than 20 pixels within 30 of red count as a red name. South's box must have none of those,
  // yet more than 20 near-white ones, so its name is still drawn, in white.
  EXPECT_GT(CountNear(scene, eastName, scene::red, 30), 20);
  EXPECT_EQ(CountNear(scene, southName, scene::red, 30), 0);
  EXPECT_GT(CountNear(scene, southName, scene::white, 10), 20);
}

// While a complete trick stays in the centre the table waits for nobody: no name is red, and
// the trick's taker is named in gold.
TEST(Scene, WhileATrickStaysItsTakerIsMarkedNotTheNextSeat) {
  Table table(tpTarneeb);
  TAcgManager& m = table.Manager;
  m.TrumpSuit = 0;
  table.Deal();
  int order = 0;
  TAcgSeat taker = 0;
  int best = 0;
  // Each seat plays its first card to the centre, starting with South, with TrickOrder counting 1
  // to 4.
  for (const TAcgSeat seat : {scSouth, scWest, scNorth, scEast}) {
    const int card = table.HandOf(seat).front();
    m.Cards[card].State = ToCenterState(seat);
    m.Cards[card].TrickOrder = ++order;
    // No trump: the highest card of the led suit takes the trick.
    const bool beats =
        m.Cards[card].Suit == m.Cards[best].Suit && m.Cards[card].Rank > m.Cards[best].Rank;
    // The first card always becomes best. Its comparison against Cards[0] is ignored. A later card
    // replaces it only if it is a higher card of the same suit. For example, if the lead is a
    // five, a nine of that suit takes over, and an ace of another suit does not.
    if (order == 1 || beats) {
      best = card;
      taker = seat;
    }
  }
  m.CurrentSeat = scSouth;  // the seat after the last card
  m.LevelDraw = ldPlay;
  m.SetStatePlay(spHearts);
  m.RefreshTable(true);
  // The gold pixels are summed over all four boxes, so this assertion is what ties the gold name
  // to the seat the test worked out.
  ASSERT_EQ(TrickTaker(m), taker);
  const QImage scene = table.View.ComposeScene();
  // The first two boxes are East's and South's, the same as in the test above.
  const QRect names[] = {
      {40, 51, 150, 26}, {195, 460, 150, 26}, {780, 51, 150, 26}, {195, 12, 150, 26}};
  // South is the current seat, yet no name may be red while the trick stays.
  for (const QRect& name : names) EXPECT_EQ(CountNear(scene, name, scene::red, 30), 0);
  int gold = 0;
  for (const QRect& name : names) gold += CountNear(scene, name, scene::gold, 20);
  EXPECT_GT(gold, 20);
}

// The badge beside the dealer's name says what it means in the game played.
TEST(Scene, TheBadgeSaysWhatItMeans) {
  for (const TAcgTypePlay type : {tpTrex, tpTarneeb}) {
    Table table(type);
    table.Manager.FirstSeat = scSouth;
    table.Deal();
    table.View.ComposeScene();
    QString tip;
    // Scans South's name row every two pixels until a badge answers. The point in the empty middle
    // must answer nothing.
    for (int x = 195; x < 700 && tip.isEmpty(); x += 2) tip = table.View.BadgeTipAt({x, 470});
    // Trex names the deal's owner and Tarneeb its dealer.
    EXPECT_EQ(tip, type == tpTrex ? table.View.OwnerTip : table.View.DealerTip);
    EXPECT_TRUE(table.View.BadgeTipAt({600, 300}).isEmpty());
  }
}

TEST(Scene, FacesBacksAndThePileAreDrawnWhereBoundsSay) {
  Table table(tpTarneeb);
  DealByHolders(table.Manager.Cards, DealtHolders);
  // The card goes to the pile face up; the pile is still expected to show pileColour, not the
  // card's face.
  table.Manager.Cards[11].State = scRecycle;  // one of West's, played and taken
  table.Manager.Cards[11].FaceDown = false;
  table.Manager.LevelDraw = ldPlay;
  table.Manager.RefreshTable(true);
  const QImage scene = table.View.ComposeScene();

  const int south = table.HandOf(scSouth).back();
  const TAcgCard& face = table.View.Card(south);
  EXPECT_EQ(At(scene, table.CentreOf(south)), FaceColour(face.Suit, face.Rank));
  // East's first card shows only a strip above the next one, and shows its back.
  const QRect east = table.BoundsOf(table.HandOf(scEast).front());
  // An offset of 45 by 10 from East's first card lands in the strip that the next card leaves
  // uncovered.
  EXPECT_EQ(At(scene, east.topLeft() + QPoint(45, 10)), backColour);
  EXPECT_EQ(At(scene, table.CentreOf(11)), pileColour);

  // Showdown turns the computers' hands face up, at this table only.
  table.View.SetShowdown(true);
  const int eastLast = table.HandOf(scEast).back();
  const TAcgCard& eastCard = table.View.Card(eastLast);
  EXPECT_EQ(At(table.View.ComposeScene(), table.CentreOf(eastLast)),
            FaceColour(eastCard.Suit, eastCard.Rank));
}

TEST(Scene, HoverFillsAPaleFrameAroundTheCard) {
  Table table;
  table.Deal();
  const int card = table.HandOf(scSouth).back();
  // Two pixels above the card's top edge lies outside the card itself, so only a frame drawn
  // around the hovered card can colour it.
  const QPoint aboveCard = table.BoundsOf(card).topLeft() + QPoint(40, -2);
  EXPECT_NE(At(table.View.ComposeScene(), aboveCard), scene::hoverFill);
  table.View.SetSelectMouseCard(card);
  EXPECT_EQ(At(table.View.ComposeScene(), aboveCard), scene::hoverFill);
}

TEST(Scene, AnIncompleteDeckIsDroppedAndDrawsNoCards) {
  // Each case builds a flat deck without the one named file.
  for (const char* missing : {"b00", "27"}) {
    Table table(tpTarneeb);
    FlatDeck broken({QString::fromLatin1(missing)});
    table.View.SetDeckPath(broken.Path());
    // The view drops the incomplete folder and keeps an empty path. The manager keeps the folder
    // it was given.
    EXPECT_TRUE(table.View.DeckPath().isEmpty()) << missing;
    EXPECT_TRUE(table.Manager.DeckFolder == broken.Path().toStdString());
    table.Deal();
    const QImage scene = table.View.ComposeScene();
    const int south = table.HandOf(scSouth).back();
    const TAcgCard& face = table.View.Card(south);
    EXPECT_NE(At(scene, table.CentreOf(south)), FaceColour(face.Suit, face.Rank));
    // Names are still drawn.
    EXPECT_GT(CountNear(scene, QRect(195, 460, 150, 26), scene::white, 10), 20);
  }
}

TEST(Scene, TheAdvertBoxShowsOnlyDuringAGameWithClassifieds) {
  QTemporaryDir dir;
  const QString ownAdvert = dir.filePath(QStringLiteral("advert.png"));
  QImage(10, 10, QImage::Format_RGB32).save(ownAdvert);
  struct Case {
    const char* Name;
    TAcgTypePlay Type;
    bool Classifieds;
    QString AdvertisementFile;
    int Expected;
  };
  // An Expected of 1 means the box answers at (900, 650), and -1 means nothing is there. An
  // advertisement file that exists hides the box; a missing one leaves the box in place.
  const Case cases[] = {
      {"game", tpTrex, true, {}, 1},
      {"start page", tpStandard, true, {}, -1},
      {"switched off", tpTrex, false, {}, -1},
      {"own advertisement", tpTrex, true, ownAdvert, -1},
      {"missing advertisement", tpTrex, true, dir.filePath(QStringLiteral("none.png")), 1},
  };
  for (const Case& c : cases) {
    Table table(c.Type);
    table.View.IsClassifieds = c.Classifieds;
    table.View.SetAdvertisementFile(c.AdvertisementFile);
    table.View.ComposeScene();
    EXPECT_EQ(table.View.AdvertAt(900, 650), c.Expected) << c.Name;
  }
}

TEST(Scene, TheProductCaptionMovesRightForRightToLeft) {
  Table table(tpStandard);
  const QRect left(5, 5, 100, 12);
  // The two caption boxes are 100 by 12 at the top: one 5 pixels from the left edge, the other 5
  // pixels from the right edge of the 1050-wide scene.
  const QRect right(945, 5, 100, 12);
  QImage scene = table.View.ComposeScene();
  EXPECT_GT(CountNear(scene, left, scene::white, 10), 10);
  EXPECT_EQ(CountNear(scene, right, scene::white, 10), 0);
  table.View.setLayoutDirection(Qt::RightToLeft);
  scene = table.View.ComposeScene();
  EXPECT_EQ(CountNear(scene, left, scene::white, 10), 0);
  EXPECT_GT(CountNear(scene, right, scene::white, 10), 10);
}

TEST(Scene, TheStartPageHighlightsTheItemUnderThePointer) {
  Table table(tpStandard);
  // Item 1's rectangle holds no red until the pointer is over it, then more than 50 red pixels.
  const QRect load = table.View.TextItem(1).Rect;
  EXPECT_EQ(CountNear(table.View.ComposeScene(), load, scene::red, 30), 0);
  table.View.SetSelectMouseText(1);
  EXPECT_GT(CountNear(table.View.ComposeScene(), load, scene::red, 30), 50);
}

}  // namespace
}  // namespace zelvar::test
