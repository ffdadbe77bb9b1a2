#include "app/readywindows.h"
#include "app/calcfactory.h"
#include "app/calcwindow.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kalmora {

ReadyWindows::ReadyWindows(QMdiArea *area) : QObject(area), m_area(area)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReadyWindows::buildNext);
}

ReadyWindows::~ReadyWindows() { setEnabled(false); }

void ReadyWindows::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        return;
    m_timer.stop();
    for (auto &ready : m_ready)
        delete ready.data();
}

void ReadyWindows::prepareAll(int delayMs)
{
    if (m_enabled && !m_timer.isActive())
        m_timer.start(delayMs);
}

QMdiSubWindow *ReadyWindows::build(CalcKind kind) const { return new CalcSubWindow(createCalcWindow(kind)); }

// One window per turn of the event loop, so that a key or a click waiting
// meanwhile is held up by one window's building at most.
void ReadyWindows::buildNext()
{
    for (CalcKind kind : kAllKinds) {
        const int k = static_cast<int>(kind);
        if (m_ready[k] || (m_wanted && !m_wanted(kind)))
            continue;
        QMdiSubWindow *sub = build(kind);
        // Laid out at the size it will be shown at, and painted once where
        // nobody sees it: the sizes, fitted fonts, pictures and glyphs it
        // needs are all worked out before its menu command.
        QWidget *window = sub->widget();
        sub->resize(m_area->viewport()->size());
        window->resize(m_area->viewport()->size());
        if (!window->size().isEmpty()) {
            QImage scratch(window->size(), QImage::Format_RGB32);
            window->render(&scratch);
        }
        m_ready[k] = sub;
        m_timer.start(0);
        return;
    }
#ifdef __GLIBC__
    // The painting off the screen borrowed a few megabytes, which the
    // allocator would otherwise keep for the life of the program.
    malloc_trim(0);
#endif
}

bool ReadyWindows::isReady(CalcKind kind) const { return m_ready[static_cast<int>(kind)]; }

QMdiSubWindow *ReadyWindows::take(CalcKind kind)
{
    QPointer<QMdiSubWindow> &ready = m_ready[static_cast<int>(kind)];
    QMdiSubWindow *sub = ready ? ready.data() : build(kind);
    ready.clear();
    // The caller names the frame once it is shown (see Kalmora::openCalculator).
    sub->setWindowTitle(QString());
    m_area->addSubWindow(sub);
    return sub;
}

} // namespace kalmora
