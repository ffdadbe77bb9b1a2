#include "app/calcwindow.h"

#include "common/accessiblenames.h"
#include "common/keyboard.h"
#include "common/tabcontrol.h"
#include "common/twips.h"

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
    installOptionKeys(this);
    nameFromCaptionsWhenHeard(this);
    if (m_zoom != kSmallestZoom)
        applyZoom();
    focusFirstInput();
}

void CalcWindow::focusFirstInput() { kalmora::focusFirstInput(tabPage(m_tabs->currentIndex())); }

bool CalcWindow::focusNextPrevChild(bool next)
{
    if (focusNextStop(tabPage(m_tabs->currentIndex()), next))
        return true;
    return QWidget::focusNextPrevChild(next);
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
    if (!m_scaling.recorded())
        m_scaling.record(this);
    m_scaling.apply(m_zoom / 100.0);
    keepTabControlInView();
}

CalcSubWindow::CalcSubWindow(CalcWindow *window)
{
    setWidget(window);
    setAttribute(Qt::WA_DeleteOnClose);
}

// The work area gives the focus to a window it activates as a Tab from the
// window itself would: to the control that had it, not the one after.
bool CalcSubWindow::focusNextPrevChild(bool next)
{
    auto *window = qobject_cast<CalcWindow *>(widget());
    if (!window)
        return QMdiSubWindow::focusNextPrevChild(next);
    QWidget *last = window->focusWidget();
    if (last && last != window && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::ActiveWindowFocusReason);
    else
        window->focusFirstInput();
    return true;
}

void CalcWindow::keepTabControlInView()
{
    const QRect tabs = m_tabs->geometry();
    setMinimumSize(tabs.right() + 1, tabs.bottom() + 1);
    // A maximised window fills the work area again: no larger than it when
    // it fits, only as large as its tab control when it does not.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub && sub->isMaximized() && sub->parentWidget())
        sub->resize(sub->parentWidget()->size());
}

QWidget *CalcWindow::tabPage(int index) const { return m_tabs->page(index); }

void CalcWindow::requestWindow(CalcKind kind) { emit windowRequested(kind); }

int CalcWindow::outerWidthTwips() const
{
    const QWidget *frame = parentWidget() ? parentWidget() : this;
    return frame->width() * kTwipsPerPixel;
}

void CalcWindow::paintBackground(QPainter &painter) const
{
    const bool verticalFirst = windowDesign(m_kind).gradient.verticalFirst;
    const qint64 width = outerWidthTwips();
    const qint64 band = bandSize(int(width));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (int k = 0; k <= 64; ++k) {
        const Rgb c = bandColour(m_kind, k);
        const QColor colour(c.red, c.green, c.blue);
        const qreal start = qreal(k * band);
        const QRectF horizontal(0, start, qreal(width), qreal(band));
        const QRectF vertical(start, 0, qreal(band), qreal(width));
        painter.fillRect(verticalFirst ? vertical : horizontal, colour);
        painter.fillRect(verticalFirst ? horizontal : vertical, colour);
    }
    painter.restore();
}

void CalcWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintBackground(painter);
}

} // namespace kalmora
