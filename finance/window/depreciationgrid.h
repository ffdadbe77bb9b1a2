// What the two depreciation tabs share: the heading band over the table, the
// table grid with its columns, blanking it, and writing a table into it.
#pragma once

#include "finance/calc/depreciation.h"

#include <QString>

#include <vector>

class QWidget;

namespace kalmora {
class TableGrid;
}

namespace kalmora::finance {

// The band Frame2(index) at left, top (twips in `frame`) with the column
// headings Label17(index) and the white separators Line1(index) to
// Line8(index).
QWidget *depreciationHeadingBand(QWidget *frame, int index, int left, int top, int height);

// The table grid: 7 columns, column 0 fixed, no fixed row, 2 rows, hidden.
// Once shown, the separators of `band` stand on the edges of its columns and
// each heading is centred over its column.
TableGrid *depreciationGrid(QWidget *frame, const QString &name, int left, int top, int width, int height,
                            QWidget *band);

// Blanks the table: single spaces in the fixed column below the first row
// and along the first row, then one empty text over the rest. The row count,
// the column count and the visibility stay.
void clearDepreciationGrid(TableGrid &grid);

// Shows the grid and writes the table into it, row after row from column 0
// to column 6; column 1 is as wide as twice its last calendar year.
void writeDepreciationTable(TableGrid &grid, const std::vector<DepreciationRow> &rows);

} // namespace kalmora::finance
