// The base class of the five calculator windows: the tab control SSTab1 at
// its place, the gradient background, and the tab clicks the main window
// turns into status texts.
#pragma once

#include "app/frame/windowdesigns.h"
#include "common/core/working.h"
#include "common/ui/zoom.h"

#include <QColor>
#include <array>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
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
    // in twips (the gradient's measure); outside one, of the parent widget.
    int outerWidthTwips() const;
    // Paints the 65-band gradient on the window's inner area, white beyond
    // band 64.
    void paintBackground(QPainter &painter) const;

    // Shows another calculator window, opening it if needed, as its menu
    // command does; nothing is passed to it.
    void requestWindow(CalcKind kind);

    // The zoom of the window's controls, geometry and fonts together, from
    // 100 to 200 %. The window is never smaller than its tab control, so the
    // QScrollArea that holds it scrolls when it is larger than the work area.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // The size the largest of the five windows takes at 100 %, its tab
    // control whole.
    static QSize largestWholeSize();

    // While the window waits to be shown: finds the input its first showing
    // gives the focus to, and gives its option buttons and scroll bars their
    // arrow keys.
    void getReadyAhead();

    // The working of the figures the window shows last computed, for the
    // panel "Détail du calcul": a tab sets it when it writes a result (a
    // table, when its current row changes) and sets an empty one when it
    // clears the results it explained.
    void setWorking(const Working &working);
    const Working &working() const { return m_working; }

    static constexpr int kSmallestZoom = 100;
    static constexpr int kLargestZoom = 200;

signals:
    void tabClicked();
    void windowRequested(CalcKind kind);
    void workingChanged();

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
    // The QScrollArea whose widget the window is, if any.
    QScrollArea *scrollArea() const;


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
    Working m_working;
};

// The QScrollArea that holds a calculator window in its QMdiSubWindow: as
// large as the work area, it scrolls the window when that is larger, and
// brings a control of the window that gets the focus wholly into view.
class CalcScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CalcScrollArea(CalcWindow *window);
    ~CalcScrollArea() override;
protected:
    bool focusNextPrevChild(bool next) override;
private:
    void focusChanged(QWidget *now);

    QMetaObject::Connection m_focusWatch;
};

// The QMdiSubWindow of a calculator window, its widget a CalcScrollArea.
// Shown again, its window has the control that had the focus, where
// QWidget's hiding would have moved it on.
class CalcSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CalcSubWindow(CalcWindow *window);
    CalcWindow *calcWindow() const { return m_window; }
    QScrollArea *scrollArea() const { return m_area; }
    // Deletes the QWindow that QWidget::render() creates for a hidden
    // top-level sub-window whose controls show a widget as they are laid
    // out: a screen reader's tree holds every top-level QWindow, shown or not.
    void dropWindowHandle() { destroy(); }
protected:
    bool focusNextPrevChild(bool next) override;

private:
    void bindCloseKeys();

    CalcWindow *m_window;
    QScrollArea *m_area;
};

// The calculator window a QMdiSubWindow holds; nullptr for any other.
CalcWindow *calcWindowOf(const QMdiSubWindow *sub);

} // namespace kalmora
