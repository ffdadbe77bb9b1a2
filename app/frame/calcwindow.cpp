#include "app/frame/calcwindow.h"

#include "common/ui/accessiblenames.h"
#include "common/ui/keyboard.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace kalmora {

CalcWindow::CalcWindow(CalcKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    const WindowDesign &design = windowDesign(kind);
    for (int k = 0; k <= 64; ++k) {
        const Rgb c = bandColour(kind, k);
        m_bandColours[k] = QColor(c.red, c.green, c.blue);
    }
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Rgb &c = design.tabColour;
    m_tabs = new TabControl(QColor(c.red, c.green, c.blue), this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(twipsRect(design.tabTwips.x(), design.tabTwips.y(), design.tabTwips.width(),
                                  design.tabTwips.height()));
    for (const QString &caption : design.tabs)
        m_tabs->addTab(caption);
    m_tabs->setCurrentIndex(design.firstTab);
    connect(m_tabs, &TabControl::tabClicked, this, &CalcWindow::tabClicked);
    m_tabs->setBackdrop([this](QPainter &painter, const QRect &area) {
        const QPoint corner = m_tabs->pos();
        painter.save();
        painter.setClipRect(area);
        painter.translate(-corner);
        paintBackground(painter, area.translated(corner));
        painter.restore();
    });
    connect(m_tabs, &TabControl::currentChanged, this, [this] {
        if (m_built)
            focusFirstInput();
    });
    keepTabControlInView();
}

void CalcWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_built)
        finishBuilding();
}

void CalcWindow::finishBuilding()
{
    m_built = true;
    installArrowKeys();
    nameFromCaptionsWhenHeard(this);
    if (m_zoom != kSmallestZoom)
        applyZoom();
    focusFirstInput();
}

// A tab with nothing to type or pick keeps the focus in the window itself,
// where the keys that change tabs and windows still reach.
void CalcWindow::focusFirstInput()
{
    const int tab = m_tabs->currentIndex();
    QWidget *page = tabPage(tab);
    QWidget *input = m_firstInput && m_firstInputTab == tab && m_firstInput->isEnabled() && m_firstInput->isVisibleTo(page)
                         ? m_firstInput.data()
                         : firstInput(page);
    m_firstInput = nullptr;
    if (input)
        focusInput(input);
    else
        setFocus(Qt::OtherFocusReason);
}

// Sorting the page's controls in reading order is the costly part of
// finding its first input: done while the window waits, not as it opens.
void CalcWindow::getReadyAhead()
{
    m_firstInputTab = m_tabs->currentIndex();
    m_firstInput = firstInput(tabPage(m_firstInputTab));
    installArrowKeys();
}

// Once, over all the window's controls: the option groups' and scroll bars'
// arrow keys, and each page's Tab order in the focus chain.
void CalcWindow::installArrowKeys()
{
    if (m_arrowKeys)
        return;
    m_arrowKeys = true;
    installOptionKeys(this);
    installTabOrders();
}

void CalcWindow::installTabOrders()
{
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        installTabOrder(tabPage(tab));
}

void CalcWindow::setZoom(int percent)
{
    percent = qBound(kSmallestZoom, percent, kLargestZoom);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    if (!m_built)
        return;   // applied once the window is built
    applyZoom();
    update();
}

// The places and fonts at 100 % are taken the first time the window zooms,
// before anything was scaled.
void CalcWindow::applyZoom()
{
    m_firstInput = nullptr;   // rows rounded anew may read in another order
    if (!m_scaling.recorded())
        m_scaling.record(this);
    m_scaling.apply(m_zoom / 100.0);
    if (m_arrowKeys)
        installTabOrders();   // rows rounded anew may read in another order
    keepTabControlInView();
    if (QScrollArea *area = scrollArea()) {
        // Its scroll bars grow with the window's; laid out anew as after a
        // change of style, it sizes the window again from its new minimum.
        setControlZoom(area, m_zoom / 100.0);
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(area, &restyled);
    }
}

