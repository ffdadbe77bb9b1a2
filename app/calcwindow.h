// The frame shared by the five calculator windows: the tab control SSTab1 at
// its place, the gradient background, and the tab clicks the main window
// turns into status texts.
#pragma once

#include "app/windowdesigns.h"

#include <QColor>
#include <QRect>
#include <QVector>
#include <QWidget>

class QPainter;

namespace kalmora {

class TabControl;

class CalcWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalcWindow(CalcKind kind, QWidget *parent = nullptr);

    CalcKind kind() const { return m_kind; }
    TabControl *tabControl() const { return m_tabs; }
    // The page of tab `index`, on which that tab's controls are placed in
    // twips from the tab control's top-left corner.
    QWidget *tabPage(int index) const;

    // Width of the window with its frame, in twips (the gradient's measure).
    int outerWidthTwips() const;
    // Paints the 65-band gradient on the window's inner area, white beyond
    // band 64.
    void paintBackground(QPainter &painter) const;

    // Shows another calculator window, opening it if needed, as its menu
    // command does; nothing is passed to it.
    void requestWindow(CalcKind kind);

signals:
    void tabClicked();
    void windowRequested(CalcKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The background for one size of the window, kept as the rectangles of
    // one colour that make it up, in device pixels: each pixel in exactly one.
    struct Background {
        QSize size;
        int outerWidthTwips = -1;
        qreal pixelRatio = 0;
        struct Tile {
            QRect rect;
            QRgb colour;
        };
        QVector<Tile> tiles;
    };
    const Background &background(qreal pixelRatio) const;
    void paintBackground(QPainter &painter, const QRect &area) const;

    CalcKind m_kind;
    TabControl *m_tabs;
    mutable Background m_background;
};

} // namespace kalmora
