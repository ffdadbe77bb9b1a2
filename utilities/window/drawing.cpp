/*
 * Provides the two painted widgets of the colour frames: a palette button that can be clicked or
 * focused, and a shape that only shows a colour. The helper functions create, name and place them,
 * and the parent widget owns them. A new shape colour appears at the repaint that update() asks
 * for.
 */
#include "utilities/window/drawing.h"
#include "utilities/calc/colourcode.h"

#include "common/ui/fields.h"
#include "common/ui/widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace kalmora::utilities {

QColor toColor(const Rgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

ColourSquare::ColourSquare(QWidget *parent, const QColor &color) : QAbstractButton(parent), m_color(color)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A sunken edge one pixel wide (dark top and left, light bottom and
    // right) around the colour.
    qDrawShadePanel(&painter, rect(), option.palette, true, 1, nullptr);
    // Inset by one pixel so that the edge just drawn stays visible.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_color);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(2, 2, -2, -2);
    focus.backgroundColor = m_color;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void ColourSquare::keyPressEvent(QKeyEvent *event)
{
    if (clicksPushButton(event)) {
        // Sends the same clicked signal as the mouse does. The event stops here so that the base
        // class does not act on it as well.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

DrawnShape::DrawnShape(QWidget *parent, Kind kind, const QColor &color, const QColor &border)
    : QWidget(parent), m_kind(kind), m_color(color), m_border(border)
{
    // Clicks on a drawing pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawnShape::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void DrawnShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With an invalid border colour the outline takes the fill colour.
    QPen pen(m_border.isValid() ? m_border : m_color);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(m_color);
    // Half of the 2-pixel pen falls outside the path, so an inset of 1 keeps the outline within
    // the widget.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_kind == Oval) {
        painter.drawEllipse(r);
    } else {
        // The corners take a quarter of the shorter side: 62 by 14 gives 14 / 4 = 3.5.
        const qreal radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
    }
}

ColourSquare *colourSquare(QWidget *parent, const QString &name, const QColor &color, const QString &spoken,
                           int left, int top, int width, int height)
{
    auto *square = new ColourSquare(parent, color);
    square->setAccessibleName(spoken);
    place(square, name, left, top, width, height);
    return square;
}

DrawnShape *drawnShape(QWidget *parent, const QString &name, DrawnShape::Kind kind, const QColor &color,
                       int left, int top, int width, int height, const QColor &border)
{
    auto *shape = new DrawnShape(parent, kind, color, border);
    place(shape, name, left, top, width, height);
    return shape;
}

} // namespace kalmora::utilities