QSize CalcWindow::largestWholeSize()
{
    QSize largest;
    for (CalcKind kind : kAllKinds) {
        const QRect &t = windowDesign(kind).tabTwips;
        const QRect tabs = twipsRect(t.x(), t.y(), t.width(), t.height());
        largest = largest.expandedTo(QSize(tabs.right() + 1, tabs.bottom() + 1));
    }
    return largest;
}

CalcSubWindow::CalcSubWindow(CalcWindow *window) : m_window(window), m_area(new CalcScrollArea(window))
{
    setWidget(m_area);
    setAttribute(Qt::WA_DeleteOnClose);
    bindCloseKeys();
}

// The window menu's close command answers Ctrl+F4 and Ctrl+W on every
// platform. Qt gives it QKeySequence::Close, whose keys come from the
// platform theme's key scheme: Ctrl+F4 in the Windows scheme (offscreen),
// Ctrl+W alone in the X11 one (xcb without a desktop theme).
void CalcSubWindow::bindCloseKeys()
{
    const QList<QKeySequence> platformKeys = QKeySequence::keyBindings(QKeySequence::Close);
    if (!systemMenu() || platformKeys.isEmpty())
        return;
    for (QAction *action : systemMenu()->actions())
        if (action->shortcuts() == platformKeys)
            action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
}

