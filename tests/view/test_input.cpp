// Hit tests and clicks: only the local player's cards, the PASS text, the advert box and the
// start-page items answer, and only when the button comes up where it went down.
#include <gtest/gtest.h>

#include <QTest>

#include "ViewFixtures.h"

namespace zelvar::test {
namespace {

void Click(QWidget& widget, QPoint press, QPoint release) {
  QTest::mousePress(&widget, Qt::LeftButton, {}, press);
  QTest::mouseRelease(&widget, Qt::LeftButton, {}, release);
}

TEST(HitTest, OverOverlappingCardsTheTopOneWins) {
  Table table;
  table.Deal();
  const std::vector<int> hand = table.HandOf(scSouth);
  const QRect lower = table.BoundsOf(hand[4]);
  const QRect upper = table.BoundsOf(hand[5]);
  ASSERT_TRUE(lower.intersects(upper));

  EXPECT_EQ(table.View.CardAt(upper.left() + 10, upper.top() + 10), hand[5]);
  EXPECT_EQ(table.View.CardAt(lower.left() + 10, lower.top() + 10), hand[4]);
  // The edges count: the last card's right and bottom edge.
  const TAcgRect& last = table.View.Card(hand.back()).Bounds;
  EXPECT_EQ(table.View.CardAt(last.Right, last.Bottom), hand.back());
  EXPECT_EQ(table.View.CardAt(last.Right + 1, last.Bottom), -1);
}

TEST(HitTest, OtherHandsCentreCardsAndTheLastTrickAreNeverHit) {
  Table table;
  DealByHolders(table.Manager.Cards, DealtHolders);
  constexpr int played = 3;  // South's lowest card
  table.Manager.Cards[played].State = scCenterSouth;
  table.Manager.Cards[played].TrickOrder = 1;
  table.Manager.Cards[12].State = scLast;  // another of South's, in the last trick
  table.Manager.Cards[12].TrickOrder = 2;
  table.Manager.LevelDraw = ldPlay;
  table.Manager.RefreshTable(true);

  const int eastCard = table.HandOf(scEast).front();
  for (const int index : {eastCard, played, 12}) {
    const QPoint at = table.CentreOf(index);
    EXPECT_EQ(table.View.CardAt(at.x(), at.y()), -1) << "card " << index;
  }
}

TEST(HitTest, DuringTheCutOnlyTheLocalCutterPicks) {
  for (const TAcgSeat cutter : {scSouth, scEast}) {
    Table table;
    DealByHolders(table.Manager.Cards, DealtHolders);
    for (int i = 1; i <= CardsInDeck; ++i) table.Manager.Cards[i].State = cutter;
    table.Manager.LevelDraw = ldCut;
    table.Manager.RefreshTable(true);
    // Over the middle of the fan several cards overlap; the highest lies on top.
    const QPoint at = table.CentreOf(26);
    EXPECT_EQ(table.View.CardAt(at.x(), at.y()), cutter == scSouth ? 28 : -1);
  }
}

TEST(Clicks, StartPageItemsCountOnlyWhereTheButtonWentDown) {
  Table table(tpStandard);
  table.View.show();
  std::vector<std::string> raised;
  const auto record = [&raised](const char* name) {
    return [&raised, name](QObject*) { raised.emplace_back(name); };
  };
  table.View.OnNew = record("new");
  table.View.OnLoad = record("load");
  table.View.OnOption = record("options");
  table.View.OnAbout = record("about");
  table.View.OnQuit = record("quit");
  const auto centre = [&](int item) { return table.View.TextItem(item).Rect.center(); };

  Click(table.View, centre(1), centre(2));  // LOAD pressed, released on OPTIONS
  EXPECT_TRUE(raised.empty());
  for (int item = 0; item < 5; ++item) Click(table.View, centre(item), centre(item));
  EXPECT_EQ(raised, (std::vector<std::string>{"new", "load", "options", "about", "quit"}));
}

TEST(Clicks, OwnCardPassAndAdvertRaiseTheirEvents) {
  Table table;
  table.Manager.CurrentSeat = scWest;
  table.Deal();
  table.Manager.SetStatePlay(spTrex);
  table.Manager.RefreshTable(true);  // draws the PASS text and the advert box
  table.View.show();
  std::vector<std::pair<int, int>> cards, passes;
  int adverts = 0;
  table.View.SelectCardEvent = [&](int i, TAcgStateCard s) { cards.emplace_back(i, s); };
  table.View.SelectPassEvent = [&](int i, TAcgStateCard s) { passes.emplace_back(i, s); };
  table.View.SelectAdvEvent = [&] { ++adverts; };

  const std::vector<int> hand = table.HandOf(scSouth);
  const QPoint own = table.CentreOf(hand.back());
  Click(table.View, own, own);
  Click(table.View, table.CentreOf(hand[0]) - QPoint(20, 0), own);  // pressed on another card
  Click(table.View, table.CentreOf(table.HandOf(scEast).back()),
        table.CentreOf(table.HandOf(scEast).back()));
  EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{hand.back(), scSouth}}));

  const QPoint pass(447, 460);
  Click(table.View, pass, pass);
  EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{1, scWest}}));

  const QPoint advert(900, 650);
  Click(table.View, advert, advert);
  EXPECT_EQ(adverts, 1);
}

