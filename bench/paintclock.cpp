/*
 * Measures how long an action takes to reach the screen. Every event passes through notify, which
 * stamps the end of those tied to painting and counts paint events per receiver. timeToPainted
 * resets both records, runs the action and keeps the event loop turning until the stamps stop
 * moving, so paintsOf speaks only of the latest timed step.
 */
#include "bench/paintclock.h"

#include "app/shell/firstpaint.h"

#include <QEvent>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <cstdio>

namespace bench {

namespace {
// Painting counts as over when nothing painted for this long: enough for an
// X server's expose events and the platform's deferred update requests.
constexpr qint64 kQuietNs = 15'000'000;

bool endsAPaint(QEvent::Type type)
{
    return type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose
           || type == QEvent::UpdateLater;
}
} // namespace

PaintClock::PaintClock(int &argc, char **argv) : QApplication(argc, argv) {}

bool PaintClock::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool result = QApplication::notify(receiver, event);
    if (endsAPaint(type)) {
        // Stamped after delivery, so the time includes the painting itself.
        m_lastPaintEnd = kalmora::monotonicNanoseconds();
        if (type == QEvent::Paint)
            ++m_paints[receiver];
    }
    return result;
}

void PaintClock::runUntilQuiet(qint64 since)
{
    for (;;) {
        // processEvents alone may leave deferred deletions pending when no event loop is running,
        // so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 now = kalmora::monotonicNanoseconds();
        if (now - std::max(since, m_lastPaintEnd) > kQuietNs)
            return;
        QThread::usleep(200);
    }
}

double PaintClock::timeToPainted(const std::function<void()> &action)
{
    m_paints.clear();
    const qint64 start = kalmora::monotonicNanoseconds();
    // Forgets earlier paints. If the action ends at 3 ms and the last paint at 8 ms, the result is
    // 8; the quiet wait after it is not counted.
    m_lastPaintEnd = 0;
    action();
    const qint64 actionEnd = kalmora::monotonicNanoseconds();
    runUntilQuiet(actionEnd);
    const qint64 end = std::max(actionEnd, m_lastPaintEnd);
    return double(end - start) / 1e6;
}

void PaintClock::settle() { runUntilQuiet(kalmora::monotonicNanoseconds()); }

void exposeAgain(QWidget *widget)
{
    // A widget's update leaves out the children that paint every pixel of
    // their own: they are asked too.
    widget->update();
    for (QWidget *child : widget->findChildren<QWidget *>())
        if (child->testAttribute(Qt::WA_OpaquePaintEvent))
            child->update();
}

long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS: 153600 kB" gives 153600. Without the file or the line the result is
    // -1.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void printSample(const QString &figure, double milliseconds, int paints)
{
    std::printf("%s\t%.4f\t%d\n", figure.toUtf8().constData(), milliseconds, paints);
    std::fflush(stdout);
}

} // namespace bench
