/*
 * Builds the heading band and the grid of a depreciation table and fills that grid. The band is
 * built first, because depreciationGrid finds its separators and headings by looking inside it. A
 * helper object then ties the two: when the grid or its columns move, it shifts the separators,
 * and the headings, which take their spans from the separators at paint time, follow. Writing
 * shows the grid, sets the row count and widths, then fills the cells with updates held.
 */
#include "finance/window/depreciationgrid.h"

#include "finance/window/financecontrols.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/core/money.h"
#include "common/ui/tablegrid.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

namespace kalmora::finance {

namespace {

// Widths of the columns before any table, in twips: those of the heading
// band's separators.
constexpr int kDesignWidths[] = {600, 720, 1680, 1680, 1680, 1680, 600};
constexpr int kColumns = 7;
// One separator before the first column and one after each column: 7 columns need 8.
constexpr int kSeparators = kColumns + 1;

// Runs of two or more spaces divide the caption into seven parts, one per column; the single space
// keeps "Valeurs nettes" together. Another number of parts would not match the seven spans, and
// the caption would then be drawn whole.
const QString kHeadings = QStringLiteral("   Ans      Années                Bases                         Annuités  "
                                         "                      Cumuls                      Valeurs nettes        "
                                         "   Ans");

QString indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// Keeps the separators of a heading band on the edges of the grid's columns
// (the fixed column is the grid's vertical QHeaderView, the others sections
// of its horizontal one) whenever the grid is shown, resized, scrolled or
// its columns change width. While the grid is hidden they stay where the
// band was drawn.
class SeparatorsOnColumns : public QObject {
public:
    SeparatorsOnColumns(TableGrid *grid, QWidget *band, SpacedCaption *headings, QVector<QWidget *> lines)
        : QObject(grid), m_grid(grid), m_band(band), m_headings(headings), m_lines(std::move(lines))
    {
        grid->installEventFilter(this);
        // The vertical header is watched too: its width sets the right edge of column 0.
        grid->verticalHeader()->installEventFilter(this);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &SeparatorsOnColumns::follow);
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SeparatorsOnColumns::follow);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::Move:
            follow();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        // isHidden tells whether the grid itself was hidden, so a grid on a tab page that is not
        // in front is still followed.
        if (m_grid->isHidden())
            return;
        const QHeaderView *columns = m_grid->horizontalHeader();
        int edge = m_grid->frameWidth();
        QVector<int> edges{edge};
        edge += m_grid->verticalHeader()->width();
        edges << edge;
        // Sections count from 1, as column 0 is the vertical header. With a frame of 2 pixels, a
        // header of 40, and column 1 at position 0, 48 wide and unscrolled, the edges begin 2, 42,
        // 90.
        for (int c = 1; c < kColumns; ++c)
            edges << edge + columns->sectionPosition(c) + columns->sectionSize(c) - columns->offset();
        // Grid and band share a parent, so the difference of their x turns grid positions into
        // band positions.
        const int shift = m_grid->x() - m_band->x();
        for (int i = 0; i < kSeparators; ++i) {
            QWidget *line = m_lines.at(i);
            // A column edge scrolled out of view or beyond the band leaves its separator on the
            // band's border.
            const int x = qBound(0, edges.at(i) + shift, m_band->width() - 1);
            line->setGeometry(x, line->y(), line->width(), line->height());
        }
        m_headings->update();
    }

    TableGrid *m_grid;
    QWidget *m_band;
    SpacedCaption *m_headings;
    QVector<QWidget *> m_lines;
};

} // namespace

