/*
 * Turns context menu requests and key presses on a scroll area into its commands. The event filter
 * sees both before the view does: a request builds a fresh menu from the command list, a key runs
 * the first command it matches.
 */
#include "common/ui/copymenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace kalmora {

CopyMenu::CopyMenu(QAbstractScrollArea *view, CopyCommand command)
    : QObject(view), m_view(view), m_commands{std::move(command)}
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
    if (watched == m_view && event->type() == QEvent::KeyPress)
        for (const CopyCommand &command : m_commands)
            if (static_cast<QKeyEvent *>(event)->matches(command.key)) {
                // An unavailable command still uses up its key, so the view's own handling of that
                // key does not run instead.
                if (!command.available || command.available())
                    command.copy();
                event->accept();
                return true;
            }
    return QObject::eventFilter(watched, event);
}

void CopyMenu::popUp(QContextMenuEvent *event)
{
    auto *menu = new QMenu(m_view);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CopyCommand &command : m_commands) {
        QAction *action = menu->addAction(command.caption, this, command.copy);
        if (command.showsShortcut)
            action->setShortcut(command.key);
        // Asked anew for each menu, as it is built.
        if (command.available)
            action->setEnabled(command.available());
    }
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace kalmora
