#include "app/readywindows.h"
#include "app/calcfactory.h"
#include "app/calcwindow.h"

#include <QAccessible>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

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

// Each call puts the work off again: it waits for the program to be idle.
void ReadyWindows::prepareAll(int delayMs)
{
    if (m_enabled)
        m_timer.start(delayMs);
}

QMdiSubWindow *ReadyWindows::build(CalcKind kind) const { return new CalcSubWindow(createCalcWindow(kind)); }

// Lays the window out at the size it will be shown at, and paints it once
// where nobody sees it: the sizes, fitted fonts, pictures and glyphs it needs
// are all worked out before its menu command, and so is its first input.
void ReadyWindows::fit(CalcKind kind)
{
    QMdiSubWindow *sub = m_ready[static_cast<int>(kind)];
    QWidget *window = sub->widget();
    // Fitted on its own: in the work area, its frame would lay it out with
    // a title bar, which it has not once maximised.
    if (sub->parentWidget())
        sub->setParent(nullptr, sub->windowFlags());
    const QSize size = m_area->viewport()->size();
    m_fittedTo[static_cast<int>(kind)] = size;
    sub->resize(size);
    window->resize(size);
    if (!window->size().isEmpty())
        paintOffScreen(window);
    if (auto *calc = qobject_cast<CalcWindow *>(window))
        calc->getReadyAhead();
    // It waits hidden in its frame, to be shown once the frame is maximised
    // (see Kalmora::openCalculator). Hidden at the opening instead, it would
    // cost the opening a walk through every control.
    window->hide();
    // The frame then waits in the work area, hidden and not one of its
    // windows until its menu command: moving a window's controls into the
    // work area is another walk through every one of them.
    sub->setParent(m_area->viewport(), sub->windowFlags());
}

// The toolkit makes an accessibility object for each control the first time
// it is shown, whether a screen reader listens or not: made here, they are
// only looked up when the window is shown.
void ReadyWindows::prepareAccessibility(QMdiSubWindow *sub)
{
#if QT_CONFIG(accessibility)
    QAccessible::queryAccessibleInterface(sub);
    for (QWidget *widget : sub->findChildren<QWidget *>())
        QAccessible::queryAccessibleInterface(widget);
#else
    Q_UNUSED(sub);
#endif
}

// Painted in bands of rows, into one small image kept for every window: a
// whole window's image was fresh memory each time, its pages faulted in one
// by one (five times the painting itself), pushing out of the caches what
// the next opening needs.
void ReadyWindows::paintOffScreen(QWidget *window)
{
    constexpr int kBandRows = 64;
    if (m_band.width() < window->width())
        m_band = QImage(window->width(), kBandRows, QImage::Format_RGB32);
    for (int top = 0; top < window->height(); top += kBandRows)
        window->render(&m_band, QPoint(),
                       QRegion(0, top, window->width(), std::min(kBandRows, window->height() - top)));
}

// One window per turn of the event loop, so that a key or a click waiting
// meanwhile is held up by one window's building at most. A waiting window
// is fitted again when the work area has changed size since.
void ReadyWindows::buildNext()
{
    for (CalcKind kind : kAllKinds) {
        QPointer<QMdiSubWindow> &ready = m_ready[static_cast<int>(kind)];
        if (ready) {
            if (m_fittedTo[static_cast<int>(kind)] == m_area->viewport()->size())
                continue;
        } else if (m_wanted && !m_wanted(kind)) {
            continue;
        } else {
            ready = build(kind);
            prepareAccessibility(ready);
        }
        fit(kind);
        m_timer.start(0);
        return;
    }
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
