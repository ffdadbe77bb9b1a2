/*
 * Wraps Qt's event delivery so that an exception leaving a handler becomes a line in one list,
 * shared through static methods, which noteEscaped fills and takeEscaped empties.
 */
#include "guardedapp.h"

#include <exception>
#include <typeinfo>

namespace scenarios {

namespace {
QStringList g_escaped;
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        noteEscaped(QStringLiteral("%1 (%2) from the event %3 of %4")
                        .arg(QString::fromUtf8(e.what()), QString::fromLatin1(typeid(e).name()))
                        .arg(int(event->type()))
                        .arg(receiver->objectName().isEmpty() ? QString::fromLatin1(receiver->metaObject()->className())
                                                              : receiver->objectName()));
    } catch (...) {
        // What is thrown here is no std::exception and offers no what(), so the note names only
        // the event and the class.
        noteEscaped(QStringLiteral("an exception from the event %1 of %2")
                        .arg(int(event->type()))
                        .arg(QString::fromLatin1(receiver->metaObject()->className())));
    }
    return false;
}

QStringList GuardedApplication::takeEscaped()
{
    QStringList escaped;
    // The swap leaves the shared list empty, so each note is handed out once.
    escaped.swap(g_escaped);
    return escaped;
}

void GuardedApplication::noteEscaped(const QString &what) { g_escaped << what; }

} // namespace scenarios
