// Calculator windows built ahead of their menu commands, in the idle time
// after the main window is first painted and after a window is closed. Each
// waits in its frame outside the main window, where the work area's own
// bookkeeping never walks through its controls, laid out at the work area's
// size and painted once off the screen: the command only has to place and
// show it. A window asked for before it is ready is built on the spot.
#pragma once

#include "app/windowdesigns.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <functional>
#include <iterator>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace kalmora {

class ReadyWindows : public QObject {
    Q_OBJECT
public:
    explicit ReadyWindows(QMdiArea *area);
    ~ReadyWindows() override;

    // Which kinds are worth building ahead (those with no window open); all
    // when not set.
    void setWanted(std::function<bool(CalcKind)> wanted) { m_wanted = std::move(wanted); }

    // Off, nothing is built ahead and what was is thrown away.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Builds a window of each wanted kind not ready yet, and fits again those
    // waiting at another size than the work area's, one per turn of the
    // event loop, starting `delayMs` from now (from the last call).
    void prepareAll(int delayMs);
    // A window of this kind in its initial state, in its frame, put in the
    // work area and not shown yet: built ahead or now. It is no longer kept here.
    // The frame comes untitled: the work area lays a titled frame out at much
    // greater cost, so the caller gives it its window's title once shown.
    QMdiSubWindow *take(CalcKind kind);
    // True when a window of that kind is waiting.
    bool isReady(CalcKind kind) const;
    // True when nothing is left to build.
    bool isIdle() const { return !m_timer.isActive(); }

private:
    void fit(CalcKind kind);
    void paintOffScreen(QWidget *window);
    static void prepareAccessibility(QMdiSubWindow *sub);
    QMdiSubWindow *build(CalcKind kind) const;
    void buildNext();

    QMdiArea *m_area;
    QPointer<QMdiSubWindow> m_ready[std::size(kAllKinds)];   // indexed by kind
    QSize m_fittedTo[std::size(kAllKinds)];                  // the work area's size when fitted
    std::function<bool(CalcKind)> m_wanted;
    QTimer m_timer;
    QImage m_band;   // the rows of a window painted off screen at a time
    bool m_enabled = true;
};

} // namespace kalmora
