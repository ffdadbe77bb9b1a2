/*
 * Paints the colour squares and drawn shapes from plain rectangles and ellipses, and turns mouse
 * and key input on a square into one `clicked` signal. Squares keep the colour they are built
 * with, while shapes can be recoloured and then repaint. The two functions at the end build a
 * widget under its Qt parent, which owns it, and hand its name and geometry to `place`.
 */
#include "utilities/drawing.h"
#include "utilities/colourcode.h"

#include "common/kalmorastyle.h"
#include "common/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kalmora::utilities {

QColor toColor(const Rgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

ColourSquare::ColourSquare(QWidget *parent, const QColor &color) : QWidget(parent), m_color(color)
{
    setCursor(Qt::PointingHandCursor);
    // StrongFocus accepts focus from both the Tab key and a click; without it keyPressEvent would
    // not be reached.
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    // A sunken edge: dark top and left, light bottom and right.
    painter.fillRect(r, palette().color(QPalette::Light));
    // Each fill covers part of the one before. On a 40 × 20 square the dark one takes 39 × 19 and
    // leaves a light last column and row; the colour then takes the inner 38 × 18.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1), palette().color(QPalette::Dark));
    painter.fillRect(r.adjusted(1, 1, -1, -1), m_color);
    if (hasFocus())
        drawFocusMark(painter, r.adjusted(2, 2, -2, -2));
}

void ColourSquare::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the pointer has left it.
    // Testing the position lets the user cancel by dragging off the square.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColourSquare::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Accepting the key keeps it from travelling on to the parent widgets; keys not handled
        // here go to QWidget below.
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

DrawnShape::DrawnShape(QWidget *parent, Kind kind, const QColor &color, const QColor &border)
    : QWidget(parent), m_kind(kind), m_color(color), m_border(border)
{
    // The shapes are only decoration: mouse events pass through to what lies beneath.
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
    // An invalid border colour means none was given. The choice is made at each paint, so such a
    // border follows setColor.
    QPen pen(m_border.isValid() ? m_border : m_color);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(m_color);
    // A pen 2 wide straddles the outline, 1 on each side, so this inset keeps the stroke from
    // being cut at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_kind == Oval) {
        painter.drawEllipse(r);
    } else {
        // A quarter of the shorter side: a 40 × 16 rectangle gets corners of radius 4.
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
