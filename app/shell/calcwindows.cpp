#include "app/shell/calcwindows.h"
#include "app/shell/calcfactory.h"
#include "app/frame/calcwindow.h"

#include <QAccessible>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <algorithm>

namespace kalmora {

CalcWindows::CalcWindows(QMdiArea *area) : QObject(area), m_area(area), m_viewport(area->viewport()), m_zoom(CalcWindow::kSmallestZoom)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CalcWindows::buildNextAhead);
    // Building ahead starts once the QMdiArea is on the screen, and the
    // windows waiting are resized again to each new size its viewport takes.
    m_viewport->installEventFilter(this);
}

CalcWindows::~CalcWindows() { dropWaiting(); }

CalcWindows::State CalcWindows::state(CalcKind kind) const
{
    const QMdiSubWindow *sub = slot(kind).sub;
    if (!sub)
        return State::Absent;
    if (!sub->parentWidget())
        return State::Waiting;
    // Closed, a sub-window leaves the QMdiArea's list at once and is deleted
    // later (WA_DeleteOnClose): from then on its kind is absent.
    return m_area->subWindowList().contains(sub) ? State::Open : State::Absent;
}

CalcWindow *CalcWindows::calcWindow(CalcKind kind) const
{
    QMdiSubWindow *sub = subWindow(kind);
    return sub ? calcWindowOf(sub) : nullptr;
}

QMdiSubWindow *CalcWindows::subWindow(CalcKind kind) const
{
    return state(kind) == State::Open ? slot(kind).sub.data() : nullptr;
}

CalcWindow *CalcWindows::waitingWindow(CalcKind kind) const
{
    return state(kind) == State::Waiting ? slot(kind).sub->calcWindow() : nullptr;
}

void CalcWindows::setZoom(int percent)
{
    m_zoom = std::clamp(percent, CalcWindow::kSmallestZoom, CalcWindow::kLargestZoom);
    for (CalcKind kind : kAllKinds)
        if (CalcWindow *window = calcWindow(kind))
            window->setZoom(m_zoom);
}

// The sub-window is left untitled until shown: the QMdiArea lays a titled
// sub-window out at much greater cost, dozens of times while it maximises it.
CalcSubWindow *CalcWindows::build(CalcKind kind) const
{
    CalcWindow *window = createCalcWindow(kind);
    auto *sub = new CalcSubWindow(window);
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    sub->setWindowTitle(QString());
    return sub;
}

// QMdiArea, as this relies on it:
// - addSubWindow() reparents the sub-window into its viewport and lists it
//   in subWindowList(); it neither shows nor activates it, and keeps the
//   size it was given.
// - showMaximized() on a hidden sub-window first shows it in its normal
//   state, which activates it (subWindowActivated is emitted then), then
//   hides it, gives it the viewport's whole rectangle and shows it again,
//   its buttons moved to the main window's QMenuBar. The calculator window
//   inside stays hidden through this and is shown once, at its final size.
// - setActiveSubWindow() on the active sub-window does nothing.
// - close() on a sub-window with WA_DeleteOnClose takes it off
//   subWindowList() and activates the one behind it, and deletes it at the
//   next turn of the event loop: its successor is built ahead from then on.
QMdiSubWindow *CalcWindows::open(CalcKind kind)
{
    Slot &s = slot(kind);
    if (state(kind) != State::Waiting)
        s.sub = build(kind);
    CalcSubWindow *sub = s.sub;
    CalcWindow *window = sub->calcWindow();
    window->setZoom(m_zoom);
    connect(sub, &QObject::destroyed, this, [this] { buildAheadLater(kIdleDelayMs); });
    m_area->addSubWindow(sub);
    emit opening(kind, sub, window);
    window->hide();
    // The size it takes when another window comes to the front, and the
    // one it was resized to if the viewport has changed since.
    sub->resize(m_viewport->size());
    sub->showMaximized();
    window->show();
    m_area->setActiveSubWindow(sub);
    sub->setWindowTitle(window->windowTitle());
    return sub;
}

