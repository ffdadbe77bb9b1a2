#include "modalguard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace scenarios {

namespace {

// Closes the window as its Cancel or close button would; a dialog that will
// not go is hidden, which ends its event loop all the same.
void closeWindow(QWidget *window)
{
    QPointer<QWidget> alive(window);
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    if (alive && alive->isVisible())
        alive->close();
    if (alive && alive->isVisible())
        alive->hide();
}

} // namespace

ModalGuard::ModalGuard(const QStringList &expected) : m_expected(expected)
{
    QApplication::instance()->installEventFilter(this);
}

ModalGuard::~ModalGuard() { QApplication::instance()->removeEventFilter(this); }

QStringList ModalGuard::takeClosed()
{
    QStringList closed;
    closed.swap(m_closed);
    return closed;
}

bool ModalGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() || !window->isModal() || m_expected.contains(window->objectName()))
        return false;
    const QString title = window->windowTitle();
    m_closed << (title.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : QStringLiteral("\"%1\"").arg(title));
    // Queued: a dialog entering its own event loop is closed from inside it.
    QTimer::singleShot(0, window, [window] { closeWindow(window); });
    return false;
}

} // namespace scenarios
