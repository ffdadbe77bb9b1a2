// The base class of the five calculator windows: the tab control SSTab1 at
// its place, the gradient background, and the tab clicks the main window
// turns into status texts.
#pragma once

#include "app/frame/windowdesigns.h"
#include "common/ui/zoom.h"

#include <QColor>
#include <array>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QPainter;

namespace kalmora {

class TabControl;

class CalcWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalcWindow(CalcKind kind, QWidget *parent = nullptr);

    CalcKind kind() const { return m_kind; }
    TabControl *tabControl() const { return m_tabs; }
    // The page of tab `index`, on which that tab's controls are placed in
    // twips from the tab control's top-left corner.
    QWidget *tabPage(int index) const;

    // Width of the QMdiSubWindow that holds the window, its frame included,
    // in twips (the gradient's measure).
    int outerWidthTwips() const;
    // Paints the 65-band gradient on the window's inner area, white beyond
    // band 64.
    void paintBackground(QPainter &painter) const;

    // Shows another calculator window, opening it if needed, as its menu
    // command does; nothing is passed to it.
    void requestWindow(CalcKind kind);

    // The zoom of the window's controls, geometry and fonts together, from
    // 100 to 200 %. The window is never smaller than its tab control, so a
    // QMdiArea too small for it scrolls.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }

    // While the window waits to be shown: finds the input its first showing
    // gives the focus to, and gives its option buttons and scroll bars their
    // arrow keys.
    void getReadyAhead();
    static constexpr int kSmallestZoom = 100;
    static constexpr int kLargestZoom = 200;

signals:
    void tabClicked();
    void windowRequested(CalcKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Once the window is built and first shown: the keyboard, the names for
    // screen readers, the zoom, and the focus on the first input.
    void finishBuilding();
    void focusFirstInput();
    void applyZoom();
    void installArrowKeys();
    void installTabOrders();
    void keepTabControlInView();


    void paintBackground(QPainter &painter, const QRect &area) const;

    CalcKind m_kind;
    TabControl *m_tabs;
    bool m_built = false;
    bool m_arrowKeys = false;   // the option buttons' and scroll bars' arrow keys installed
    QPointer<QWidget> m_firstInput;   // found ahead, for the first showing
    int m_firstInputTab = -1;
    int m_zoom = kSmallestZoom;
    std::array<QColor, 65> m_bandColours;   // band k's colour, worked out once
    Zoom m_scaling;
};

// The QMdiSubWindow of a calculator window. Shown again, its window has the
// control that had the focus, where QWidget's hiding would have moved it on.
class CalcSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CalcSubWindow(CalcWindow *window);
    // Deletes the QWindow that QWidget::render() creates for a hidden
    // top-level sub-window whose controls show a widget as they are laid
    // out: a screen reader's tree holds every top-level QWindow, shown or not.
    void dropWindowHandle() { destroy(); }
protected:
    bool focusNextPrevChild(bool next) override;

private:
    void bindCloseKeys();
};

} // namespace kalmora
