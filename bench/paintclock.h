// Timing "until painted" inside a benchmark process: the application notes
// when each paint of a widget, and each update of a window, has ended; a step
// is timed from the start of its action to the end of the last paint it
// caused, once painting has been quiet for a while.
#pragma once

#include <QApplication>
#include <QHash>
#include <functional>

namespace bench {

class PaintClock : public QApplication {
public:
    PaintClock(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs `action`, then the event loop until painting is over; returns the
    // milliseconds from the action's start to the end of the last paint (to
    // the end of the action when it painted nothing).
    double timeToPainted(const std::function<void()> &action);
    // The paint events `widget` received during the last timed step.
    int paintsOf(const QObject *widget) const { return m_paints.value(widget); }
    // Runs the event loop until painting is over, deferred deletions included.
    void settle();

private:
    void runUntilQuiet(qint64 since);

    qint64 m_lastPaintEnd = 0;
    QHash<const QObject *, int> m_paints;
};

// Resident memory of this process in kibibytes.
long residentKib();

// Marks the whole of a window to be painted again, as when it is uncovered:
// every widget in it is painted, each once.
void exposeAgain(QWidget *widget);

// One timed sample on standard output: "FIGURE<tab>MILLISECONDS<tab>PAINTS".
void printSample(const QString &figure, double milliseconds, int paints = -1);

} // namespace bench