// No frame and no focus of its own: the window fills it, and Tab goes from
// control to control as before. The window paints its whole background
// itself (WA_OpaquePaintEvent), where QScrollArea would have it filled first.
CalcScrollArea::CalcScrollArea(CalcWindow *window)
{
    setObjectName(window->objectName() + QStringLiteral("Scroll"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(window);
    window->setAutoFillBackground(false);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

// QObject drops the connection only after ~QWidget has deleted the window,
// whose focused control then tells QApplication::focusChanged: by then this
// is no longer a CalcScrollArea.
CalcScrollArea::~CalcScrollArea() { disconnect(m_focusWatch); }

// The focus moved by Tab is brought into view as any other, by
// focusChanged(): QScrollArea's own would then bring a field's caret alone.
bool CalcScrollArea::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

namespace {

// Moves `bar` so that the span from `start`, `length` long, shows whole in
// a view `view` long, with `margin` on either side if there is room; one
// longer than the view shows from its start.
void bringIntoView(QScrollBar *bar, int start, int length, int view, int margin)
{
    margin = std::clamp((view - length) / 2, 0, margin);
    if (length > view || start - margin < bar->value())
        bar->setValue(start - margin);
    else if (start + length + margin > bar->value() + view)
        bar->setValue(start + length + margin - view);
}

} // namespace

// A control of the window that gets the focus is brought wholly into view,
// where QScrollArea::ensureWidgetVisible() would bring a field's caret
// alone. Not while a mouse button is down: a control clicked half in view
// would move from under the pointer before the button is let go.
void CalcScrollArea::focusChanged(QWidget *now)
{
    QWidget *window = widget();
    if (!now || !window || !window->isAncestorOf(now) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const int margin = window->fontMetrics().height() / 2;
    const QRect rect(now->mapTo(window, QPoint(0, 0)), now->size());
    const QSize view = viewport()->size();
    bringIntoView(horizontalScrollBar(), rect.x(), rect.width(), view.width(), margin);
    bringIntoView(verticalScrollBar(), rect.y(), rect.height(), view.height(), margin);
}

CalcWindow *calcWindowOf(const QMdiSubWindow *sub)
{
    auto *calc = qobject_cast<const CalcSubWindow *>(sub);
    return calc ? calc->calcWindow() : nullptr;
}

// QMdiArea hides a sub-window while it changes its state (one maximised
// window restored as another is maximised), and QWidget's hiding moves the
// focus away from a hidden control by calling focusNextPrevChild() on the
// sub-window, as a Tab would: the window would come back with the control
// after the one it had. Hidden, the window keeps its control; visible, the
// focus chain moves as Qt's does.
bool CalcSubWindow::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return true;
    return QMdiSubWindow::focusNextPrevChild(next);
}

// The QScrollArea gives the window the size of its viewport, never less
// than this minimum: it scrolls when the tab control does not fit, and
// gives the window back the viewport's size when it fits again.
void CalcWindow::keepTabControlInView()
{
    const QRect tabs = m_tabs->geometry();
    setMinimumSize(tabs.right() + 1, tabs.bottom() + 1);
}

QScrollArea *CalcWindow::scrollArea() const
{
    QWidget *viewport = parentWidget();
    auto *area = qobject_cast<QScrollArea *>(viewport ? viewport->parentWidget() : nullptr);
    return area && area->widget() == this ? area : nullptr;
}

QWidget *CalcWindow::tabPage(int index) const { return m_tabs->page(index); }

void CalcWindow::requestWindow(CalcKind kind) { emit windowRequested(kind); }

int CalcWindow::outerWidthTwips() const
{
    const QWidget *outer = parentWidget() ? parentWidget() : this;
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow *>(w)) {
            outer = w;
            break;
        }
    return outer->width() * kTwipsPerPixel;
}

void CalcWindow::paintBackground(QPainter &painter) const { paintBackground(painter, rect()); }

// The 65 bands, each horizontal band across the outer width and each
// vertical one down as far, painted in the order the design gives on white,
// within `area`. Where the window lies within both (the usual case, a window
// wider than tall), the band that shows at a point is the highest whose
// strip covers it, so each band shows as an L around the top-left corner:
// its row from the left edge to its own column, and its column from the top
// down to its own row. Those pieces tile the window and are filled once
// each, their edges at the same twips as their neighbours' so that the
// raster engine rounds them alike, and only those that meet `area` are
// filled. Elsewhere the strips are laid one over the other as the design
// states them.
void CalcWindow::paintBackground(QPainter &painter, const QRect &area) const
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    const qint64 outer = outerWidthTwips();
    const qint64 band = bandSize(int(outer));
    const qint64 bandsEnd = 65 * band;
    const QRect twipsArea(area.topLeft() * kTwipsPerPixel, area.size() * kTwipsPerPixel);
    const bool tiled = band > 0 && bandsEnd >= outer && twipsArea.right() < outer && twipsArea.bottom() < outer;
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    if (tiled) {
        // Only the bands whose pieces meet the area (a pixel shows a band its
        // twips fall in): a small repaint fills a few.
        const QRect &near = twipsArea;
        const auto firstBand = [band](qint64 twips) { return int(std::clamp<qint64>(twips / band, 0, 64)); };
        for (int k = firstBand(near.top()); k <= firstBand(near.bottom()); ++k) {
            const qint64 top = k * band, bottom = std::min(top + band, outer);
            if (near.left() < bottom)
                painter.fillRect(QRectF(0, qreal(top), qreal(bottom), qreal(bottom - top)), m_bandColours[k]);
        }
        for (int k = firstBand(near.left()); k <= firstBand(near.right()); ++k) {
            const qint64 left = k * band, right = std::min(left + band, outer);
            if (near.top() < left)
                painter.fillRect(QRectF(qreal(left), 0, qreal(right - left), qreal(left)), m_bandColours[k]);
        }
    } else {
        painter.fillRect(QRectF(twipsArea), Qt::white);
        const bool verticalFirst = windowDesign(m_kind).gradient.verticalFirst;
        for (int k = 0; k <= 64 && band > 0; ++k) {
            const QRectF horizontal(0, qreal(k * band), qreal(outer), qreal(band));
            const QRectF vertical(qreal(k * band), 0, qreal(band), qreal(outer));
            painter.fillRect(verticalFirst ? vertical : horizontal, m_bandColours[k]);
            painter.fillRect(verticalFirst ? horizontal : vertical, m_bandColours[k]);
        }
    }
    painter.restore();
}

void CalcWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBackground(painter, event->rect());
}

void CalcWindow::setWorking(const Working &working)
{
    if (working == m_working)
        return;
    m_working = working;
    emit workingChanged();
}

} // namespace kalmora
