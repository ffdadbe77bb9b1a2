#include "app/frame/calcwindow.h"

#include "common/ui/accessiblenames.h"
#include "common/ui/keyboard.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/twips.h"

#include <QPaintEvent>
#include <QPainter>

namespace kalmora {

CalcWindow::CalcWindow(CalcKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    const WindowDesign &design = windowDesign(kind);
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
}

CalcSubWindow::CalcSubWindow(CalcWindow *window)
{
    setWidget(window);
    setAttribute(Qt::WA_DeleteOnClose);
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

void CalcWindow::keepTabControlInView()
{
    const QRect tabs = m_tabs->geometry();
    setMinimumSize(tabs.right() + 1, tabs.bottom() + 1);
    // A maximised sub-window fills the QMdiArea's viewport again: no larger
    // than it when it fits, only as large as its tab control when it does not.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub && sub->isMaximized() && sub->parentWidget())
        sub->resize(sub->parentWidget()->size());
}

QWidget *CalcWindow::tabPage(int index) const { return m_tabs->page(index); }

void CalcWindow::requestWindow(CalcKind kind) { emit windowRequested(kind); }

int CalcWindow::outerWidthTwips() const
{
    const QWidget *outer = parentWidget() ? parentWidget() : this;
    return outer->width() * kTwipsPerPixel;
}

void CalcWindow::paintBackground(QPainter &painter) const { paintBackground(painter, rect()); }

// The 65 bands painted one over the other on white, each horizontal band
// across the outer width and each vertical one down as far (in the order
// the design gives), within `area`: a few solid fills, cheaper to redo at
// each paint than a window-sized QPixmap is to keep for every window.
void CalcWindow::paintBackground(QPainter &painter, const QRect &area) const
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    const int outer = outerWidthTwips();
    const bool verticalFirst = windowDesign(m_kind).gradient.verticalFirst;
    const qint64 band = bandSize(outer);
    for (int k = 0; k <= 64; ++k) {
        const Rgb c = bandColour(m_kind, k);
        const QColor colour(c.red, c.green, c.blue);
        const QRectF horizontal(0, qreal(k * band), qreal(outer), qreal(band));
        const QRectF vertical(qreal(k * band), 0, qreal(band), qreal(outer));
        painter.fillRect(verticalFirst ? vertical : horizontal, colour);
        painter.fillRect(verticalFirst ? horizontal : vertical, colour);
    }
    painter.restore();
}

void CalcWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBackground(painter, event->rect());
}

} // namespace kalmora
