// The application of the runner and the monkey: an exception that escapes an
// event handler is caught where Qt delivers the event and noted, instead of
// ending the program (or going on half done), so that a case or a monkey run
// can fail with what escaped.
#pragma once

#include <QApplication>
#include <QStringList>

namespace scenarios {

class GuardedApplication final : public QApplication {
public:
    GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;

    // What escaped since the last call, one line each.
    static QStringList takeEscaped();
    // Notes an exception that escaped elsewhere (a menu command run directly).
    static void noteEscaped(const QString &what);
};

} // namespace scenarios
