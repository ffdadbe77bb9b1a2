// Whether a person can bring a control wholly into view: the scroll bars of
// every scroll area around it (a window's own QScrollArea, the work area's
// QMdiArea) moved as far as they go, as a person drags them, and the
// control's rectangle then inside what every parent leaves visible and on
// the screen.
#include "driver.h"

#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>

namespace scenarios {

namespace {

QString rectText(const QRect &r)
{
    return QStringLiteral("%1 × %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The scroll areas whose viewport holds the control, the innermost first.
QVector<QAbstractScrollArea *> scrollAreasAround(QWidget *control)
{
    QVector<QAbstractScrollArea *> areas;
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            areas.append(area);
    return areas;
}

// Moves a scroll bar a person can see so that the span [start, end] of the
// content lies in [0, length) of the viewport, its start first when it is
// longer than the viewport. The bar stops at its ends.
void scrollToShow(QScrollBar *bar, int start, int end, int length)
{
    if (!bar->isVisible())
        return;
    int delta = 0;
    if (end >= length)
        delta = end - (length - 1);
    if (start - delta < 0)
        delta = start;
    if (delta != 0)
        bar->setValue(bar->value() + delta);
}

void scrollToShow(QAbstractScrollArea *area, const QWidget *control)
{
    const QWidget *viewport = area->viewport();
    const QRect rect(control->mapTo(viewport, QPoint(0, 0)), control->size());
    scrollToShow(area->horizontalScrollBar(), rect.left(), rect.right(), viewport->width());
    scrollToShow(area->verticalScrollBar(), rect.top(), rect.bottom(), viewport->height());
}

// What the control's parents leave visible of it, on the screen, in global
// coordinates.
QRect visibleArea(const QWidget *control)
{
    QRect visible = control->screen()->geometry();
    for (const QWidget *w = control->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        visible &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return visible;
}

} // namespace

std::optional<Failure> bringIntoView(QWidget *control)
{
    if (!control->isVisible())
        return Failure{QStringLiteral("wholly in view"), QStringLiteral("is not shown")};
    const QVector<QAbstractScrollArea *> areas = scrollAreasAround(control);
    // A scroll bar that appears narrows the other way's viewport: a second
    // round shows what the first one uncovered.
    for (int round = 0; round < 2; ++round)
        for (QAbstractScrollArea *area : areas) {
            scrollToShow(area, control);
            settle();
        }
    const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QRect visible = visibleArea(control);
    if (visible.contains(whole))
        return std::nullopt;
    return Failure{QStringLiteral("wholly in view"),
                   QStringLiteral("%1 on the screen, with only %2 of it in view")
                       .arg(rectText(whole), visible.intersects(whole) ? rectText(visible & whole) : QStringLiteral("nothing"))};
}

} // namespace scenarios
