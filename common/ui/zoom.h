// Zooming a built window: every control placed in twips keeps its place,
// size and font at 100 % and is scaled from them, geometry and fonts
// together, so the window looks the same, larger.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QVector>

class QWidget;

namespace kalmora {

class Zoom {
public:
    // Takes the places, sizes and fonts of the controls below `root` as they
    // are now: the 100 % of later zooms.
    void record(QWidget *root);
    bool recorded() const { return m_root != nullptr; }
    // Scales every recorded control by `factor` (1 for 100 %).
    void apply(double factor);

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum, maximum;
        QFont font;
        bool ownFont = false;
    };
    void recordTree(QWidget *container);
    void recordOne(QWidget *widget);

    QPointer<QWidget> m_root;
    QFont m_rootFont;
    QVector<Placed> m_placed;
};

// A font `factor` times as large, in whole pixels.
QFont scaledFont(const QFont &font, double factor);

// The zoom the style gives the controls below `root` (`root` included):
// their option circles, check marks, the arrows of counters and scroll
// bars grow with it. 1 takes it away.
void setControlZoom(QWidget *root, double factor);
// The zoom of the nearest root at or above `widget` in its window, 1 when
// there is none.
double controlZoom(const QWidget *widget);

// The largest zoom from `smallest` to `largest` percent, in steps of `step`,
// at which something `whole` pixels large at 100 % fits in `room`;
// `smallest` when not even that fits.
int fittingZoom(const QSize &room, const QSize &whole, int smallest, int largest, int step);

} // namespace kalmora