TEST(Clicks, AStretchedTableIsComposedLargerAndReadsThePointerInSceneUnits) {
  Table table;
  table.Deal();
  table.View.show();
  table.View.resize(2 * scene::Width, 2 * scene::Height);
  std::vector<int> cards;
  table.View.SelectCardEvent = [&](int i, TAcgStateCard) { cards.push_back(i); };

  const int own = table.HandOf(scSouth).back();
  Click(table.View, table.CentreOf(own) * 2, table.CentreOf(own) * 2);
  EXPECT_EQ(cards, std::vector<int>{own});
  const QImage scene = table.View.ComposeScene();
  ASSERT_EQ(scene.size(), QSize(2 * scene::Width, 2 * scene::Height));
  const TAcgCard& card = table.View.Card(own);
  EXPECT_EQ(scene.pixelColor(table.CentreOf(own) * 2), FaceColour(card.Suit, card.Rank));
}

TEST(Hover, MovingOverOwnCardHighlightsIt) {
  Table table;
  table.Deal();
  table.View.show();
  const std::vector<int> hand = table.HandOf(scSouth);
  QTest::mouseMove(&table.View, table.CentreOf(hand.back()));
  EXPECT_EQ(table.View.SelectMouseCard(), hand.back());
  QTest::mouseMove(&table.View, table.CentreOf(table.HandOf(scEast).back()));
  EXPECT_EQ(table.View.SelectMouseCard(), -1);
}

int TableWidthMid() { return scene::Width / 2; }

// The outline belongs only to what the pointer is over now: not to a card that was played, nor
// to a start-page item once the game has begun.
TEST(Hover, APlayedCardOrALeftPageKeepsNoOutline) {
  Table table;
  table.Deal();
  table.View.show();
  const int card = table.HandOf(scSouth).back();
  QTest::mouseMove(&table.View, table.CentreOf(card));
  ASSERT_EQ(table.View.SelectMouseCard(), card);
  table.Manager.Cards[card].State = scCenterSouth;
  table.Manager.Cards[card].TrickOrder = 1;
  table.Manager.RefreshTable(true);
  EXPECT_NE(table.View.SelectMouseCard(), card);

  table.Manager.SetTypePlay(tpStandard);
  QPoint item(-1, -1);
  for (int y = 0; y < scene::Height && item.x() < 0; y += 4) {
    if (table.View.TextAt(TableWidthMid(), y) == 0) item = {TableWidthMid(), y};
  }
  QTest::mouseMove(&table.View, item);
  ASSERT_EQ(table.View.SelectMouseText(), 0);
  table.Manager.SetTypePlay(tpTrex);
  EXPECT_EQ(table.View.SelectMouseText(), -1);
}

}  // namespace
}  // namespace zelvar::test

namespace zelvar::test {
namespace {

// Without a mouse: the arrows walk South's hand with a visible outline, Enter plays the focused
// card, P passes in the Trex layout, and the start page opens its items the same way.
TEST(Keys, ArrowsFocusSouthsCardsAndEnterPlaysOne) {
  Table table;
  table.Deal();
  table.View.show();
  std::vector<int> played;
  int passes = 0;
  table.View.SelectCardEvent = [&](int i, TAcgStateCard) { played.push_back(i); };
  table.View.SelectPassEvent = [&](int, TAcgStateCard) { ++passes; };
  const std::vector<int> hand = table.HandOf(scSouth);
  QTest::keyClick(&table.View, Qt::Key_Right);
  EXPECT_EQ(table.View.SelectMouseCard(), hand.front());
  QTest::keyClick(&table.View, Qt::Key_Right);
  QTest::keyClick(&table.View, Qt::Key_Right);
  QTest::keyClick(&table.View, Qt::Key_Left);
  EXPECT_EQ(table.View.SelectMouseCard(), hand[1]);
  QTest::keyClick(&table.View, Qt::Key_End);
  EXPECT_EQ(table.View.SelectMouseCard(), hand.back());
  QTest::keyClick(&table.View, Qt::Key_Right);  // round to the first again
  EXPECT_EQ(table.View.SelectMouseCard(), hand.front());
  QTest::keyClick(&table.View, Qt::Key_Return);
  EXPECT_EQ(played, std::vector<int>{hand.front()});
  QTest::keyClick(&table.View, Qt::Key_P);
  EXPECT_EQ(passes, 0) << "a pass belongs to the Trex layout";
  table.Manager.SetStatePlay(spTrex);
  QTest::keyClick(&table.View, Qt::Key_P);
  EXPECT_EQ(passes, 1);

  table.Manager.SetTypePlay(tpStandard);
  int opened = 0;
  table.View.OnNew = [&](QObject*) { ++opened; };
  QTest::keyClick(&table.View, Qt::Key_Down);
  EXPECT_EQ(table.View.SelectMouseText(), 0);
  QTest::keyClick(&table.View, Qt::Key_Return);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace zelvar::test
