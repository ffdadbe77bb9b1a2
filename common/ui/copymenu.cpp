#include "common/ui/copymenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace kalmora {

CopyMenu::CopyMenu(QAbstractScrollArea *view, CopyCommand command)
    : QObject(view), m_view(view), m_command(std::move(command))
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

bool CopyMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        popUp(static_cast<QContextMenuEvent *>(event));
        return true;
    }
    if (watched == m_view && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        m_command.copy();
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CopyMenu::popUp(QContextMenuEvent *event)
{
    auto *menu = new QMenu(m_view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(m_command.caption, this, [this] { m_command.copy(); });
    if (m_command.showsShortcut)
        copy->setShortcut(QKeySequence::Copy);
    if (m_command.available)
        copy->setEnabled(m_command.available());
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace kalmora
