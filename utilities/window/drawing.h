// The colour squares of the palettes and the drawn parts of the resistor and
// capacitors. Each exposes its colour as the "color" property.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace kalmora::utilities {

struct Rgb;

QColor toColor(const Rgb &rgb);

// A palette square: a small button drawn as a sunken box filled with its
// colour. QAbstractButton gives it its clicks, Space, the focus (a Tab stop,
// with the style's focus mark) and its place for screen readers (a button
// with a press action); a disabled square takes no click. Enter clicks it as
// it clicks a push button.
class ColourSquare : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color)
public:
    ColourSquare(QWidget *parent, const QColor &color);
    QColor color() const { return m_color; }
protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
private:
    QColor m_color;
};

// A filled shape of the drawings, with a border of its own colour unless one
// is given.
class DrawnShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    enum Kind { RoundedRectangle, Oval };
    DrawnShape(QWidget *parent, Kind kind, const QColor &color, const QColor &border = QColor());
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
protected:
    void paintEvent(QPaintEvent *event) override;
private:
    Kind m_kind;
    QColor m_color;
    QColor m_border;
};

// Places a palette square at left, top (twips), with that size and name;
// screen readers call it by the name of its colour, `spoken`.
ColourSquare *colourSquare(QWidget *parent, const QString &name, const QColor &color, const QString &spoken,
                           int left, int top, int width, int height);
DrawnShape *drawnShape(QWidget *parent, const QString &name, DrawnShape::Kind kind, const QColor &color,
                       int left, int top, int width, int height, const QColor &border = QColor());

} // namespace kalmora::utilities
