#include "common/ui/kalmorastyle.h"
#include "common/ui/zoom.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <cmath>

#include <cmath>

namespace kalmora {

namespace {

// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor blend(const QColor &from, const QColor &to, double share)
{
    auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// The ground a text role is drawn on.
QPalette::ColorRole groundOf(QPalette::ColorRole text)
{
    switch (text) {
    case QPalette::ButtonText:
        return QPalette::Button;
    case QPalette::Text:
    case QPalette::PlaceholderText:
        return QPalette::Base;
    case QPalette::HighlightedText:
        return QPalette::Highlight;
    default:
        return QPalette::Window;
    }
}

// Blending steps, in hundredths: fine enough that no step is seen.
constexpr int kSteps = 100;

// The focus mark around `rect`: a black line with a white one inside it,
// one pixel each, solid, seen on light and dark colours alike and as plainly
// as a field's focus frame.
void drawFocusMark(QPainter &painter, const QRect &rect)
{
    if (rect.width() < 4 || rect.height() < 4)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outline = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outline);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outline.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &ground)
{
    const QColor opaque = text.toRgb();
    if (contrastRatio(opaque, ground) >= kReadableContrast)
        return opaque;
    // A shade toward the end, black or white, on the text's side of the
    // ground, as little as it takes; when even that end falls short, the
    // text goes over to the other side and takes its end whole, which leaves
    // room for a dimmed shade.
    const bool darker = luminance(opaque) <= luminance(ground);
    const QColor end = darker ? QColor(Qt::black) : QColor(Qt::white);
    if (contrastRatio(end, ground) < kEnabledContrast)
        return darker ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step < kSteps; ++step) {
        const QColor shade = blend(opaque, end, double(step) / kSteps);
        if (contrastRatio(shade, ground) >= kEnabledContrast)
            return shade;
    }
    return end;
}

QColor dimmedOn(const QColor &text, const QColor &ground)
{
    // Dimmed at most half way to the ground, and no further than a contrast
    // whose smoothed small figures still read: 6:1 where the ground leaves
    // room for it, else a little above the least.
    const double least = std::max(kReadableContrast + 0.3, std::min(6.0, contrastRatio(text, ground) * 0.75));
    for (int step = kSteps / 2; step > 0; --step) {
        const QColor shade = blend(text, ground, double(step) / kSteps);
        if (contrastRatio(shade, ground) >= least)
            return shade;
    }
    return text.toRgb();
}

void KalmoraStyle::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    for (const QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        const QColor ground = palette.color(QPalette::Disabled, groundOf(text));
        const QColor enabled = readableOn(palette.color(QPalette::Active, text), ground);
        palette.setColor(QPalette::Disabled, text, dimmedOn(enabled, ground));
    }
}

void KalmoraStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (textRole == QPalette::NoRole || text.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPalette::ColorGroup shown = enabled ? (palette.currentColorGroup() == QPalette::Disabled
                                                      ? QPalette::Active
                                                      : palette.currentColorGroup())
                                               : QPalette::Disabled;
    const QPalette::ColorRole groundRole = groundOf(textRole);
    const QPalette::ColorGroup lively = shown == QPalette::Disabled ? QPalette::Active : shown;
    const QColor ground = palette.color(shown, groundRole);
    const QColor readable = readableOn(palette.color(lively, textRole), ground);
    QColor colour = readable;
    if (!enabled) {
        // The palette's own dimmed colour when it is readable, else the
        // readable colour dimmed.
        const QColor own = palette.color(QPalette::Disabled, textRole);
        colour = contrastRatio(own, ground) >= kReadableContrast && own != palette.color(lively, textRole)
                     ? own
                     : dimmedOn(readable, ground);
    }
    if (colour == palette.color(palette.currentColorGroup(), textRole)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    QPalette readablePalette = palette;
    readablePalette.setColor(palette.currentColorGroup(), textRole, colour);
    QProxyStyle::drawItemText(painter, rect, flags, readablePalette, enabled, text, textRole);
}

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
    // Some styles (Fusion) show a button's focus only as a tinted outline:
    // it gets the focus mark of every other control too.
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            drawFocusMark(*painter, subElementRect(SE_PushButtonFocusRect, button, widget));
    }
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
    // A dimmed text is drawn readable on its own: a white etch under it
    // would blur it on the darker pages.
    if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace kalmora
