#include "controls/uArStringGrid.h"

#include <QHeaderView>
#include <algorithm>

namespace zelvar {

namespace {

constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

TArStringGrid::TArStringGrid(QWidget* parent) : QTableWidget(parent), FAlignments(1) {
  FAlignments[0] = DefaultAlignment;
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void TArStringGrid::SetColCount(int count) {
  count = std::max(count, 1);
  setColumnCount(count - 1);
  FAlignments.resize(static_cast<std::size_t>(count), DefaultAlignment);
}

void TArStringGrid::SetRowCount(int count) {
  const int oldRows = rowCount();
  setRowCount(std::max(count, 1) - 1);
  // The fixed column shows its own texts, never the row numbers a table shows by default.
  for (int row = oldRows; row < rowCount(); ++row)
    setVerticalHeaderItem(row, new QTableWidgetItem());
}

QTableWidgetItem* TArStringGrid::CellItem(int col, int row) const {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount() || (col == 0 && row == 0))
    return nullptr;
  if (row == 0) return horizontalHeaderItem(col - 1);
  if (col == 0) return verticalHeaderItem(row - 1);
  return item(row - 1, col - 1);
}

QString TArStringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* cell = CellItem(col, row);
  return cell ? cell->text() : QString();
}

void TArStringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount() || (col == 0 && row == 0))
    return;
  if (QTableWidgetItem* cell = CellItem(col, row)) {
    cell->setText(text);
    return;
  }
  auto* cell = new QTableWidgetItem(text);
  if (row == 0) {
    setHorizontalHeaderItem(col - 1, cell);
  } else if (col == 0) {
    setVerticalHeaderItem(row - 1, cell);
  } else {
    cell->setTextAlignment(FAlignments[static_cast<std::size_t>(col)]);
    setItem(row - 1, col - 1, cell);
  }
}

void TArStringGrid::ClearCells() {
  for (int row = 0; row < RowCount(); ++row) {
    for (int col = 0; col < ColCount(); ++col) {
      if (QTableWidgetItem* cell = CellItem(col, row)) cell->setText(QString());
    }
  }
}

void TArStringGrid::SetColWidth(int col, int width) {
  if (col == 0) {
    verticalHeader()->setFixedWidth(width);
  } else if (col > 0 && col < ColCount()) {
    setColumnWidth(col - 1, width);
  }
}

int TArStringGrid::ColWidth(int col) const {
  if (col == 0) return verticalHeader()->width();
  return col > 0 && col < ColCount() ? columnWidth(col - 1) : 0;
}

void TArStringGrid::SetRowHeight(int height) {
  verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

void TArStringGrid::SetColAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= ColCount()) return;
  FAlignments[static_cast<std::size_t>(col)] = alignment;
  for (int row = 1; row < RowCount(); ++row) {
    if (QTableWidgetItem* cell = CellItem(col, row)) cell->setTextAlignment(alignment);
  }
}

}  // namespace zelvar