void CalcWindows::setBuildingAhead(bool on)
{
    m_ahead = on;
    if (!on)
        dropWaiting();
}

// Waiting windows have no parent to delete them. Called too while the
// QMdiArea is being destroyed: only the sub-windows are asked.
void CalcWindows::dropWaiting()
{
    m_timer.stop();
    for (Slot &s : m_slots)
        if (s.sub && !s.sub->parentWidget())
            delete s.sub.data();
}

// Each call puts the work off again: it waits for the program to be idle.
void CalcWindows::buildAheadLater(int delayMs)
{
    if (m_ahead)
        m_timer.start(delayMs);
}

void CalcWindows::buildAheadNow()
{
    m_timer.stop();
    if (!m_ahead)
        return;
    while (const std::optional<CalcKind> kind = nextToBuild())
        buildAhead(*kind);
}

// One window per turn of the event loop, so that a key or a click waiting
// meanwhile is held up by one window's building at most.
void CalcWindows::buildNextAhead()
{
    if (const std::optional<CalcKind> kind = nextToBuild()) {
        buildAhead(*kind);
        m_timer.start(0);
    }
}

std::optional<CalcKind> CalcWindows::nextToBuild() const
{
    const QSize size = m_viewport->size();
    for (CalcKind kind : kAllKinds) {
        switch (state(kind)) {
        case State::Absent: return kind;
        case State::Waiting:
            if (slot(kind).fittedTo != size)
                return kind;
            break;
        case State::Open: break;
        }
    }
    return std::nullopt;
}

// Builds the window if none waits, and resizes it to the size the
// maximised sub-window will give it, which has no title bar. Rendered once
// where nobody sees it, and its first input found: the sizes and fitted
// fonts it needs, and the glyphs in Qt's font engine cache, are all worked
// out before its menu command.
void CalcWindows::buildAhead(CalcKind kind)
{
    Slot &s = slot(kind);
    if (state(kind) != State::Waiting) {
        s.sub = build(kind);
#if QT_CONFIG(accessibility)
        // Qt makes each control's QAccessibleInterface the first time the
        // control is shown, whether a screen reader listens or not: made
        // here, they are only looked up at the opening.
        QAccessible::queryAccessibleInterface(s.sub);
        for (QWidget *widget : s.sub->findChildren<QWidget *>())
            QAccessible::queryAccessibleInterface(widget);
#endif
    }
    CalcWindow *window = s.sub->calcWindow();
    s.fittedTo = m_viewport->size();
    s.sub->resize(s.fittedTo);
    // As its QScrollArea will size it: the viewport's size, never smaller
    // than the window's minimum.
    s.sub->scrollArea()->resize(s.fittedTo);
    window->resize(s.fittedTo);
    if (!window->size().isEmpty()) {
        paintOffScreen(window);
        s.sub->dropWindowHandle();
    }
    window->getReadyAhead();
    // It waits hidden in its sub-window, to be shown once that is maximised
    // (see open()).
    window->hide();
    emit waiting(kind);
}

// Rendered a band of rows at a time into one small QImage shared by every
// window: a QImage of the whole window would be fresh memory each time, its
// pages faulted in one by one, pushing out of the CPU caches what the next
// opening needs.
void CalcWindows::paintOffScreen(QWidget *window)
{
    constexpr int kBandRows = 64;
    if (m_band.width() < window->width())
        m_band = QImage(window->width(), kBandRows, QImage::Format_RGB32);
    for (int top = 0; top < window->height(); top += kBandRows)
        window->render(&m_band, QPoint(),
                       QRegion(0, top, window->width(), std::min(kBandRows, window->height() - top)));
}

bool CalcWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport) {
        if (event->type() == QEvent::Paint && !m_areaPainted) {
            m_areaPainted = true;
            buildAheadLater(kIdleDelayMs);
        } else if (event->type() == QEvent::Resize && m_areaPainted) {
            buildAheadLater(kIdleDelayMs);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kalmora
