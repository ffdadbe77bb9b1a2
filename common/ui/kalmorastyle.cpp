#include "common/ui/kalmorastyle.h"
#include "common/ui/zoom.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <cmath>

namespace kalmora {

namespace {

// The focus mark around `rect`: a black line under white dots, one pixel
// wide, seen on light and dark colours alike.
void drawFocusMark(QPainter &painter, const QRect &rect)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outline = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outline);
    QPen dots(Qt::white, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(outline);
    painter.restore();
}

} // namespace

void KalmoraStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusMark(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// QMenuBar marks its current entry State_Selected, and State_Sunken only
// while its menu is open; Fusion highlights an entry only when both are set,
// so the entry reached from the keyboard looked like the others. The menu
// bar has the focus only in its keyboard mode: a mouse hovering over it
// leaves the entries as the base style draws them.
void KalmoraStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_MenuBarItem && (option->state & State_Selected) && (option->state & State_Enabled) && widget
        && widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem keyboardItem = *item;
            keyboardItem.state |= State_Sunken;
            QProxyStyle::drawControl(element, &keyboardItem, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void KalmoraStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        drawFocusMark(*painter, subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2));
}

int KalmoraStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    {
        // Some callers give the control only through the option.
        const QWidget *control = widget ? widget : option ? qobject_cast<const QWidget *>(option->styleObject) : nullptr;
        return int(std::lround(size * controlZoom(control)));
    }
    default:
        return size;
    }
}

int KalmoraStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // A lone Alt puts the focus on the menu bar, whose arrows and Enter then
    // work, as on the desktops our users come from.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace kalmora
