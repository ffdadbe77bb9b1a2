/*
 * Lays a table document out on pages and paints it on a printer or into a PDF file. A Layout first
 * fixes fonts, column widths, heights and the number of pages from the document and the printable
 * area; paintTableDocument then walks the rows once, page by page, with the title block on the
 * first page and headings and footer on each. The same Layout serves pageCount, which needs no
 * device. Heights reserved in the constructor must match what the paint methods use.
 */
#include "common/ui/tableprint.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace kalmora {

namespace {

// Everything is laid out in points (1/72 inch); the painter is scaled to the
// device's resolution.
constexpr double kBodySize = 9;
constexpr double kTitleSize = 14;
constexpr double kCellPadding = 6;

// The painter's unit is a point, so a pixel size here is a size in points, whatever the device's
// resolution. It is rounded to a whole number and kept at 1 or more, as Qt refuses a pixel size of
// 0.
QFont pageFont(double size, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    return font;
}

Qt::Alignment alignmentOf(TableDocument::Kind kind)
{
    switch (kind) {
    case TableDocument::Kind::Money:
    case TableDocument::Kind::Number:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TableDocument::Kind::Date:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TableDocument::Kind::Text:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Where everything goes: worked out once, then painted page by page.
struct Layout {
    QRectF page;                 // the printable area, in points
    QFont body, bold, title;
    double rowHeight = 0, titleBlockHeight = 0, footerHeight = 0;
    QList<double> widths;
    QList<Qt::Alignment> alignments;
    // Rows that fit on the first page, under the title block, and on each later page; there is at
    // least one page, even for an empty table.
    int firstPageRows = 0, pageRows = 0, pages = 1;

    Layout(const TableDocument &document, const QRectF &area) : page(area)
    {
        const int columns = document.columnCount();
        for (int c = 0; c < columns; ++c)
            alignments << alignmentOf(document.kind(c));
        // The natural widths at the body size; a table wider than the page
        // is written smaller to fit.
        auto measure = [&](double size) {
            const QFontMetricsF plain(pageFont(size)), heading(pageFont(size, true));
            QList<double> natural(columns, 0);
            for (int c = 0; c < columns; ++c) {
                // Headings are measured in bold, as they are painted, and texts are trimmed as in
                // paintRow. A row shorter than the table gives empty texts for its missing cells.
                natural[c] = heading.horizontalAdvance(document.headings.value(c).trimmed());
                for (const QStringList &row : document.rows)
                    natural[c] = std::max(natural[c], plain.horizontalAdvance(row.value(c).trimmed()));
                natural[c] += 2 * kCellPadding;
            }
            return natural;
        };
        double size = kBodySize;
        widths = measure(size);
        double total = 0;
        for (double w : widths)
            total += w;
        if (total > page.width()) {
            size = kBodySize * page.width() / total;
            // Measured again rather than scaled, since the font takes whole sizes and the padding
            // does not shrink with it.
            widths = measure(size);
            total = 0;
            for (double w : widths)
                total += w;
        }
        // Spread what is left of the width among the columns.
        if (columns > 0 && total < page.width())
            for (double &w : widths)
                w += (page.width() - total) / columns;
        body = pageFont(size);
        bold = pageFont(size, true);
        title = pageFont(kTitleSize, true);
        rowHeight = QFontMetricsF(body).height() * 1.5;
        footerHeight = rowHeight * 1.5;
        // Room for the title, one row for each fact and a blank one: 3 facts take 4 row heights.
        // paintTitleBlock moves down by the same amounts, so a change to one must be made in the
        // other.
        titleBlockHeight = QFontMetricsF(title).height() * 1.6 + rowHeight * (document.facts.size() + 1);
        const double tableRoom = page.height() - footerHeight - rowHeight;   // the heading row
        // At least one row a page, even when the title block leaves no room, so that each page
        // moves the table forward; it also keeps the division below from dividing by 0.
        firstPageRows = std::max(1, int((tableRoom - titleBlockHeight) / rowHeight));
        pageRows = std::max(1, int(tableRoom / rowHeight));
        const qsizetype rest = std::max<qsizetype>(0, document.rows.size() - firstPageRows);
        // Rounded up: 100 rows with 30 on the first page and 40 on the others leave 70, and (70 +
        // 39) / 40 = 2 more pages, 3 in all. With nothing left over it gives 39 / 40 = 0 more.
        pages = 1 + int((rest + pageRows - 1) / pageRows);
    }

    void paintRow(QPainter &painter, double y, const QStringList &cells, bool heading) const
    {
        painter.setFont(heading ? bold : body);
        double x = page.left();
        for (int c = 0; c < widths.size(); ++c) {
            const QRectF cell(x + kCellPadding, y, widths.at(c) - 2 * kCellPadding, rowHeight);
            painter.drawText(cell, alignments.at(c), cells.value(c).trimmed());
            x += widths.at(c);
        }
        if (heading)
            painter.drawLine(QPointF(page.left(), y + rowHeight), QPointF(page.right(), y + rowHeight));
    }

    void paintFooter(QPainter &painter, const TableDocument &document, int pageIndex) const
    {
        painter.setFont(body);
        // The footer fills the last row height of the page; the half row also reserved for it
        // stays as a gap under the table.
        const QRectF foot(page.left(), page.bottom() - rowHeight, page.width(), rowHeight);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, madeOnText(document.made));
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageNumberText(pageIndex + 1, pages));
    }

    // Returns where the heading row starts, one blank row below the last fact.
    double paintTitleBlock(QPainter &painter, const TableDocument &document) const
    {
        double y = page.top();
        painter.setFont(title);
        const double titleHeight = QFontMetricsF(title).height() * 1.6;
        painter.drawText(QRectF(page.left(), y, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop, document.title);
        y += titleHeight;
        painter.setFont(body);
        for (const auto &[label, value] : document.facts) {
            painter.drawText(QRectF(page.left(), y, page.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             label + QStringLiteral(" : ") + value);
            y += rowHeight;
        }
        return y + rowHeight;
    }
};

QRectF printableArea(const QPagedPaintDevice &device) { return device.pageLayout().paintRect(QPageLayout::Point); }

} // namespace

void useA4Portrait(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

int pageCount(const TableDocument &document)
{
    // The same page as useA4Portrait sets; the two must change together, or the count would no
    // longer match the pages of the PDF.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
    const QRectF area = a4.paintRect(QPageLayout::Point);
    return Layout(document, QRectF(QPointF(0, 0), area.size())).pages;
}

bool paintTableDocument(QPagedPaintDevice &device, const TableDocument &document)
{
    const QRectF area = printableArea(device);
    // The area is moved to (0, 0) because the painter's origin is already the corner inside the
    // margins; keeping its offset would add the margins twice.
    const Layout layout(document, QRectF(QPointF(0, 0), area.size()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Turns points into device dots: at 600 dots per inch one point is 600 / 72, about 8.33 dots.
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    qsizetype next = 0;
    for (int p = 0; p < layout.pages; ++p) {
        // Beginning to paint opens the first page, so a new one is asked for only from the second
        // on.
        if (p > 0)
            device.newPage();
        double y = p == 0 ? layout.paintTitleBlock(painter, document) : layout.page.top();
        layout.paintRow(painter, y, document.headings, true);
        y += layout.rowHeight;
        // The row reached carries over from page to page; the last page stops at the end of the
        // rows.
        const qsizetype end = std::min<qsizetype>(document.rows.size(), next + (p == 0 ? layout.firstPageRows : layout.pageRows));
        for (; next < end; ++next, y += layout.rowHeight)
            layout.paintRow(painter, y, document.rows.at(next), false);
        layout.paintFooter(painter, document, p);
    }
    return painter.end();
}

bool writePdf(const TableDocument &document, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer works on the file by pointer, so this block ends its life before the commit.
        // Leaving early on a failed paint drops the uncommitted file, and an existing one at the
        // path is kept.
        QPdfWriter writer(&file);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Kalmora 96"));
        useA4Portrait(writer);
        if (!paintTableDocument(writer, document))
            return false;
    }
    return file.commit();
}

} // namespace kalmora
