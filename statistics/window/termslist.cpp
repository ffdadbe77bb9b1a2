#include "statistics/window/termslist.h"

#include "common/ui/copymenu.h"

#include <QApplication>
#include <QClipboard>

namespace kalmora::statistics {

TermsList::TermsList(QWidget *parent) : ListBox(parent)
{
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOutColumns();
    new CopyMenu(this, {.caption = QStringLiteral("Copier la liste"),
                        .copy = [this] { copyTerms(); },
                        .available = [this] { return count() > 0; },
                        .showsShortcut = true});
}

void TermsList::setColumnCount(int columns)
{
    m_columns = qMax(1, columns);
    layOutColumns();
}

void TermsList::layOutColumns()
{
    const QSize area = viewport()->size();
    setGridSize(QSize(qMax(1, area.width() / m_columns), qMax(1, area.height())));
}

QString TermsList::termsText() const
{
    QString text;
    for (int i = 0; i < count(); ++i)
        text += item(i)->text() + u'\n';
    return text;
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
