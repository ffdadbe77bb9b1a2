#include "finance/window/depreciationgrid.h"

#include "finance/window/financecontrols.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/core/money.h"
#include "common/ui/tablegrid.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QLabel>

namespace kalmora::finance {

namespace {

// Width of the year columns 0 and 6 before any table.
constexpr int kYearColumnTwips = 600;
constexpr int kColumns = 7;

const QString kHeadings = QStringLiteral("   Ans      Années                Bases                         Annuités  "
                                         "                      Cumuls                      Valeurs nettes        "
                                         "   Ans");

QString indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

} // namespace

void depreciationHeadingBand(QWidget *frame, int index, int left, int top, int height)
{
    const QString caption = QString(85, u' ') + QStringLiteral("Tableau d'amortissement") + QString(86, u' ');
    QGroupBox *band = kalmora::frame(frame, indexed("Frame2", index), caption, left, top, 9735, height);
    band->setAlignment(Qt::AlignHCenter);
    ClickLabel *headings = label(band, indexed("Label17", index), kHeadings, 480, 240, 8775, 255);
    // Blue cannot be read on the purple page (1.6:1): KalmoraStyle draws the
    // headings in white there.
    QPalette palette = headings->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    headings->setPalette(palette);
    const int separators[] = {480, 1080, 1800, 3480, 5160, 6840, 8520, 9120};
    for (int i = 0; i < 8; ++i)
        line(band, QStringLiteral("Line%1(%2)").arg(i + 1).arg(index), Qt::white, separators[i], 240, separators[i],
             600);
}

TableGrid *depreciationGrid(QWidget *frame, const QString &name, int left, int top, int width, int height)
{
    auto *grid = new TableGrid(2, kColumns, 0, 1, frame);
    place(grid, name, left, top, width, height);
    grid->setColWidth(0, kYearColumnTwips);
    grid->setColWidth(6, kYearColumnTwips);
    grid->setCopyHeadings({QStringLiteral("Ans"), QStringLiteral("Années"), QStringLiteral("Bases"),
                           QStringLiteral("Annuités"), QStringLiteral("Cumuls"), QStringLiteral("Valeurs nettes"),
                           QStringLiteral("Ans")});
    grid->hide();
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
