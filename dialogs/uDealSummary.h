// What a deal gave each seat, laid over the table when it is counted, and a short notice on the
// table (why a Tarneeb deal is dealt again). Neither is a window of its own: both stand over the
// table, so the cards stay in sight around them.
#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "core/uAcgSummary.h"

class QGridLayout;
class QLabel;

namespace zelvar {

struct TScoreTexts {
  QString Title;     // "Deal %1"
  QString Contract;  // the kingdom or the trump, already named
  QString Player, Bid, Taken, Place, ThisDeal, Total;
  std::array<QString, SeatCount + 1> Compass;  // by seat
};

// The score table as rows of cells, a title row first: one row per seat, East to North, with
// its compass point and name; in a partnership game each side follows its two seats, named by
// both. With deal set, the bids, what was taken and the deal's points stand beside the totals.
std::vector<QStringList> ScoreRows(const TAcgDealSummary& summary, const TScoreTexts& texts,
                                   bool deal);

// The score rows as labels in a grid for a panel to hold: the seats and names read from the
// reading edge, the figures centred, the title row in bold; with sides set, each side's row of a
// partnership game in bold too. Roles "head" and "side" let a panel colour them.
class TScoreGrid {
 public:
  TScoreGrid(const std::vector<QStringList>& rows, bool sides, int spacing, QWidget* parent);
  QGridLayout* Layout() const { return FLayout; }
  QLabel* Cell(int row, int column) const;
  int Rows() const { return static_cast<int>(FCells.size()); }

 private:
  QGridLayout* FLayout;
  std::vector<std::vector<QLabel*>> FCells;
};

// The deal summary over the table: closes at a click, at any key, or after a few seconds, and
// then runs closed once.
class TfrmDealSummary : public QFrame {
  Q_OBJECT

 public:
  static constexpr int ShowMilliseconds = 5000;

  TfrmDealSummary(const TAcgDealSummary& summary, const TScoreTexts& texts, bool arabic,
                  std::function<void()> closed, QWidget* table,
                  int milliseconds = ShowMilliseconds);
  ~TfrmDealSummary() override;

  void Dismiss();
  QLabel* Cell(int row, int column) const { return FGrid.Cell(row, column); }
  int Rows() const { return FGrid.Rows(); }

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Place();

  std::function<void()> FClosed;
  TScoreGrid FGrid;
  QTimer FTimer;
};

// A line of text over the table for a moment, centred across it at a height given as a share
// of the table's (the middle by default); the game goes on beneath it.
class TTableNotice : public QFrame {
  Q_OBJECT

 public:
  static constexpr int ShowMilliseconds = 2500;

  TTableNotice(const QString& text, bool arabic, QWidget* table, double share = 0.5);
  QLabel* Text() const { return FText; }

 private:
  QLabel* FText;
};

}  // namespace zelvar
