/*
 * Builds a fixed-size dialog that offers four card decks and three table backgrounds as clickable
 * previews, and marks the current choice of each with a blue frame. The constructor lays out
 * frames, previews and captions in two rows from the constants below, loads the preview pictures,
 * and connects each preview's click to an index change followed by ShowFrames. DeckIndex and
 * BackgroundIndex start from the values read through FReg. They change freely while the dialog is
 * open, and only accept writes them back, so Cancel leaves the stored choice untouched.
 */
#include "shell/uAppearance.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "shell/uArImage.h"
#include "shell/uDM.h"
#include "shell/uRegistry.h"

namespace zelvar {

namespace {

// The dialog's fixed size; the OK and Cancel positions are computed back from its right and bottom
// edges.
constexpr QSize dialogSize{641, 458};
// A deck preview is 11 by 10 pixels smaller than its frame. Placed 5 pixels in, it leaves 6 pixels
// of frame on the right and 5 at the bottom.
constexpr QSize deckPreview{135, 107};
constexpr QSize deckFrame{146, 117};
constexpr QSize backPreview{160, 120};
constexpr QSize backFrame{170, 130};
constexpr int frameInset = 5;
constexpr int margin = 16;
// Column pitch of the deck row: deck 4 starts at 16 + 3 * 155 = 481 and ends at 481 + 146 = 627,
// inside the 641-pixel width.
constexpr int deckStep = 155;
constexpr int deckTop = 34;
// Column pitch of the background row: background 3 spans 16 + 2 * 205 = 426 to 596.
constexpr int backStep = 205;
constexpr int backTop = 214;
constexpr int labelGap = 5;

QFrame* Frame(QWidget* parent, QPoint at, QSize size) {
  auto* frame = new QFrame(parent);
  frame->setGeometry(QRect(at, size));
  frame->setStyleSheet(QStringLiteral("QFrame { border: 3px solid #0000ff; }"));
  // Mouse events pass through the frame, so it never takes a click meant for the preview or the
  // dialog.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  return frame;
}

TArImage* Preview(QWidget* parent, QPoint frameAt, QSize size, bool stretch) {
  auto* image = new TArImage(parent);
  // Geometry is set here, before any picture is loaded, because LoadPictureIfExists decodes to the
  // widget's current size.
  image->setGeometry(QRect(frameAt + QPoint(frameInset, frameInset), size));
  image->Stretch = stretch;
  image->setCursor(Qt::PointingHandCursor);
  return image;
}

QLabel* Caption(QWidget* parent, const QString& text, QPoint at, int width) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(at.x(), at.y(), width, 20);
  return label;
}

QLabel* Heading(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

TfrmAppearance::TfrmAppearance(const TDM& dm, TReg& reg, QWidget* parent)
    : QDialog(parent), FReg(reg) {
  setWindowTitle(QStringLiteral("Change Appearance"));
  setFixedSize(dialogSize);

  SelectCardLabel = Heading(this, QStringLiteral("Select Card Deck"), {margin, 10});
  // Maps the one-based deck number to its frame's top-left corner, e.g. deck 2 gives (171, 34).
  const auto deckAt = [](int n) { return QPoint(margin + deckStep * (n - 1), deckTop); };
  // Frames first, so that each preview lies over the inside of its frame.
  ClassicShape = Frame(this, deckAt(1), deckFrame);
  HeartsShape = Frame(this, deckAt(2), deckFrame);
  SeasonsShape = Frame(this, deckAt(3), deckFrame);
  OldishShape = Frame(this, deckAt(4), deckFrame);
  ClassicImage = Preview(this, deckAt(1), deckPreview, true);
  HeartsImage = Preview(this, deckAt(2), deckPreview, true);
  SeasonsImage = Preview(this, deckAt(3), deckPreview, true);
  OldishImage = Preview(this, deckAt(4), deckPreview, true);
  // Captions start 5 pixels under the frames: 34 + 117 + 5 = 156.
  const int deckLabelTop = deckTop + deckFrame.height() + labelGap;
  ClassicLabel = Caption(this, QStringLiteral("Classic Deck"), {deckAt(1).x(), deckLabelTop},
                         deckFrame.width());
  HeartsLabel = Caption(this, QStringLiteral("Hearts Deck"), {deckAt(2).x(), deckLabelTop},
                        deckFrame.width());
  SeasonsLabel = Caption(this, QStringLiteral("Seasons Deck"), {deckAt(3).x(), deckLabelTop},
                         deckFrame.width());
  OldishLabel = Caption(this, QStringLiteral("Oldish Deck"), {deckAt(4).x(), deckLabelTop},
                        deckFrame.width());

  SelectBackgroundLabel =
      Heading(this, QStringLiteral("Select Background"), {margin, backTop - 24});
  const auto backAt = [](int n) { return QPoint(margin + backStep * (n - 1), backTop); };
  ClassicBackShape = Frame(this, backAt(1), backFrame);
  NaturalBackShape = Frame(this, backAt(2), backFrame);
  NightBackShape = Frame(this, backAt(3), backFrame);
  ClassicBackImage = Preview(this, backAt(1), backPreview, true);
  NaturalBackImage = Preview(this, backAt(2), backPreview, true);
  // The night background is drawn unscaled, so only its top-left corner shows in the box.
  NightBackImage = Preview(this, backAt(3), backPreview, false);
  const int backLabelTop = backTop + backFrame.height() + labelGap;
  ClassicBackLabel =
      Caption(this, QStringLiteral("Classic"), {backAt(1).x(), backLabelTop}, backFrame.width());
  NaturalBackLabel =
      Caption(this, QStringLiteral("Natural"), {backAt(2).x(), backLabelTop}, backFrame.width());
  NightBackLabel =
      Caption(this, QStringLiteral("Night"), {backAt(3).x(), backLabelTop}, backFrame.width());

  OKButton = new QPushButton(QStringLiteral("Ok"), this);
  // OK goes two button widths plus gaps in from the right margin, at x 641 - 200 - 16 = 425.
  // Cancel lands at 525, and both buttons are at y 414.
  OKButton->setGeometry(dialogSize.width() - 2 * (90 + 10) - margin, dialogSize.height() - 44, 90,
                        28);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setGeometry(dialogSize.width() - 90 - margin - 10, dialogSize.height() - 44, 90,
                            28);
  connect(OKButton, &QPushButton::clicked, this, &TfrmAppearance::accept);
  connect(CancelButton, &QPushButton::clicked, this, &TfrmAppearance::reject);

  const std::array<TArImage*, 4> decks{ClassicImage, HeartsImage, SeasonsImage, OldishImage};
  for (int n = 1; n <= 4; ++n) {
    // Each preview loads its picture only if the file exists, so a missing file leaves an empty
    // box that can still be clicked.
    decks[n - 1]->LoadPictureIfExists(dm.DeckPreviewPath(n));
    // n is captured by value, so each connection keeps its own one-based index.
    connect(decks[n - 1], &TArImage::clicked, this, [this, n] {
      DeckIndex = n;
      ShowFrames();
    });
  }
  const std::array<TArImage*, 3> backs{ClassicBackImage, NaturalBackImage, NightBackImage};
  for (int n = 1; n <= 3; ++n) {
    backs[n - 1]->LoadPictureIfExists(dm.BackgroundPreviewPath(n));
    connect(backs[n - 1], &TArImage::clicked, this, [this, n] {
      BackgroundIndex = n;
      ShowFrames();
    });
  }

  // The stored indices are shown as read; ShowFrames marks none if a value falls outside 1 to 4 or
  // 1 to 3.
  DeckIndex = FReg.ReadDeckIndex();
  BackgroundIndex = FReg.ReadBackgroundIndex();
  ShowFrames();
}

void TfrmAppearance::ShowFrames() {
  const std::array<QFrame*, 4> decks{ClassicShape, HeartsShape, SeasonsShape, OldishShape};
  // Exactly one frame per row is visible when the index is in range, and none otherwise.
  for (int n = 1; n <= 4; ++n) decks[n - 1]->setVisible(DeckIndex == n);
  const std::array<QFrame*, 3> backs{ClassicBackShape, NaturalBackShape, NightBackShape};
  for (int n = 1; n <= 3; ++n) backs[n - 1]->setVisible(BackgroundIndex == n);
}

void TfrmAppearance::accept() {
  // Both choices are written before QDialog::accept closes the dialog with the Accepted result.
  FReg.WriteDeckIndex(DeckIndex);
  FReg.WriteBackgroundIndex(BackgroundIndex);
  QDialog::accept();
}

}  // namespace zelvar
