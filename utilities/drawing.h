// The colour squares of the palettes and the drawn parts of the resistor and
// capacitors. Each exposes its colour as the "color" property.
#pragma once

#include <QColor>
#include <QWidget>

namespace kalmora::utilities {

struct Rgb;

QColor toColor(const Rgb &rgb);

// A palette square: a small sunken picture box filled with its colour; a
// click raises `clicked` (a disabled square takes no click). It is also a
// stop of the Tab key, with a focus mark, and Space or Enter click it.
class ColourSquare : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color)
public:
    ColourSquare(QWidget *parent, const QColor &color);
    QColor color() const { return m_color; }
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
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
