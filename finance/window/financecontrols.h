// Small controls of the "Calculs financiers" window that the tabs share:
// raised panels with a caption, and plain lines.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

class QWidget;

namespace kalmora {
class ClickLabel;
class ShapeBox;
class TableGrid;
}

namespace kalmora::finance {

// A raised grey panel whose caption, word-wrapped, keeps out of the
// `reservedRight` pixels on its right where a field is placed over it. Other
// controls can be placed on it.
class Panel : public QLabel {
    Q_OBJECT
public:
    Panel(const QString &caption, QWidget *parent, Qt::Alignment alignment, int reservedRight);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_reservedRight;
};

// A panel at its place in twips; its caption keeps out of the `reservedRight`
// twips on its right.
QLabel *panel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height, Qt::Alignment alignment = Qt::AlignCenter, int reservedRight = 0);

// A line from (x1, y1) to (x2, y2) in twips, horizontal or vertical, one
// pixel wide; it takes no clicks.
ShapeBox *line(QWidget *parent, const QString &name, const QColor &colour, int x1, int y1, int x2, int y2);

// A bordered prompt, empty, its caption at the top left.
ClickLabel *prompt(QWidget *frame, const char *name, int left, int top, int width);

// Blanks a table below and right of its headings with the grid's own
// operations: single spaces down column 0 below row 0 and along row
// `firstRow` right of column 0, then one empty text over the block from
// (`firstRow`, `firstColumn`) to the last cell, the selection left on that
// first cell. The row count and the visibility stay.
void blankTable(TableGrid &grid, int firstRow, int firstColumn);

// Before a table is written: the grid shown, its updates held, the current
// cell on the corner, the fixed column's cells centred.
void startTable(TableGrid &grid);

} // namespace kalmora::finance
