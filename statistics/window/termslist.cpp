#include "statistics/window/termslist.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace kalmora::statistics {

TermsList::TermsList(QWidget *parent) : ListBox(parent)
{
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOutColumns();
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

// A context menu asked for on the list itself rather than on its viewport
// (as keyboards and test drivers do) is handled like a click inside it.
bool TermsList::event(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return ListBox::event(event);
}

void TermsList::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QStringLiteral("Copier la liste"), this, &TermsList::copyTerms);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(count() > 0);
    menu->popup(event->globalPos());
    event->accept();
}

void TermsList::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyTerms();
        event->accept();
        return;
    }
    ListBox::keyPressEvent(event);
}

void TermsList::resizeEvent(QResizeEvent *event)
{
    ListBox::resizeEvent(event);
    layOutColumns();
}

} // namespace kalmora::statistics
