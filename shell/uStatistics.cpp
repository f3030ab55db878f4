/*
 * Shows the match statistics in a fixed-size modal window: a seven-column grid filled from a
 * TAcgManager through StatisticsGrid, an optional record label below it, and an Ok button. Execute
 * builds the window, fills the grid, sets the record text, runs the window modally and deletes it.
 * The grid is filled once, before the window shows, and is not refreshed while it is open.
 */
#include "shell/uStatistics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/uArStringGrid.h"
#include "core/uAcgStatistics.h"

namespace zelvar {

namespace {

constexpr QSize WindowSize{564, 433};
// One width per column: 50 for the empty column 0 and 75 for each of the six statistics columns.
// The array size is tied to ColumnCount.
constexpr int ColumnWidths[TfrmStatistics::ColumnCount] = {50, 75, 75, 75, 75, 75, 75};
constexpr int CentredColumns = 3;  // the fixed column, the player and the game type

}  // namespace

TfrmStatistics::TfrmStatistics(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmStatistics"));
  // The same caption in every language.
  setWindowTitle(QStringLiteral("Statistics"));
  setFixedSize(WindowSize);
  // A window of its own does not take the main window's reading order by itself: in Arabic the
  // grid reads from the right like the rest of the program.
  if (parent) setLayoutDirection(parent->layoutDirection());

  Grid = new TArStringGrid(this);
  Grid->setAccessibleName(windowTitle());
  Grid->SetColCount(ColumnCount);
  Grid->SetRowHeight(RowHeight);
  for (int col = 0; col < ColumnCount; ++col) {
    Grid->SetColWidth(col, ColumnWidths[col]);
    if (col < CentredColumns) Grid->SetColAlignment(col, Qt::AlignCenter);
  }
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  RecordLabel = new QLabel(this);
  RecordLabel->setObjectName(QStringLiteral("RecordLabel"));
  RecordLabel->setTextFormat(Qt::PlainText);
  RecordLabel->setVisible(false);

  OKButton = new QPushButton(QStringLiteral("Ok"), this);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid, 1);
  layout->addWidget(RecordLabel);
  layout->addLayout(buttons);
}

void TfrmStatistics::Execute(QWidget* parent, const TAcgManager& manager,
                             const QString& playerTitle, const QString& gameTypeTitle,
                             const QStringList& record) {
  QPointer<TfrmStatistics> window = new TfrmStatistics(parent);
  window->FillFromManager(manager, playerTitle, gameTypeTitle);
  // Each record entry becomes one line of the label. An empty record hides the label, so the grid
  // takes that space.
  window->RecordLabel->setText(record.join(QLatin1Char('\n')));
  window->RecordLabel->setVisible(!record.isEmpty());
  window->exec();
  // If the parent destroyed the window during exec, the pointer is null and this delete does
  // nothing.
  delete window;
}

void TfrmStatistics::FillFromManager(const TAcgManager& manager, const QString& playerTitle,
                                     const QString& gameTypeTitle) {
  const TAcgGrid rows =
      StatisticsGrid(manager, playerTitle.toStdString(), gameTypeTitle.toStdString());
  // The row count follows the number of rows StatisticsGrid returns, so a match with no rows
  // leaves an empty grid.
  Grid->SetRowCount(static_cast<int>(rows.size()));
  Grid->ClearCells();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t cell = 0; cell < rows[row].size(); ++cell) {
      // Cell k of a row goes to column k + 1, which keeps column 0 empty. The titles pass through
      // UTF-8 on the way in and the cells on the way out.
      Grid->SetCell(static_cast<int>(cell) + 1, static_cast<int>(row),
                    QString::fromStdString(rows[row][cell]));
    }
  }
}

}  // namespace zelvar
