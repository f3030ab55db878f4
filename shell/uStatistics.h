// The statistics window: one row per finished deal of the match, with its owner, its contract
// and what it gave each seat.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace zelvar {

class TAcgManager;
class TArStringGrid;

class TfrmStatistics : public QDialog {
  Q_OBJECT

 public:
  static constexpr int ColumnCount = 7;
  static constexpr int RowHeight = 20;

  explicit TfrmStatistics(QWidget* parent = nullptr);

  // Creates the window, fills it from the manager, shows it modally and destroys it. The two
  // titles are the language's words for "Player" and "Game Type".
  // The record of matches played and won stands below the grid.
  static void Execute(QWidget* parent, const TAcgManager& manager,
                      const QString& playerTitle = QStringLiteral("Player"),
                      const QString& gameTypeTitle = QStringLiteral("Game Type"),
                      const QStringList& record = {});

  // Column 0 stays empty; columns 1 to 6 hold the statistics grid of the match.
  void FillFromManager(const TAcgManager& manager,
                       const QString& playerTitle = QStringLiteral("Player"),
                       const QString& gameTypeTitle = QStringLiteral("Game Type"));

  TArStringGrid* Grid;
  QLabel* RecordLabel;
  QPushButton* OKButton;
};

}  // namespace zelvar
