/*
 * Lays the terms out on a fixed grid and gives their texts out again as clipboard text or a table.
 * A new column count, inserted rows, a font change and a resize each lead to layOutColumns(),
 * which measures the items afresh. Copying and document() read the items when called, so they
 * follow what the list holds then.
 */
#include "statistics/window/termslist.h"

#include "common/ui/copymenu.h"
#include "common/ui/tablecommands.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace kalmora::statistics {

TermsList::TermsList(QWidget *parent) : ListBox(parent)
{
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOutColumns();
    auto *menu = new CopyMenu(this, {.caption = QStringLiteral("Copier la liste"),
                                     .copy = [this] { copyTerms(); },
                                     .available = [this] { return count() > 0; },
                                     .showsShortcut = true});
    addOutputCommands(*menu, QStringLiteral("la liste"), [this] { return document(QDate::currentDate()); },
                      [this] { return count() > 0; });
}

void TermsList::setColumnCount(int columns)
{
    // At least 1, because layOutColumns() divides the width by it.
    m_columns = qMax(1, columns);
    layOutColumns();
}

// Each column takes its share of the width, or the widest term and its
// margins when that is wider: the terms then go on to the right, reached
// with the horizontal scroll bar.
void TermsList::layOutColumns()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(item(i)->text()));
    // Both sides together: a style margin of 2 and a spacing of 0 give 2 * (2 + 1) + 0 = 6 pixels.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2 * spacing();
    const int room = contentsRect().width();
    // With room 600 and 5 columns the share is 120; if the widest term needs 150 in all, the width
    // is 150, and 5 terms take 750 > 600, so the scroll bar's height is set aside below. The 1
    // keeps the grid valid when the list has no width yet.
    const int columnWidth =
        std::max({1, room / m_columns, widest > 0 ? widest + margins + metrics.horizontalAdvance(u' ') : 0});
    // The row fills the list, less the scroll bar when the terms need it.
    const bool scrolls = qsizetype(columnWidth) * count() > room;
    const int bar = scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, horizontalScrollBar()) : 0;
    setGridSize(QSize(columnWidth, qMax(metrics.height() + 2, contentsRect().height() - bar)));
}

void TermsList::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // The base class goes first, so that the new rows are in place before they are measured.
    ListBox::rowsInserted(parent, start, end);
    layOutColumns();
}

void TermsList::changeEvent(QEvent *event)
{
    ListBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOutColumns();
}

QString TermsList::termsText() const
{
    QString text;
    for (int i = 0; i < count(); ++i)
        text += item(i)->text() + u'\n';
    return text;
}

TableDocument TermsList::document(const QDate &made) const
{
    // Ranks start at 1 for row 0; an empty list gives the headings without rows.
    TableDocument document{m_title, m_facts, {QStringLiteral("Rang"), QStringLiteral("Terme")}, {}, made};
    for (int i = 0; i < count(); ++i)
        document.rows << QStringList{QString::number(i + 1), item(i)->text()};
    return document;
}

void TermsList::copyTerms()
{
    if (count() > 0)
        QApplication::clipboard()->setText(termsText());
}

void TermsList::resizeEvent(QResizeEvent *event)
{
    ListBox::resizeEvent(event);
    layOutColumns();
}

} // namespace kalmora::statistics
