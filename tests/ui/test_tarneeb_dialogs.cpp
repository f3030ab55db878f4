/*
 * Tests three Tarneeb dialogs through clicks, keys and pixel reads. The bid list is built from
 * FillNumbers for the 41 and 63 variants, the trump chooser offers the four suits, and the rules
 * chooser switches between Classic and Professional. Each section checks the captions and
 * right-to-left layout for each language, how a choice is made and confirmed with mouse or keys,
 * and what each dialog answers when closed without a choice. Host tests open each dialog modally
 * through TQtHost on a parent window and act on it through the local RunModal wrapper. The wrapper
 * also checks that the dialog showed once and left nothing behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/uAcgConst.h"
#include "dialogs/uIndexPlay.h"
#include "dialogs/uSelectKindCard.h"
#include "dialogs/uSelectTricks.h"
#include "dialogs/uTarneeb41Rules.h"
#include "shell/uLagDialogs.h"
#include "shell/uQtHost.h"
#include "view/uAcgMatrixGround.h"
#include "view/uAcgSceneMetrics.h"

#include "support/ModalDriver.h"

namespace zelvar {
namespace {

// The dialogs show whatever caption they are given, so this Arabic caption serves only where a
// test needs Arabic text on screen.
const QString ArabicCaption = QStringLiteral("اختيار ضمان اللعب");

// Runs a call that opens a modal dialog of type D, acts on the dialog once it is up, and
// checks it sat on the window and was destroyed afterwards.
template <typename D>
void RunModal(QWidget& window, const std::function<void()>& call,
              const std::function<void(D*)>& act) {
  // test::RunModal counts how often a dialog of type D came up while call ran. The lambda passed
  // to it checks the dialog's parent before acting on it.
  const int shows = test::RunModal<D>(call, [&](D* active) {
    EXPECT_EQ(active->parentWidget(), &window);
    act(active);
  });
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
}

// --- Bid dialog -------------------------------------------------------------------------------

// The bid dialog's texts as the shell's host gives them.
TIndexPlayTexts BidTexts(const QString& caption, bool arabic) {
  // The caption passes through untouched. Only the pass button's word is looked up in TLag for the
  // chosen language.
  return {caption, TLag::TextIn(LagPass, arabic ? LanguageArabic : LanguageEnglish)};
}

std::vector<TNumberIndexPlay> Entries(int from, int to, const std::vector<int>& points) {
  std::vector<TNumberIndexPlay> entries;
  // Pairs each bid from..to inclusive with points[bid - from], so points must hold to - from + 1
  // values. For example, Entries(2, 13, lowScore) pairs bid 2 with 2 and bid 13 with 39.
  for (int bid = from; bid <= to; ++bid) entries.push_back({bid, points[bid - from]});
  return entries;
}

TEST(IndexPlay, FillNumbersOffersTheBidsTheReferenceAllows) {
  const std::vector<int> lowScore = {2, 3, 4, 10, 12, 14, 16, 27, 30, 33, 36, 39};
  struct Case {
    bool is63;
    int reference;
    std::vector<TNumberIndexPlay> numbers;
  };
  // In the 41 variant, a reference below 30, even a negative one, offers bids 2 to 13 with the
  // raised worths in lowScore. From 30 the list starts at 3, and from 40 at 4, with each bid worth
  // its face. In 63, bids start at 7, or one above a reference of 7 or more, and bid 13 is worth
  // 26. A reference of 13 leaves the list empty.
  const Case cases[] = {
      {false, 0, Entries(2, 13, lowScore)},
      {false, -12, Entries(2, 13, lowScore)},
      {false, 29, Entries(2, 13, lowScore)},
      {false, 30, Entries(3, 13, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      {false, 35, Entries(3, 13, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      {false, 40, Entries(4, 13, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      {true, 0, Entries(7, 13, {7, 8, 9, 10, 11, 12, 26})},
      {true, 7, Entries(8, 13, {8, 9, 10, 11, 12, 26})},
      {true, 12, Entries(13, 13, {26})},
      {true, 13, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.is63 ? "63" : "41") << " at " << c.reference);
    EXPECT_EQ(FillNumbers(c.is63, c.reference), c.numbers);
  }
}

TEST(IndexPlay, SecondNumberShowsOnlyAWorthAboveTheFace) {
  struct Case {
    bool is63;
    int reference;
    int bid;
    int second;  // 0: nothing drawn
  };
  // SecondNumber gives the worth only when it exceeds the bid's face. Bid 5 at reference 0 is
  // worth 10, so it shows 10, while bid 4 is worth 4 and shows 0. From reference 30 every worth
  // equals its face, so nothing shows. In 63, only bid 13, worth 26, shows a second number.
  const Case cases[] = {
      {false, 0, 4, 0},  {false, 0, 5, 10},  {false, 29, 9, 27}, {false, 29, 13, 39},
      {false, 30, 5, 0}, {false, 40, 13, 0}, {true, 0, 12, 0},   {true, 0, 13, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.is63 ? "63" : "41") << " at " << c.reference << ", bid " << c.bid);
    const auto numbers = FillNumbers(c.is63, c.reference);
    const auto entry = std::find_if(numbers.begin(), numbers.end(),
                                    [&](const TNumberIndexPlay& e) { return e.Number == c.bid; });
    // Every bid in these cases is one the reference offers; a missing bid stops the case here
    // rather than reading past the end.
    ASSERT_NE(entry, numbers.end());
    EXPECT_EQ(SecondNumber(*entry), c.second);
  }
}

// Scans columns fromX to toX and rows y0 to y1, both ends exclusive. It reports true as soon as
// any pixel is darker than mid grey.
bool HasInk(const QImage& image, int fromX, int toX, int y0, int y1) {
  for (int x = fromX; x < toX; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

TEST(IndexPlay, LinesAreColouredByBidWithTheWorthAtTheFarEnd) {
  // Greens for small bids, blues in the middle, pinks for big ones.
  const std::map<int, QRgb> colours = {{2, 0xf0fff1}, {4, 0xceffd0}, {5, 0xeceaff},
                                       {8, 0xc6bfff}, {9, 0xffeaf3}, {13, 0xffb7d6}};
  struct Case {
    bool is63;
    int reference;
    bool arabic;
  };
  const Case cases[] = {{false, 0, false}, {false, 0, true}, {false, 35, false}, {true, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.is63 ? "63" : "41") << " at " << c.reference << (c.arabic ? " arabic" : ""));
    const bool arabic = c.arabic;
    TfrmIndexPlay dialog(
        c.is63, c.reference,
        BidTexts(arabic ? ArabicCaption : QString("Choose the game to ensure"), arabic), arabic);
    dialog.show();
    QListWidget* list = dialog.NumberList();
    // The list is exactly as tall as its lines, so every line is visible without scrolling.
    EXPECT_EQ(list->height(), list->count() * TfrmIndexPlay::ItemHeight);
    const QImage image = list->grab().toImage();
    const int width = image.width();
    for (int row = 0; row < list->count(); ++row) {
      const int bid = dialog.Numbers()[row].Number;
      SCOPED_TRACE(bid);
      const QRect line = list->visualItemRect(list->item(row));
      EXPECT_EQ(line.height(), TfrmIndexPlay::ItemHeight);
      if (colours.count(bid)) {
        // The alpha byte is masked off before the middle pixel of the line is compared with the
        // expected colour.
        EXPECT_EQ(image.pixel(width / 2, line.center().y()) & 0xffffff, colours.at(bid));
      }
      // The bid on the reading side, its worth at the other end.
      const int y0 = line.top() + 2, y1 = line.bottom() - 2;
      // Ink is searched in a 56-pixel strip near each edge, inset by 4 pixels from the list's
      // sides.
      const bool inkLeft = HasInk(image, 4, 60, y0, y1);
      const bool inkRight = HasInk(image, width - 60, width - 4, y0, y1);
      const bool hasSecond = SecondNumber(dialog.Numbers()[row]) != 0;
      // The worth's side carries ink exactly when the line has a second number, while the reading
      // side always carries the bid.
      EXPECT_EQ(arabic ? inkLeft : inkRight, hasSecond);
      EXPECT_TRUE(arabic ? inkRight : inkLeft);
    }
  }
}

TEST(IndexPlay, PreselectedAnswerPassAndReadingOrderByVariantAndLanguage) {
  struct Case {
    bool is63;
    int reference;
    QString caption;
    int preselected;
    bool arabic;
  };
  // The 41 variant preselects the lowest bid offered (2 below reference 30, 3 from 30, 4 from 40).
  // The 63 variant preselects -1, which is a pass. Answer equals the preselected value before any
  // input.
  const Case cases[] = {
      {false, 0, "Choose the game to ensure", 2, false},
      {false, 35, "Choose the game to ensure", 3, false},
      {false, 40, ArabicCaption, 4, true},
      {true, 8, "Choose the game to ensure", -1, false},
      {true, 0, ArabicCaption, -1, true},
      {true, 13, "Choose the game to ensure", -1, false},
      // The language comes from the program, whatever words the caption holds.
      {false, 0, "Choose the game to ensure", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString() + (c.is63 ? " 63 at " : " 41 at ") +
                 std::to_string(c.reference));
    TfrmIndexPlay dialog(c.is63, c.reference, BidTexts(c.caption, c.arabic), c.arabic);
    dialog.show();
    EXPECT_EQ(dialog.Preselected(), c.preselected);
    EXPECT_EQ(dialog.Answer(), c.preselected);
    EXPECT_EQ(dialog.SelectNumberLabel()->text(), c.caption);
    EXPECT_EQ(dialog.IsArabic(), c.arabic);
    EXPECT_EQ(dialog.layoutDirection(), c.arabic ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(dialog.PassButton()->text(), c.arabic ? QStringLiteral("تمرير") : "Pass");
    // The pass panel appears only in 63, and the list hides once no bid is left, as in 63 at
    // reference 13.
    EXPECT_EQ(dialog.PassPanel()->isVisible(), c.is63);
    EXPECT_EQ(dialog.NumberList()->isVisible(), !dialog.Numbers().empty());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    if (c.is63) {
      // Pass sits at the far end of the panel from where reading starts.
      const int passCentre =
          dialog.PassButton()->mapTo(&dialog, QPoint()).x() + dialog.PassButton()->width() / 2;
      EXPECT_EQ(passCentre > dialog.width() / 2, !c.arabic);
    }
  }
}

QPoint LineCentre(TfrmIndexPlay* dialog, int bid) {
  QListWidget* list = dialog->NumberList();
  // Lines are found by their exact text. If none is found, the origin is returned so that the
  // following click still runs while the expectation above reports the miss.
  const QList<QListWidgetItem*> items = list->findItems(QString::number(bid), Qt::MatchExactly);
  EXPECT_EQ(items.size(), 1);
  return items.isEmpty() ? QPoint() : list->visualItemRect(items.front()).center();
}

void ClickBid(TfrmIndexPlay* dialog, int bid) {
  // List lines are not widgets, so the click goes to the viewport at the line's centre.
  QTest::mouseClick(dialog->NumberList()->viewport(), Qt::LeftButton, {}, LineCentre(dialog, bid));
}

// As the mouse does it: a click, then the second press that makes it a double click.
void DoubleClickBid(TfrmIndexPlay* dialog, int bid) {
  ClickBid(dialog, bid);
  QTest::mouseDClick(dialog->NumberList()->viewport(), Qt::LeftButton, {}, LineCentre(dialog, bid));
}

// A click chooses; Enter or a double click answers the chosen bid, whatever the keys or the hint
// chose before.
TEST(IndexPlay, AClickChoosesEnterOrADoubleClickAnswersAnyOtherCloseThePreselectedValue) {
  struct Case {
    const char* name;
    bool is63;
    std::function<void(TfrmIndexPlay*)> act;
    int answer;
  };
  // At reference 7 the 41 list starts at 2, so Escape or a plain close answers that preselected 2,
  // even after a click on 11. The hint picks 2, but a later click on 3 wins. In 63 the list starts
  // at 8, so ChooseNumber(7) is refused, the dialog stays open, and closing answers the
  // preselected pass.
  const Case cases[] = {
      {"41 double click", false, [](TfrmIndexPlay* d) { DoubleClickBid(d, 9); }, 9},
      {"41 escape", false, [](TfrmIndexPlay* d) { QTest::keyClick(d, Qt::Key_Escape); }, 2},
      {"41 click then enter", false,
       [](TfrmIndexPlay* d) {
         ClickBid(d, 11);
         EXPECT_TRUE(d->isVisible());
         QTest::keyClick(d, Qt::Key_Return);
       },
       11},
      {"41 hint, then a click, then enter", false,
       [](TfrmIndexPlay* d) {
         d->Hint = [] { return 2; };
         QTest::keyClick(d, Qt::Key_H);
         ClickBid(d, 3);
         QTest::keyClick(d, Qt::Key_Return);
       },
       3},
      {"41 click then close", false,
       [](TfrmIndexPlay* d) {
         ClickBid(d, 11);
         EXPECT_TRUE(d->isVisible());
         d->close();
       },
       2},
      {"63 double click", true, [](TfrmIndexPlay* d) { DoubleClickBid(d, 13); }, 13},
      {"63 pass", true, [](TfrmIndexPlay* d) { d->PassButton()->click(); }, -1},
      {"63 return", true, [](TfrmIndexPlay* d) { QTest::keyClick(d, Qt::Key_Return); }, -1},
      {"63 a bid not offered", true,
       [](TfrmIndexPlay* d) {
         d->ChooseNumber(7);
         EXPECT_TRUE(d->isVisible());
         d->close();
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfrmIndexPlay dialog(c.is63, 7, BidTexts("Choose the game to ensure", false), false);
    dialog.show();
    c.act(&dialog);
    // Every case must close the dialog itself; a case that leaves it open fails here.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Answer(), c.answer);
  }
}

// The chosen line is darker and ringed in red, so that it is never taken for the hovered one.
TEST(IndexPlay, TheChosenLineIsRingedInRed) {
  TfrmIndexPlay dialog(false, 0, BidTexts("Choose the game to ensure", false), false);
  dialog.show();
  ClickBid(&dialog, 5);
  const QImage lines = dialog.NumberList()->viewport()->grab().toImage();
  const auto edgeOf = [&](int bid) {
    const QPoint centre = LineCentre(&dialog, bid);
    // The grab is measured in device pixels, so the logical point is scaled by the image's ratio
    // before the pixel is read.
    const qreal ratio = lines.devicePixelRatio();
    return lines.pixelColor(QPoint(3, centre.y()) * ratio);
  };
  EXPECT_GT(edgeOf(5).red(), 150);
  EXPECT_LT(edgeOf(5).green(), 80);
  // A line that is not chosen keeps its plain bid colour out to the edge.
  EXPECT_EQ(edgeOf(6), BidColour(6));
}

// A bid is made with the keys alone: the arrows ring a line, Enter or Space bids it; with no
// line rung, Enter answers as the dialog's default does.
TEST(IndexPlay, ArrowsRingALineAndEnterOrSpaceBidsIt) {
  struct Case {
    const char* name;
    bool is63;
    int reference;
    std::vector<Qt::Key> keys;
    int answer;
  };
  // The first Down rings the first line, so at reference 0 three Downs and an Up ring bid 3. At
  // reference 30, Up at the top stays on 3. In 63 at reference 8, lines start at 9, so two Downs
  // ring 10. At 11 the lines are 12 and 13, and Down stops at 13. The keypad's Enter bids like
  // Return.
  const Case cases[] = {
      {"41 down twice and up",
       false,
       0,
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
       3},
      {"41 up at the top stays", false, 30, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Space}, 3},
      {"63 space on a line", true, 8, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}, 10},
      {"63 enter with no line passes", true, 8, {Qt::Key_Return}, TfrmIndexPlay::Pass},
      {"63 down past the last line",
       true,
       11,
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter},
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfrmIndexPlay dialog(c.is63, c.reference, BidTexts("Choose the game to ensure", false), false);
    dialog.show();
    for (const Qt::Key key : c.keys) {
      // Focus is looked up again for each key, because ringing a line may move it.
      QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Answer(), c.answer);
  }
}

// Over a table the bid dialog stands clear of South's name and hand, so the person reads the
// cards while bidding.
TEST(IndexPlay, StandsClearOfSouthsHand) {
  QWidget window;
  TAcgMatrixGround table(&window);
  // The table is laid out at the scene's full size, so its seat positions match scene's
  // coordinates.
  table.setGeometry(0, 0, scene::Width, scene::Height);
  window.resize(scene::Width, scene::Height);
  window.show();
  TQtHost host(&window);
  RunModal<TfrmIndexPlay>(
      window,
      [&] {
        test::AwaitAnswer([&](TAcgAnswer a) {
          host.ShowIndexPlay(false, 0, "Choose the game to ensure", false, a);
        });
      },
      [&](TfrmIndexPlay* d) {
        // The top of South's name, taken in global coordinates to match the dialog's frame
        // geometry.
        const int southTop =
            table.mapToGlobal(QPoint(0, scene::seatLabels[scene::plBottom].Name.Y)).y();
        EXPECT_LE(d->frameGeometry().bottom(), southTop);
        EXPECT_GE(d->frameGeometry().top(), table.mapToGlobal(QPoint(0, 0)).y());
        DoubleClickBid(d, 5);
      });
}

// A network player's open questions close when the master starts afresh; each still answers,
// so that nothing waits on it.
TEST(IndexPlay, ARemoteRestartClosesTheOpenQuestions) {
  QWidget window;
  window.show();
  TQtHost host(&window);
  int answers = 0;
  // Both questions are opened without waiting. Then CloseRemoteDialogs must answer each one: the
  // bid with any value, and the suit chooser with 0.
  host.ShowIndexPlay(false, 0, "Choose the game to ensure", false, [&](int) { ++answers; });
  // A suit answer of 0 adds 1 and any other adds 100, so a total of 2 proves that the chooser
  // answered nothing chosen.
  host.ShowSelectKindCard({}, [&](int suit) { answers += suit == 0 ? 1 : 100; });
  ASSERT_EQ(window.findChildren<QDialog*>().size(), 2);
  host.CloseRemoteDialogs();
  EXPECT_EQ(answers, 2);
  // The closed dialogs are only removed once their posted deferred deletions run, so those are
  // flushed before counting children.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
}

TEST(IndexPlay, HostShowsTheDialogOnTheWindowOnceAndDestroysIt) {
  QWidget window;
  window.show();
  TQtHost host(&window);
  TLag lag;
  lag.SelectLanguage(LanguageArabic);
  host.Texts = [&](TAcgText id) { return lag.GameText(id); };
  int answer = 0;
  RunModal<TfrmIndexPlay>(
      window,
      [&] {
        answer = test::AwaitAnswer([&](TAcgAnswer a) {
          host.ShowIndexPlay(false, 31, "Choose the game to ensure", false, a);
        });
      },
      [](TfrmIndexPlay* d) { DoubleClickBid(d, 6); });
  EXPECT_EQ(answer, 6);
  RunModal<TfrmIndexPlay>(
      window,
      [&] {
        answer = test::AwaitAnswer([&](TAcgAnswer a) {
          host.ShowIndexPlay(false, 31, "Choose the game to ensure", false, a);
        });
      },
      [](TfrmIndexPlay* d) { QTest::keyClick(d, Qt::Key_Escape); });
  // At reference 31 the list starts at 3, so Escape answers that preselected bid.
  EXPECT_EQ(answer, 3);
  RunModal<TfrmIndexPlay>(
      window,
      [&] {
        answer = test::AwaitAnswer([&](TAcgAnswer a) {
          host.ShowIndexPlay(true, 9, ArabicCaption.toStdString(), true, a);
        });
      },
      [](TfrmIndexPlay* d) {
        EXPECT_TRUE(d->IsArabic());
        EXPECT_EQ(d->PassButton()->text(), QStringLiteral("تمرير"));
        d->PassButton()->click();
      });
  // Pass in the 63 variant answers -1.
  EXPECT_EQ(answer, -1);
}

// --- Trump dialog -----------------------------------------------------------------------------

constexpr int Suits[] = {SuitClub, SuitDiamond, SuitSpade, SuitHeart};

TAcgSuitChoice SuitChoice(bool arabic = false) {
  TAcgSuitChoice choice;
  // Labels is indexed by suit code, as Tile and the label checks expect.
  choice.Labels = {"", "Club", "Diamonds", "Spades", "Hearts"};
  choice.Arabic = arabic;
  return choice;
}

// Every suit tile always shows a frame. This collects the suits framed in SelectedFrame and
// requires each of the others to be framed in OtherFrame.
std::vector<int> BlueFrames(const TfrmSelectKindCard& dialog) {
  std::vector<int> suits;
  for (int suit : Suits) {
    const TAcgKingdomTile* tile = dialog.Tile(suit);
    EXPECT_TRUE(tile->FrameShown());
    if (tile->FrameColour().rgba() == TfrmSelectKindCard::SelectedFrame) {
      suits.push_back(suit);
    } else {
      EXPECT_EQ(tile->FrameColour().rgba(), TfrmSelectKindCard::OtherFrame);
    }
  }
  return suits;
}

TEST(SelectKindCard, ShowsTheFourSuitsNamedAndUnmarked) {
  const TAcgSuitChoice choice = SuitChoice();
  TfrmSelectKindCard dialog(choice);
  dialog.show();
  for (int suit : Suits) {
    SCOPED_TRACE(suit);
    const TAcgKingdomTile* tile = dialog.Tile(suit);
    EXPECT_EQ(tile->Code(), suit);
    EXPECT_EQ(tile->Label()->text().toStdString(), choice.Labels[suit]);
    // Each suit picture is 128 by 128, and at start no suit is selected.
    EXPECT_EQ(tile->Image()->pixmap().size(), QSize(128, 128));
  }
  EXPECT_EQ(BlueFrames(dialog), std::vector<int>{});
  EXPECT_EQ(dialog.SelectedSuit(), 0);
  EXPECT_EQ(dialog.Tile(0), nullptr);
  EXPECT_EQ(dialog.Tile(5), nullptr);
  // Red and black take turns: Club, Diamond, Heart, Spade from the reading side.
  EXPECT_LT(dialog.Tile(SuitDiamond)->x(), dialog.Tile(SuitHeart)->x());
  EXPECT_LT(dialog.Tile(SuitHeart)->x(), dialog.Tile(SuitSpade)->x());
}

TEST(SelectKindCard, ClickSelectsAndMarksOnlyThatSuit) {
  TfrmSelectKindCard dialog(SuitChoice());
  dialog.show();
  struct Step {
    int suit;
    bool onName;  // the click lands on the name under the picture instead
  };
  const Step steps[] = {{SuitHeart, false}, {SuitClub, false}, {SuitSpade, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.suit);
    const TAcgKingdomTile* tile = dialog.Tile(step.suit);
    QTest::mouseClick(step.onName ? tile->Label() : tile->Image(), Qt::LeftButton);
    // Each click moves the selection, and a click on the name selects just like one on the
    // picture.
    EXPECT_EQ(dialog.SelectedSuit(), step.suit);
    EXPECT_EQ(BlueFrames(dialog), std::vector<int>{step.suit});
    EXPECT_TRUE(dialog.isVisible());
  }
}

TEST(SelectKindCard, OkClosesOnlyOnceASuitIsSelected) {
  TfrmSelectKindCard dialog(SuitChoice());
  dialog.show();
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  // Neither OK nor Return closes the dialog until a suit is selected.
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());

  QTest::mouseClick(dialog.Tile(SuitDiamond)->Image(), Qt::LeftButton);
  dialog.OkButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.SelectedSuit(), SuitDiamond);
}

TEST(SelectKindCard, DoubleClickConfirmsTheSuit) {
  for (const int suit : Suits) {
    SCOPED_TRACE(suit);
    TfrmSelectKindCard dialog(SuitChoice());
    dialog.show();
    // A suit picked before does not stand in the way of another one double-clicked.
    QTest::mouseClick(dialog.Tile(suit == SuitClub ? SuitHeart : SuitClub)->Image(),
                      Qt::LeftButton);
    QTest::mouseDClick(dialog.Tile(suit)->Image(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedSuit(), suit);
  }
}

TEST(SelectKindCard, ArabicCaptionsAndRightToLeft) {
  for (const bool arabic : {false, true}) {
    SCOPED_TRACE(arabic);
    TfrmSelectKindCard dialog(SuitChoice(arabic));
    dialog.show();
    EXPECT_EQ(dialog.layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(dialog.OkButton()->text(), arabic ? QStringLiteral("موافق") : "Ok");
    EXPECT_EQ(dialog.SelectLabel()->text(),
              arabic ? QStringLiteral("اختيار نوع اللعبة") : "Game selection");
    // The Club tile comes first from the reading side, so it sits right of Spade only in Arabic.
    EXPECT_EQ(dialog.Tile(SuitClub)->x() > dialog.Tile(SuitSpade)->x(), arabic);
  }
}

// Rows of a button's caption that carry ink, inside its border.
int InkRows(QPushButton* button) {
  const QImage image = button->grab().toImage();
  int rows = 0;
  // A 3-pixel band at each side is skipped to keep the button's border out of the count. A row
  // counts once any pixel in it is darker than the threshold.
  for (int y = 3; y < image.height() - 3; ++y) {
    bool ink = false;
    for (int x = 3; x < image.width() - 3 && !ink; ++x) ink = qGray(image.pixel(x, y)) < 110;
    rows += ink;
  }
  return rows;
}

// The Arabic captions of the choosers' buttons read as large as the English ones: an Arabic
// face of the Latin one's size, and nothing clipped below the line.
TEST(SelectKindCard, ArabicButtonCaptionsAreNotSmallerThanEnglishOnes) {
  TfrmSelectKindCard english(SuitChoice(false)), arabic(SuitChoice(true));
  english.show();
  arabic.show();
  // "Ok" in Arabic reaches above and below the line, unlike the pass's word.
  TfrmIndexPlay bid(true, 8, {ArabicCaption, arabic.OkButton()->text()}, true);
  bid.show();
  // The English OK caption sets the baseline; without any ink it would prove nothing, hence the
  // assert.
  const int latin = InkRows(english.OkButton());
  ASSERT_GT(latin, 0);
  EXPECT_GE(InkRows(arabic.OkButton()), latin);
  EXPECT_GE(InkRows(bid.PassButton()), latin);
}

// The trump is chosen with the keys alone, and each tile carries its suit's name.
TEST(SelectKindCard, ArrowsPickASuitAndSpaceConfirmsIt) {
  TfrmSelectKindCard dialog(SuitChoice());
  dialog.show();
  QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  // With nothing selected, the first Right selects Club and the second selects Diamond.
  QTest::keyClick(focus, Qt::Key_Right);
  EXPECT_EQ(dialog.SelectedSuit(), SuitClub);
  QTest::keyClick(focus, Qt::Key_Right);
  EXPECT_EQ(dialog.SelectedSuit(), SuitDiamond);
  EXPECT_TRUE(dialog.isVisible());
  // Space confirms the selected suit and accepts the dialog.
  QTest::keyClick(focus, Qt::Key_Space);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.SelectedSuit(), SuitDiamond);
  EXPECT_EQ(dialog.Tile(SuitSpade)->accessibleName(), "Spades");
}

TEST(SelectKindCard, HostAnswersTheSuitOrNothingWhenClosedWithout) {
  QWidget window;
  window.show();
  TQtHost host(&window);
  int suit = -1;
  RunModal<TfrmSelectKindCard>(
      window,
      [&] {
        suit = test::AwaitAnswer([&](TAcgAnswer a) { host.ShowSelectKindCard(SuitChoice(), a); });
      },
      [](TfrmSelectKindCard* d) {
        QTest::mouseDClick(d->Tile(SuitSpade)->Image(), Qt::LeftButton);
      });
  EXPECT_EQ(suit, SuitSpade);
  RunModal<TfrmSelectKindCard>(
      window,
      [&] {
        suit = test::AwaitAnswer([&](TAcgAnswer a) { host.ShowSelectKindCard(SuitChoice(), a); });
      },
      [](TfrmSelectKindCard* d) {
        // A suit selected but not confirmed does not count: Escape still answers 0.
        d->SelectSuit(SuitHeart);
        QTest::keyClick(d, Qt::Key_Escape);
      });
  EXPECT_EQ(suit, 0);
}

// --- Rules dialog -----------------------------------------------------------------------------

// The rules dialog's texts as the shell gives them in that language.
TTarneeb41RulesTexts RulesTexts(bool arabic) {
  TLag lag;
  lag.SelectLanguage(arabic ? LanguageArabic : LanguageEnglish);
  // The texts come from Tarneeb41RulesTexts for a TLag set to that language, which is how the
  // shell builds them.
  return Tarneeb41RulesTexts(lag);
}

TEST(Tarneeb41Rules, DescriptionsInEnglishAndArabic) {
  struct Case {
    int mode;
    bool arabic;
    QString text;
  };
  const Case cases[] = {
      {RulesClassic, false, "Total security more or equal to 11"},
      {RulesProfessional, false,
       "Total security more or equal to 11\nMust be one of five or more security"},
      {RulesClassic, true, QStringLiteral("مجموع الضمان اكثر او يساوي 11")},
      {RulesProfessional, true,
       QStringLiteral("مجموع الضمان اكثر او يساوي 11\nيجب ان يكون احد الضمان خمسة او اكثر")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << (c.arabic ? " arabic" : " english"));
    TfrmTarneeb41Rules dialog(c.mode, RulesTexts(c.arabic), c.arabic);
    // The starting mode's radio button is checked, and the rule description matches that mode.
    EXPECT_TRUE(dialog.ModeButton(c.mode)->isChecked());
    EXPECT_EQ(dialog.DescriptionRulesLabel()->text(), c.text);
  }
}

TEST(Tarneeb41Rules, CaptionsAndReadingOrderFollowTheLanguage) {
  struct Case {
    bool arabic;
    QString caption, mode, classic, professional, description, ok, cancel;
  };
  const Case cases[] = {
      {false, "Tarneeb 41 Rules", "Mode", "Classic", "Professional", "Description", "Ok", "Cancel"},
      {true, QStringLiteral("قوانين طرنيب 41"), QStringLiteral("نمط"), QStringLiteral("تقليدي"),
       QStringLiteral("احترافي"), QStringLiteral("وصف"), QStringLiteral("موافق"),
       QStringLiteral("إلغاء الأمر")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arabic);
    TfrmTarneeb41Rules dialog(RulesClassic, RulesTexts(c.arabic), c.arabic);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    EXPECT_EQ(dialog.findChild<QGroupBox*>("ModeGroup")->title(), c.mode);
    EXPECT_EQ(dialog.ModeButton(RulesClassic)->text(), c.classic);
    EXPECT_EQ(dialog.ModeButton(RulesProfessional)->text(), c.professional);
    EXPECT_EQ(dialog.DescriptionLabel()->text(), c.description);
    EXPECT_EQ(dialog.OkButton()->text(), c.ok);
    EXPECT_EQ(dialog.CancelButton()->text(), c.cancel);
    EXPECT_EQ(dialog.layoutDirection(), c.arabic ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

TEST(Tarneeb41Rules, OkAnswersTheChosenModeAndCancelNothing) {
  struct Case {
    const char* name;
    int start;
    int click;  // the mode clicked, -1 for none
    bool ok;
    std::optional<int> chosen;
  };
  // Cancel answers nothing, even after the mode was changed. A starting mode of 7 shows and
  // answers Classic.
  const Case cases[] = {
      {"keep classic", RulesClassic, -1, true, RulesClassic},
      {"to professional", RulesClassic, RulesProfessional, true, RulesProfessional},
      {"to classic", RulesProfessional, RulesClassic, true, RulesClassic},
      {"cancel a change", RulesClassic, RulesProfessional, false, std::nullopt},
      // A mode this program never stores reads as Classic.
      {"unknown mode", 7, -1, true, RulesClassic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TTarneeb41RulesTexts texts = RulesTexts(false);
    TfrmTarneeb41Rules dialog(c.start, texts, false);
    dialog.show();
    if (c.click >= 0) {
      QTest::mouseClick(dialog.ModeButton(c.click), Qt::LeftButton);
      EXPECT_EQ(dialog.Mode(), c.click);
      EXPECT_EQ(dialog.DescriptionRulesLabel()->text(),
                c.click == RulesProfessional ? texts.ProfessionalRule : texts.ClassicRule);
    }
    // No mode is chosen until the dialog closes through OK.
    EXPECT_EQ(dialog.ChosenMode(), std::nullopt);
    (c.ok ? dialog.OkButton() : dialog.CancelButton())->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.ChosenMode(), c.chosen);
  }
}

TEST(Tarneeb41Rules, ShownModallyItAnswersOnOkAndNothingOnEscape) {
  QWidget window;
  window.show();
  std::optional<int> chosen;
  RunModal<TfrmTarneeb41Rules>(
      window,
      [&] {
        chosen = ShowTarneeb41RulesDialog(RulesProfessional, RulesTexts(true), true, &window);
      },
      [](TfrmTarneeb41Rules* d) { QTest::keyClick(d, Qt::Key_Return); });
  EXPECT_EQ(chosen, RulesProfessional);
  RunModal<TfrmTarneeb41Rules>(
      window,
      [&] { chosen = ShowTarneeb41RulesDialog(RulesClassic, RulesTexts(false), false, &window); },
      [](TfrmTarneeb41Rules* d) {
        d->ModeButton(RulesProfessional)->click();
        // Escape answers nothing, even after Professional was clicked.
        QTest::keyClick(d, Qt::Key_Escape);
      });
  EXPECT_EQ(chosen, std::nullopt);
}

}  // namespace
}  // namespace zelvar
