/*
 * Draws the captions and lines the tabs place on their frames and runs the grid steps their tables
 * have in common. SpacedCaption asks a callback for its spans when it paints, pairs them with the
 * parts of its text, and falls back to the plain label when the counts differ. startTable leaves
 * the grid's updates held for the caller to release, while blankTable releases its own hold.
 */
#include "finance/window/financecontrols.h"

#include "common/ui/fields.h"
#include "common/ui/tablegrid.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace kalmora::finance {

Panel::Panel(const QString &caption, QWidget *parent, Qt::Alignment alignment, int reservedRight)
    : QLabel(caption, parent), m_reservedRight(reservedRight)
{
    setAlignment(alignment);
    setWordWrap(true);
    fillBackground(this, QColor(192, 192, 192));
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 2);
    // A panel 200 pixels wide with 50 reserved leaves the caption 200 - 12 - 50 = 138 pixels.
    const QRect inside = rect().adjusted(6, 3, -6 - m_reservedRight, -3);
    style()->drawItemText(&painter, inside, int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), text(),
                          foregroundRole());
}

SpacedCaption::SpacedCaption(const QString &caption, QWidget *parent, Qt::Alignment partAlignment)
    : ClickLabel(caption, parent), m_partAlignment(partAlignment)
{
}

void SpacedCaption::setSpans(Spans spans)
{
    m_spans = std::move(spans);
    update();
}

QStringList SpacedCaption::parts() const
{
    static const QRegularExpression apart(QStringLiteral(" {2,}"));
    // Trimming first keeps leading spaces from making a part: "   Ans      Valeurs nettes" gives
    // two parts, as a single space does not split.
    return text().trimmed().split(apart, Qt::SkipEmptyParts);
}

QVector<QRect> SpacedCaption::partRects() const
{
    const QStringList words = parts();
    const QVector<Span> spans = m_spans ? m_spans() : QVector<Span>();
    // Spans and parts are paired by index, so their numbers must agree. An empty caption without
    // spans passes as 0 = 0 and still returns an empty list.
    if (spans.size() != words.size())
        return {};
    const QRect room = textRect();
    const QFontMetrics metrics = fontMetrics();
    QVector<QRect> rects;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QRect span(spans.at(i).left, room.top(), spans.at(i).right - spans.at(i).left, room.height());
        // Centred, a text 40 pixels wide in a span from 0 to 100 starts at 30.
        rects.append(QStyle::alignedRect(Qt::LeftToRight, m_partAlignment | Qt::AlignVCenter,
                                         QSize(metrics.horizontalAdvance(words.at(i)), metrics.height()), span));
    }
    return rects;
}

void SpacedCaption::paintEvent(QPaintEvent *event)
{
    const QVector<QRect> rects = partRects();
    if (rects.isEmpty()) {
        ClickLabel::paintEvent(event);
        return;
    }
    const QStringList words = parts();
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    for (qsizetype i = 0; i < words.size(); ++i)
        style()->drawItemText(&painter, rects.at(i), Qt::AlignCenter | Qt::TextForceLeftToRight, option.palette,
                              isEnabled(), words.at(i), QPalette::WindowText);
}

QLabel *panel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height, Qt::Alignment alignment, int reservedRight)
{
    auto *widget = new Panel(caption, parent, alignment, px(reservedRight));
    place(widget, name, left, top, width, height);
    return widget;
}

ShapeBox *line(QWidget *parent, const QString &name, const QColor &colour, int x1, int y1, int x2, int y2)
{
    auto *widget = new ShapeBox(parent, colour);
    widget->setObjectName(name);
    const int left = px(std::min(x1, x2)), top = px(std::min(y1, y2));
    // Both ends are converted before subtracting, so lines that share an end meet on the same
    // pixel. A horizontal line has equal y values and so a height of 0, which becomes 1.
    widget->setGeometry(left, top, std::max(px(std::max(x1, x2)) - left, 1), std::max(px(std::max(y1, y2)) - top, 1));
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

ClickLabel *prompt(QWidget *frame, const char *name, int left, int top, int width)
{
    ClickLabel *widget = label(frame, QString::fromLatin1(name), QString(), left, top, width, 555, true);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setMargin(2);
    return widget;
}

void startTable(TableGrid &grid)
{
    grid.show();
    grid.holdUpdates();
    grid.setRow(0);
    grid.setCol(0);
    grid.setFixedAlignment(0, TableGrid::Align::Centre);
}

void blankTable(TableGrid &grid, int firstRow, int firstColumn)
{
    grid.holdUpdates();
    grid.setCol(0);
    for (int r = 1; r < grid.rowCount(); ++r) {
        grid.setRow(r);
        grid.setText(QStringLiteral(" "));
    }
    grid.setRow(firstRow);
    for (int c = 1; c < grid.columnCount(); ++c) {
        grid.setCol(c);
        grid.setText(QStringLiteral(" "));
    }
    // The current cell is one corner of the block and the last cell the other. For firstRow 0 and
    // firstColumn 1 in a grid of 2 rows and 7 columns, the empty text goes to 12 cells, replacing
    // the spaces just put along row 0.
    grid.setRow(firstRow);
    grid.setCol(firstColumn);
    grid.setRowSel(grid.rowCount() - 1);
    grid.setColSel(grid.columnCount() - 1);
    grid.setFillSelection(true);
    grid.setText(QString());
    // Left on, filling would spread the next setText over the whole selection.
    grid.setFillSelection(false);
    grid.setRow(firstRow);
    grid.setCol(firstColumn);
    grid.releaseUpdates();
}

} // namespace kalmora::finance
