// The calculator windows of the main window, one per kind, each absent,
// waiting or open. A waiting window is built ahead of its menu command, in
// idle time after the QMdiArea is first painted and after a window is
// closed, and resized to the size it will be shown at: the command only has
// to put it in the QMdiArea and show it. A window asked for before it waits
// is built on the spot.
//
// A waiting window is a top-level QMdiSubWindow that was never shown and has
// no parent: the QMdiArea does not list it, and a screen reader's tree,
// made of the application's shown top-level windows, does not hold it.
#pragma once

#include "app/frame/windowdesigns.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <iterator>
#include <optional>

class QMdiArea;
class QMdiSubWindow;

namespace kalmora {

class CalcWindow;
class CalcSubWindow;

class CalcWindows : public QObject {
    Q_OBJECT
public:
    enum class State { Absent, Waiting, Open };

    explicit CalcWindows(QMdiArea *area);
    ~CalcWindows() override;

    State state(CalcKind kind) const;
    // The open window of that kind and its sub-window; nullptr when not open.
    CalcWindow *calcWindow(CalcKind kind) const;
    QMdiSubWindow *subWindow(CalcKind kind) const;
    // The window built ahead that waits for its menu command; nullptr if none.
    CalcWindow *waitingWindow(CalcKind kind) const;

    // Puts a window of that kind, waiting or built now, maximised in the
    // QMdiArea and makes it the active sub-window. Not for a kind open already.
    QMdiSubWindow *open(CalcKind kind);

    // The zoom of the windows open and of those opened later.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }

    // Off, nothing is built ahead and what waits is thrown away.
    void setBuildingAhead(bool on);
    bool isBuildingAhead() const { return m_ahead; }
    // Builds, or resizes to the QMdiArea viewport's new size, the windows of
    // the kinds not open, one per turn of the event loop, starting `delayMs`
    // from the last call.
    void buildAheadLater(int delayMs);
    // Does at once what is left to build ahead.
    void buildAheadNow();
    // True while something is left to build ahead.
    bool isBuildingPending() const { return m_timer.isActive(); }

    // How long after the first paint, or a window's closing, the windows
    // start being built ahead: past the repaints that follow, well before a
    // user reaches the menu.
    static constexpr int kIdleDelayMs = 200;

signals:
    // A window of that kind has been built or resized again, and waits.
    void waiting(CalcKind kind);
    // A window is about to be shown in the QMdiArea: it is in it, not shown yet.
    void opening(CalcKind kind, QMdiSubWindow *sub, CalcWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot {
        QPointer<CalcSubWindow> sub;
        QSize fittedTo;   // the viewport's size the waiting window was resized to
    };
    Slot &slot(CalcKind kind) { return m_slots[static_cast<int>(kind)]; }
    const Slot &slot(CalcKind kind) const { return m_slots[static_cast<int>(kind)]; }

    std::optional<CalcKind> nextToBuild() const;
    void buildAhead(CalcKind kind);
    CalcSubWindow *build(CalcKind kind) const;
    void paintOffScreen(QWidget *window);
    void buildNextAhead();
    void dropWaiting();

    QMdiArea *m_area;
    QWidget *m_viewport;   // the QMdiArea's, watched for its first paint and its resizes
    Slot m_slots[std::size(kAllKinds)];   // indexed by kind
    QTimer m_timer;
    QImage m_band;   // the band of rows QWidget::render() paints a window into, off screen
    int m_zoom = 100;
    bool m_ahead = true;
    bool m_areaPainted = false;
};

} // namespace kalmora
