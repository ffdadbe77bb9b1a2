/*
 * Scales a built window from one recorded state. Zoom::record() walks the controls below a root
 * and stores their geometry, size limits and fonts; Zoom::apply() computes from those stored
 * values, not from the current ones, so repeated zooms do not add up rounding errors. It therefore
 * has to follow a record() made at 100 %. The factor is also kept per root in a shared table,
 * which setControlZoom() fills and controlZoom() searches upwards from a widget.
 */
#include "common/ui/zoom.h"
#include "common/ui/fields.h"
#include "common/ui/textfit.h"
#include "common/ui/widgets.h"
#include "common/ui/tabcontrol.h"

#include <QFontInfo>
#include <QHash>
#include <QWidget>
#include <cmath>

namespace kalmora {

namespace {

// Halves go away from zero: 15 at 1.5 is 22.5 and becomes 23.
int scaled(int value, double factor) { return int(std::lround(value * factor)); }

QSize scaledSize(const QSize &size, double factor)
{
    // QWIDGETSIZE_MAX means "no maximum" to Qt. It is passed through unscaled, or a zoom below 1
    // would turn it into a real limit.
    auto one = [factor](int v) { return v >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(v, factor); };
    return QSize(one(size.width()), one(size.height()));
}

// The roots of zoomed controls and their zoom; none at 100 %, so that the
// style's look-up ends at once in a window that is not zoomed.
QHash<const QWidget *, double> &zoomedRoots()
{
    static QHash<const QWidget *, double> roots;
    return roots;
}

} // namespace

void setControlZoom(QWidget *root, double factor)
{
    QHash<const QWidget *, double> &roots = zoomedRoots();
    if (factor == 1.0) {
        roots.remove(root);
        return;
    }
    // The table holds bare pointers, so an entry must go when its widget does: a new widget at the
    // same address would inherit the zoom.
    if (!roots.contains(root))
        QObject::connect(root, &QObject::destroyed, root, [root] { zoomedRoots().remove(root); });
    roots.insert(root, factor);
}

double controlZoom(const QWidget *widget)
{
    const QHash<const QWidget *, double> &roots = zoomedRoots();
    if (roots.isEmpty())
        return 1.0;
    // The look-up comes before the window test, so a window that is itself a root is found, while
    // a dialog does not take the zoom of its parent window.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const auto found = roots.constFind(w);
        if (found != roots.constEnd())
            return found.value();
        if (w->isWindow())
            break;
    }
    return 1.0;
}

// With `whole` 1000 x 700, `room` 1300 x 900 and steps of 10 from 100, 120 % needs 1200 x 840 and
// fits; 130 % needs 1300 x 910 and ends the search, giving 120. A step of 0 or less gives
// `smallest`.
int fittingZoom(const QSize &room, const QSize &whole, int smallest, int largest, int step)
{
    int fitting = smallest;
    for (int percent = smallest + step; step > 0 && percent <= largest; percent += step) {
        const QSize needed = scaledSize(whole, percent / 100.0);
        if (needed.width() > room.width() || needed.height() > room.height())
            break;
        fitting = percent;
    }
    return fitting;
}

QFont scaledFont(const QFont &font, double factor)
{
    QFont result = font;
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the size in pixels.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    result.setPixelSize(qMax(1, scaled(pixels, factor)));
    return result;
}

void Zoom::record(QWidget *root)
{
    m_root = root;
    m_rootFont = root->font();
    m_placed.clear();
    recordTree(root);
}

void Zoom::recordOne(QWidget *widget)
{
    Placed placed{widget, widget->geometry(), widget->minimumSize(), widget->maximumSize(), widget->font(),
                  widget->testAttribute(Qt::WA_SetFont)};
    // These two classes report a natural font, which replaces the one read from the widget.
    // Without one, ownFont is false and apply() leaves the control's font alone.
    if (auto *field = qobject_cast<const FittedLineEdit *>(widget)) {
        placed.ownFont = field->hasNaturalFont();
        placed.font = field->naturalFont();
    } else if (auto *label = qobject_cast<const ClickLabel *>(widget)) {
        const std::optional<QFont> natural = label->naturalFont();
        placed.ownFont = natural.has_value();
        placed.font = natural.value_or(QFont());
    }
    m_placed.append(placed);
}

void Zoom::recordTree(QWidget *container)
{
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        recordOne(widget);
        if (auto *tabs = qobject_cast<TabControl *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget *page = tabs->page(i);
                // The empty geometry marks an entry recorded for its font only.
                if (page->testAttribute(Qt::WA_SetFont))
                    m_placed.append({page, QRect(), QSize(), QSize(), page->font(), true});
                recordTree(page);
            }
        } else if (holdsPlacedControls(widget)) {
            recordTree(widget);
        }
    }
}

void Zoom::apply(double factor)
{
    if (!m_root)
        return;
    // Before the controls are placed anew: a list box lays its scroll bar
    // out as it is resized.
    setControlZoom(m_root, factor);
    // Controls without a font of their own inherit this one, so it is set on the root once.
    m_root->setFont(scaledFont(m_rootFont, factor));
    for (const Placed &placed : std::as_const(m_placed)) {
        QWidget *widget = placed.widget;
        if (!widget)
            continue;
        if (placed.ownFont) {
            const QFont font = scaledFont(placed.font, factor);
            if (auto *field = qobject_cast<FittedLineEdit *>(widget))
                field->setNaturalFont(font);
            else
                widget->setFont(font);
        }
        if (!placed.geometry.isValid())
            continue;   // a tab page: its tab control places it
        const QRect g = placed.geometry;
        const int left = scaled(g.x(), factor), top = scaled(g.y(), factor);
        // The limits go first, because setGeometry() holds the size within those in force and the
        // old ones could cut the new size.
        widget->setMinimumSize(scaledSize(placed.minimum, factor));
        widget->setMaximumSize(scaledSize(placed.maximum, factor));
        // The right and bottom edges are scaled and the width and height derived from them, so
        // touching controls still touch. At 1.5, x = 1 and width 1 give edges 2 and 3, and a
        // neighbour at x = 2 starts at 3.
        widget->setGeometry(left, top, scaled(g.x() + g.width(), factor) - left, scaled(g.y() + g.height(), factor) - top);
    }
    // Comes last, when the controls have their new sizes and fonts.
    fitTexts(m_root);
}

} // namespace kalmora
