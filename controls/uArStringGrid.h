// A read-only grid of texts addressed by column and row, with a fixed title row 0 and a fixed
// column 0 that stay in view while the rest scrolls.
#pragma once

#include <QTableWidget>
#include <vector>

namespace zelvar {

class TArStringGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit TArStringGrid(QWidget* parent = nullptr);

  // Both counts include the fixed row and column.
  int ColCount() const { return columnCount() + 1; }
  void SetColCount(int count);
  int RowCount() const { return rowCount() + 1; }
  void SetRowCount(int count);

  // Empty outside the grid and in the corner cell, which holds nothing.
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // Empties every cell and keeps the counts.
  void ClearCells();

  void SetColWidth(int col, int width);
  int ColWidth(int col) const;
  void SetRowHeight(int height);
  void SetColAlignment(int col, Qt::Alignment alignment);

 private:
  QTableWidgetItem* CellItem(int col, int row) const;

  std::vector<Qt::Alignment> FAlignments;  // by column, fixed column included
};

}  // namespace zelvar
