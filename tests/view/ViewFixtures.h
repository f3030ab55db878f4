// A table to test against: a manager on the scripted host, its view, and a small deck whose every
// picture is one flat colour, so a pixel tells which card was drawn there.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "core/uAcgManager.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"
#include "view/uAcgMatrixGround.h"

namespace zelvar::test {

QColor FaceColour(int suit, int rank);
inline const QColor backColour{20, 30, 160};
inline const QColor pileColour{90, 90, 90};

// A deck folder of tiny flat bitmaps; names listed in leaveOut are not written.
class FlatDeck {
 public:
  explicit FlatDeck(const std::vector<QString>& leaveOut = {});
  QString Path() const { return FDir.path(); }

 private:
  QTemporaryDir FDir;
};

// A host that lets a test look at the table at every pause of the game.
class RecordingHost : public TestHost {
 public:
  std::function<void()> OnPause;
  // The game's texts in another language; English when unset.
  std::function<std::string(TAcgText)> Texts;
  std::string Text(TAcgText id) override { return Texts ? Texts(id) : TestHost::Text(id); }
  bool After(int milliseconds, const std::function<void()>& step) override {
    if (OnPause) OnPause();
    return TestHost::After(milliseconds, step);
  }
};

struct Table {
  RecordingHost Host;
  TAcgManager Manager{Host};
  FlatDeck Deck;
  TAcgMatrixGround View;

  explicit Table(TAcgTypePlay type = tpTrex);
  // Deals by a Holders() text and lays the table out at the given stage.
  void Deal(const std::string& holders = DealtHolders, TAcgLevelDraw level = ldPlay);
  // Hand-pile indexes held by a seat, in index order.
  std::vector<int> HandOf(TAcgSeat seat) const;
  QRect BoundsOf(int index) const;
  QPoint CentreOf(int index) const { return BoundsOf(index).center(); }
};

// How many pixels of a region are close to a colour.
int CountNear(const QImage& image, const QRect& region, const QColor& colour, int tolerance = 40);

}  // namespace zelvar::test
