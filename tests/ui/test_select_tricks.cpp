/*
 * Drives the kingdom chooser through real clicks and keys, and reads back what each tile shows.
 * Used kingdoms stay disabled and framed in the used colour, at most one open kingdom carries the
 * selection frame, and OK, Return or a double click accept only once an open kingdom is picked.
 * Choice builds the dialog's input, while Framed and TextColour read its state back. Every test
 * builds a fresh dialog, so no pick carries over between cases. The last two tests cover deck
 * pictures loaded from a folder, with drawn faces for missing files, and the host opening the
 * chooser modally on its window through the shared ModalDriver helpers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <vector>

#include "dialogs/uSelectTricks.h"
#include "shell/uQtHost.h"
#include "trex/uAcgTricks.h"

#include "support/ModalDriver.h"

namespace zelvar {
namespace {

// The five kingdom codes in the order the tests walk them. Framed returns codes in this order, so
// every expected frame list below is written in it too.
constexpr int Kingdoms[] = {kgQueens, kgDiamonds, kgHeartKing, kgCollection, kgTrex};

// Labels is indexed by kingdom code, which lets the tile-text check compare Labels[code] directly.
// Each code in used is marked Used; all others stay open.
TAcgKingdomChoice Choice(std::initializer_list<int> used, bool arabic = false,
                         const QString& folder = QString()) {
  TAcgKingdomChoice choice;
  choice.Labels = {"", "Queens", "Diamonds", "Heart King", "Collection", "Trex"};
  for (int code : used) choice.Used[code] = true;
  choice.Arabic = arabic;
  choice.ImageFolder = folder.toStdString();
  return choice;
}

QRgb TextColour(QLabel* label) {
  // Polishing first applies the style, so the palette read next holds the colour the dialog set on
  // the label rather than a default.
  label->ensurePolished();
  return label->palette().color(label->foregroundRole()).rgb();
}

// Collects every kingdom whose tile shows a frame, whether that frame marks a used kingdom or the
// current pick.
std::vector<int> Framed(const TfrmSelectTricks& dialog) {
  std::vector<int> codes;
  for (int code : Kingdoms) {
    if (dialog.Tile(code)->FrameShown()) codes.push_back(code);
  }
  return codes;
}

TEST(SelectTricks, UsedKingdomsAreDisabledWithSilverLabelAndFrame) {
  const TAcgKingdomChoice choice = Choice({kgQueens, kgTrex});
  TfrmSelectTricks dialog(choice);
  dialog.show();
  for (int code : Kingdoms) {
    SCOPED_TRACE(code);
    // A used tile must have a disabled image, a frame and a label in UsedColour. An open tile must
    // have none of these, because each check compares against used itself.
    const bool used = choice.Used[code];
    const TAcgKingdomTile* tile = dialog.Tile(code);
    EXPECT_EQ(tile->Label()->text().toStdString(), choice.Labels[code]);
    EXPECT_EQ(tile->Image()->isEnabled(), !used);
    EXPECT_EQ(tile->FrameShown(), used);
    EXPECT_EQ(TextColour(tile->Label()) == TfrmSelectTricks::UsedColour, used);
    if (used) {
      EXPECT_EQ(tile->FrameColour().rgba(), TfrmSelectTricks::UsedColour);
    }
  }
  // Nothing is picked at start, and Tile answers null for codes outside the five kingdoms.
  EXPECT_EQ(dialog.SelectedCode(), 0);
  EXPECT_EQ(dialog.Tile(0), nullptr);
  EXPECT_EQ(dialog.Tile(6), nullptr);
}

TEST(SelectTricks, ClickFramesOnlyThePickedKingdomBesideTheUsedOnes) {
  TfrmSelectTricks dialog(Choice({kgDiamonds}));
  dialog.show();
  struct Step {
    int code;
    bool onName;  // the click lands on the name under the card instead
    int selected;
    std::vector<int> framed;
  };
  // The third step clicks the used Diamonds tile, so the pick stays on Collection and the frames
  // do not change. The fourth step clicks Queens' name rather than its card, and the pick still
  // moves.
  const Step steps[] = {
      {kgHeartKing, false, kgHeartKing, {kgDiamonds, kgHeartKing}},
      {kgCollection, false, kgCollection, {kgDiamonds, kgCollection}},
      {kgDiamonds, false, kgCollection, {kgDiamonds, kgCollection}},
      {kgQueens, true, kgQueens, {kgQueens, kgDiamonds}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    const TAcgKingdomTile* tile = dialog.Tile(step.code);
    QTest::mouseClick(step.onName ? tile->Label() : tile->Image(), Qt::LeftButton);
    EXPECT_EQ(dialog.SelectedCode(), step.selected);
    EXPECT_EQ(Framed(dialog), step.framed);
    // The picked tile's frame uses SelectedFrame, unlike the used frames checked in the first
    // test.
    EXPECT_EQ(dialog.Tile(step.selected)->FrameColour().rgba(), TfrmSelectTricks::SelectedFrame);
    EXPECT_TRUE(dialog.isVisible());
  }
}

TEST(SelectTricks, OkClosesOnlyOnceAKingdomIsPicked) {
  TfrmSelectTricks dialog(Choice({}));
  dialog.show();
  // With nothing picked, neither the OK button nor Return closes the dialog.
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());

  QTest::mouseClick(dialog.Tile(kgTrex)->Image(), Qt::LeftButton);
  // Picking alone never closes; only the OK click that follows does.
  EXPECT_TRUE(dialog.isVisible());
  dialog.OkButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.SelectedCode(), kgTrex);
}

TEST(SelectTricks, DoubleClickClosesOnAnOpenKingdomOnly) {
  struct Case {
    int picked;  // clicked first, 0 for none
    int doubleClicked;
    bool closes;
    int code;
  };
  // A double click on an open kingdom accepts it, even over an earlier pick. A double click on the
  // used Diamonds neither closes the dialog nor moves the pick, which stays at 0 or on Queens.
  const Case cases[] = {
      {0, kgQueens, true, kgQueens},
      {kgQueens, kgCollection, true, kgCollection},
      {0, kgDiamonds, false, 0},
      {kgQueens, kgDiamonds, false, kgQueens},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doubleClicked);
    // A fresh dialog per case, so each starts with no pick and only Diamonds used.
    TfrmSelectTricks dialog(Choice({kgDiamonds}));
    dialog.show();
    if (c.picked) QTest::mouseClick(dialog.Tile(c.picked)->Image(), Qt::LeftButton);
    QTest::mouseDClick(dialog.Tile(c.doubleClicked)->Image(), Qt::LeftButton);
    EXPECT_EQ(dialog.isVisible(), !c.closes);
    EXPECT_EQ(dialog.SelectedCode(), c.code);
    if (c.closes) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
  }
}

TEST(SelectTricks, ArabicCaptionsAndRightToLeft) {
  struct Case {
    bool arabic;
    QString prompt;
    QString ok;
  };
  const Case cases[] = {
      {false, "Please pick your game", "Ok"},
      {true, QStringLiteral("اختيار نوع اللعبة"), QStringLiteral("موافق")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arabic);
    TfrmSelectTricks dialog(Choice({}, c.arabic));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select Tricks");
    EXPECT_EQ(dialog.SelectLabel()->text(), c.prompt);
    EXPECT_EQ(dialog.OkButton()->text(), c.ok);
    EXPECT_EQ(dialog.layoutDirection(), c.arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // Heart King opens the row on the reading side; OK closes the form on the other.
    const bool kingOnRight = dialog.Tile(kgHeartKing)->x() > dialog.Tile(kgTrex)->x();
    EXPECT_EQ(kingOnRight, c.arabic);
    // Mapping the origin gives the button's left edge in dialog coordinates, which is then
    // compared with half the dialog's width.
    const bool okOnRight = dialog.OkButton()->mapTo(&dialog, QPoint()).x() > dialog.width() / 2;
    EXPECT_EQ(okOnRight, !c.arabic);
  }
}

// A kingdom is picked and confirmed with the keys alone: the arrows go left and right as the row
// stands on screen, from the reading side, past a used kingdom, and stop at the row's ends.
TEST(SelectTricks, ArrowsMoveThePickAsSeenAndEnterConfirmsIt) {
  struct Case {
    bool arabic;
    std::vector<Qt::Key> keys;
    std::vector<int> picks;  // the pick after each key
  };
  // Left to right, the first Right picks Heart King at the reading-side end, and the next two
  // reach Diamonds and then Collection. The third Left finds Heart King at the row's end and stays
  // there. The Arabic case repeats the same picks with mirrored keys.
  const Case cases[] = {
      {false,
       {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left},
       {kgHeartKing, kgDiamonds, kgCollection, kgDiamonds, kgHeartKing, kgHeartKing}},
      {true,
       {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
       {kgHeartKing, kgDiamonds, kgCollection, kgDiamonds, kgHeartKing, kgHeartKing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arabic);
    TfrmSelectTricks dialog(Choice({kgQueens}, c.arabic));
    dialog.show();
    // Keys go to the focused child if the dialog has one, otherwise to the dialog itself.
    QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      QTest::keyClick(focus, c.keys[i]);
      EXPECT_EQ(dialog.SelectedCode(), c.picks[i]) << "after key " << i;
      // Queens stays framed as used beside each pick.
      EXPECT_EQ(Framed(dialog), (std::vector<int>{kgQueens, c.picks[i]})) << "after key " << i;
    }
    // From Heart King, Right moves to Diamonds left to right. In Arabic, Right points toward the
    // reading-side end, so the pick stays on Heart King.
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedCode(), c.arabic ? kgHeartKing : kgDiamonds);
    // The tile's accessible name carries its label, so the row can be read without the pictures.
    EXPECT_EQ(dialog.Tile(kgTrex)->accessibleName(), "Trex");
  }
}

TEST(SelectTricks, DeckPicturesLoadWhenPresentAndMissingOnesAreDrawn) {
  QTemporaryDir deck;
  ASSERT_TRUE(deck.isValid());
  const QRgb kingInk = qRgb(230, 120, 20);
  const QRgb jackInk = qRgb(20, 130, 140);
  // The king of hearts at the picture's own size with a keyed corner; the jack of clubs smaller.
  QImage king(91, 126, QImage::Format_RGB32);
  king.fill(kingInk);
  king.setPixel(0, 0, qRgb(255, 0, 255));
  ASSERT_TRUE(king.save(deck.filePath("412.bmp"), "BMP"));
  // The jack picture is smaller than the box, so it must be scaled up to fill all of it, which the
  // checks at the middle and at (4, 4) confirm.
  QImage jack(26, 36, QImage::Format_RGB32);
  jack.fill(jackInk);
  ASSERT_TRUE(jack.save(deck.filePath("110.bmp"), "BMP"));
  // A file with a picture's name that holds no image; it must fall back to a drawn face like a
  // missing file.
  QFile junk(deck.filePath("213.bmp"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();

  const QSize box(91, 126);
  const QPoint middle(45, 63);
  // The folder is tried with and without a trailing separator, and both must find the same files.
  for (const QString& folder : {deck.path(), deck.path() + "/"}) {
    SCOPED_TRACE(folder.toStdString());
    TfrmSelectTricks dialog(Choice({}, false, folder));
    auto picture = [&](int code) { return dialog.Tile(code)->Image()->pixmap().toImage(); };
    const QImage kingPicture = picture(kgHeartKing);
    EXPECT_EQ(kingPicture.size(), box);
    EXPECT_EQ(kingPicture.pixel(middle), kingInk);
    EXPECT_EQ(qAlpha(kingPicture.pixel(0, 0)), 0);
    const QImage jackPicture = picture(kgTrex);
    EXPECT_EQ(jackPicture.size(), box);
    EXPECT_EQ(jackPicture.pixel(middle), jackInk);
    EXPECT_EQ(jackPicture.pixel(4, 4), jackInk);
    // Missing and unreadable files get a drawn card face.
    for (int code : {kgQueens, kgDiamonds, kgCollection}) {
      SCOPED_TRACE(code);
      const QImage drawn = picture(code);
      EXPECT_EQ(drawn.size(), box);
      // A drawn face is opaque at its middle, so it is never a blank transparent tile.
      EXPECT_EQ(qAlpha(drawn.pixel(middle)), 255);
    }
  }

  // Without a deck folder the working folder is not read in its place.
  const QString working = QDir::currentPath();
  // Making the deck the working folder means that any lookup relative to it would find the king
  // file. The drawn face must therefore not carry the king's ink.
  ASSERT_TRUE(QDir::setCurrent(deck.path()));
  const QImage drawn = KingdomCardPicture(QString(), kgHeartKing, "Heart King");
  // The working folder is restored before any check, so a failing expectation cannot leave later
  // tests reading from the temporary deck.
  QDir::setCurrent(working);
  EXPECT_EQ(drawn.size(), box);
  EXPECT_NE(drawn.pixel(middle), kingInk);
}

TEST(SelectTricks, HostShowsTheChooserOnTheWindowOnceAndDestroysIt) {
  QWidget window;
  window.show();
  TQtHost host(&window);
  struct Case {
    const char* name;
    std::function<void(TfrmSelectTricks*)> act;
    int code;
  };
  const Case cases[] = {
      {"double click",
       [](TfrmSelectTricks* d) {
         QTest::mouseDClick(d->Tile(kgDiamonds)->Image(), Qt::LeftButton);
       },
       kgDiamonds},
      {"escape", [](TfrmSelectTricks* d) { QTest::keyClick(d, Qt::Key_Escape); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at -1 so that an answer of 0 from Escape differs from no answer at all.
    int code = -1;
    // RunModal returns how many times a chooser appeared; exactly one is expected per call.
    const int shows = test::RunModal<TfrmSelectTricks>(
        [&] {
          code = test::AwaitAnswer(
              [&](TAcgAnswer answer) { host.ShowSelectTricks(Choice({kgTrex}), answer); });
        },
        [&](TfrmSelectTricks* active) {
          EXPECT_EQ(active->parentWidget(), &window);
          c.act(active);
        });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(shows, 1);
    // No dialog is left as a child of the window, so the host destroyed the chooser after it
    // answered.
    EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
  }
}

}  // namespace
}  // namespace zelvar