QWidget *depreciationHeadingBand(QWidget *frame, int index, int left, int top, int height)
{
    const QString caption = QString(85, u' ') + QStringLiteral("Tableau d'amortissement") + QString(86, u' ');
    QGroupBox *band = kalmora::frame(frame, indexed("Frame2", index), caption, left, top, 9735, height);
    band->setAlignment(Qt::AlignHCenter);
    auto *headings = new SpacedCaption(kHeadings, band, Qt::AlignHCenter);
    place(headings, indexed("Label17", index), 480, 240, 8775, 255);
    // Blue cannot be read on the purple page (1.6:1): KalmoraStyle draws the
    // headings in white there.
    QPalette palette = headings->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    headings->setPalette(palette);
    // In twips inside the band. The steps repeat kDesignWidths: 480 + 600 = 1080, 1080 + 720 =
    // 1800. The start is the grid's left less the band's, 600 - 120 = 480 in both tabs.
    const int separators[kSeparators] = {480, 1080, 1800, 3480, 5160, 6840, 8520, 9120};
    QVector<QWidget *> lines;
    for (int i = 0; i < kSeparators; ++i)
        lines << line(band, QStringLiteral("Line%1(%2)").arg(i + 1).arg(index), Qt::white, separators[i], 240,
                      separators[i], 600);
    // Each heading centred between two separators.
    headings->setSpans([headings, lines] {
        QVector<SpacedCaption::Span> spans;
        for (int i = 0; i + 1 < lines.size(); ++i)
            spans.append({lines.at(i)->x() - headings->x(), lines.at(i + 1)->x() - headings->x()});
        return spans;
    });
    return band;
}

TableGrid *depreciationGrid(QWidget *frame, const QString &name, int left, int top, int width, int height,
                            QWidget *band)
{
    auto *grid = new TableGrid(2, kColumns, 0, 1, frame);
    place(grid, name, left, top, width, height);
    for (int c = 0; c < kColumns; ++c)
        grid->setColWidth(c, kDesignWidths[c]);
    grid->setCopyHeadings({QStringLiteral("Ans"), QStringLiteral("Années"), QStringLiteral("Bases"),
                           QStringLiteral("Annuités"), QStringLiteral("Cumuls"), QStringLiteral("Valeurs nettes"),
                           QStringLiteral("Ans")});
    grid->hide();
    QVector<QWidget *> lines;
    // Dropping the six characters of "Frame2" from the band's name leaves the suffix, so "(1)"
    // gives "Line3(1)". The band must come from depreciationHeadingBand: a name not found would
    // put a null pointer in the list that follow() uses.
    for (int i = 0; i < kSeparators; ++i)
        lines << band->findChild<QWidget *>(QStringLiteral("Line%1").arg(i + 1) + band->objectName().mid(6),
                                            Qt::FindDirectChildrenOnly);
    auto *headings = band->findChild<SpacedCaption *>(QString(), Qt::FindDirectChildrenOnly);
    new SeparatorsOnColumns(grid, band, headings, lines);
    return grid;
}

void clearDepreciationGrid(TableGrid &grid) { blankTable(grid, 0, 1); }

void writeDepreciationTable(TableGrid &grid, const std::vector<DepreciationRow> &rows)
{
    startTable(grid);
    using Align = TableGrid::Align;
    grid.setColAlignment(1, Align::Centre);
    for (int c = 2; c <= 5; ++c)
        grid.setColAlignment(c, Align::Right);
    grid.setColAlignment(6, Align::Centre);
    grid.setRowCount(int(rows.size()));
    // For a width of 9015 and a column 0 of 600, (9015 - 600 - 255) / 4.9 gives 1665; the four
    // amount columns then take 6660 of the 8160 twips, and the rest is left for columns 1 and 6.
    const int amountWidth = roundToLong((grid.widthTwips() - grid.colWidth(0) - 255) / 4.9);
    for (int c = 2; c <= 5; ++c)
        grid.setColWidth(c, amountWidth);

    for (int r = 0; r < int(rows.size()); ++r) {
        const DepreciationRow &row = rows.at(size_t(r));
        const QString cells[kColumns] = {plainText(row.yearNumber), plainText(row.calendarYear),
                                         formatMoney(row.base),        formatMoney(row.annuity),
                                         formatMoney(row.cumulated),   formatMoney(row.netValue),
                                         plainText(row.yearNumber)};
        grid.setRow(r);
        for (int c = 0; c < kColumns; ++c) {
            grid.setCol(c);
            grid.setText(cells[c]);
            if (c == 1)
                grid.setColWidth(1, roundToLong(2.0 * grid.textWidthTwips(cells[c])));
        }
    }
    grid.releaseUpdates();
}

} // namespace kalmora::finance
