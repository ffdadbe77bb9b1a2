// Small controls of the "Calculs financiers" window that the tabs share:
// raised panels with a caption, and plain lines.
#pragma once

#include "common/ui/fields.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QVector>

#include <functional>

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

// A caption whose parts, written apart with runs of two or more spaces,
// stand each in a span of their own (column headings over a table, a caption
// before each of the values set beside it) instead of where the spaces of
// the font would put them. The caption stays as written; without spans, or
// with not one span per part, it is drawn as any label's.
class SpacedCaption : public ClickLabel {
    Q_OBJECT
public:
    struct Span {
        int left, right;   // pixels in the label
    };
    // Works out the spans from where the other controls stand now.
    using Spans = std::function<QVector<Span>()>;
    SpacedCaption(const QString &caption, QWidget *parent, Qt::Alignment partAlignment);
    void setSpans(Spans spans);
    // The parts of the caption, in order.
    QStringList parts() const;
    // Where each part is drawn; empty when the caption is drawn whole.
    QVector<QRect> partRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_partAlignment;
    Spans m_spans;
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
