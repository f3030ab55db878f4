/*
 * Maps column and row addresses onto a table widget. Row 0 lives in the horizontal header's items,
 * column 0 in the vertical header's, and body cells sit one row and one column in, so every count
 * and index is shifted by one. Per-column alignments in FAlignments are applied when a body cell
 * is created and again when a column's alignment changes. The custom header elides titles to their
 * section width.
 */
#include "controls/uArStringGrid.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

namespace zelvar {

namespace {

constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A top row whose long texts (a player's name) end in "..." inside their column instead of
// running past its edges.
class TArGridHeader : public QHeaderView {
 public:
  explicit TArGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    // The title is elided to the section's width less the style's header margin on both sides.
    option->text = fontMetrics().elidedText(option->text, Qt::ElideRight,
                                            sectionSize(logicalIndex) - 2 * margin);
  }
};

}  // namespace

TArStringGrid::TArStringGrid(QWidget* parent) : QTableWidget(parent), FAlignments(1) {
  FAlignments[0] = DefaultAlignment;
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setHorizontalHeader(new TArGridHeader(this));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void TArStringGrid::SetColCount(int count) {
  // At least the fixed column always exists: SetColCount(5) gives 4 table columns and 5
  // alignments, and new ones start left and vertically centred.
  count = std::max(count, 1);
  setColumnCount(count - 1);
  FAlignments.resize(static_cast<std::size_t>(count), DefaultAlignment);
}

void TArStringGrid::SetRowCount(int count) {
  // Rows from the old count on are the new ones that need empty header items; existing rows keep
  // theirs.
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
  // An existing cell only gets its text and tooltip replaced, and its alignment stays.
  if (QTableWidgetItem* cell = CellItem(col, row)) {
    cell->setText(text);
    cell->setToolTip(text);
    return;
  }
  auto* cell = new QTableWidgetItem(text);
  // The whole text of a cell too narrow for it.
  cell->setToolTip(text);
  if (row == 0) {
    setHorizontalHeaderItem(col - 1, cell);
  } else if (col == 0) {
    setVerticalHeaderItem(row - 1, cell);
  } else {
    // Only body cells take the column's alignment; title and fixed-column items keep the headers'
    // own.
    cell->setTextAlignment(FAlignments[static_cast<std::size_t>(col)]);
    setItem(row - 1, col - 1, cell);
  }
}

void TArStringGrid::ClearCells() {
  for (int row = 0; row < RowCount(); ++row) {
    for (int col = 0; col < ColCount(); ++col) {
      // Items stay in place, so their alignments carry over to later texts.
      if (QTableWidgetItem* cell = CellItem(col, row)) cell->setText(QString());
    }
  }
}

void TArStringGrid::SetColWidth(int col, int width) {
  if (col == 0) {
    // The fixed column is the vertical header, so its width is the header's width.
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
  // The minimum is lowered when the height is below it, so the rows can take that height; the
  // title row gets the same height.
  verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

void TArStringGrid::SetColAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= ColCount()) return;
  FAlignments[static_cast<std::size_t>(col)] = alignment;
  // Row 0 is the title row, which keeps the header's alignment.
  for (int row = 1; row < RowCount(); ++row) {
    if (QTableWidgetItem* cell = CellItem(col, row)) cell->setTextAlignment(alignment);
  }
}

}  // namespace zelvar
