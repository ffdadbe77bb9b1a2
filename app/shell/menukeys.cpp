#include "app/shell/menukeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace kalmora {

MenuKeys::MenuKeys(QMainWindow *window) : QObject(window), m_window(window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuKeys::focusMenuBar);
    window->menuBar()->installEventFilter(this);
}

// The menu bar takes the focus on a lone Alt: an Alt pressed and let go
// with nothing in between. F10 plays that Alt.
void MenuKeys::focusMenuBar()
{
    QMenuBar *bar = m_window->menuBar();
    if (bar->hasFocus())
        return;
    QKeyEvent down(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(m_window, &up);
}

bool MenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *bar = static_cast<QMenuBar *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    QAction *entry = bar->activeAction();
    // Down on a command runs it, as Enter does; on a menu the bar opens it.
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && entry && !entry->menu()) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &enter);
        return true;
    }
    return false;
}

QString withMnemonic(const QString &caption)
{
    const qsizetype space = caption.lastIndexOf(u' ');
    QString marked = caption;
    marked.insert(space + 1, u'&');
    return marked;
}

} // namespace kalmora
