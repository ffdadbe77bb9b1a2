/*
 * Draws the icon from vector shapes at whatever size Qt asks for and hands it out as a QIcon. Qt
 * comes in either through a direct paint into a rectangle or through a request for a pixmap, which
 * runs the same paint on a transparent pixmap when the cache has none. The engines hold no state,
 * so copies are interchangeable and share cached pixmaps by key.
 */
#include "app/shell/appicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace kalmora {

namespace {

// data/kalmora.svg, shape by shape, on its 64 by 64 grid.
void paintIcon(QPainter &painter, const QRectF &into)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(into.topLeft());
    painter.scale(into.width() / 64.0, into.height() / 64.0);
    const QColor body(0x1e, 0x7a, 0x3c), dark(0x0c, 0x3b, 0x1c), display(0xe6, 0xf2, 0xd5);
    painter.setPen(QPen(dark, 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(9, 3, 46, 58), 6, 6);
    painter.setPen(QPen(dark, 1));
    painter.setBrush(display);
    painter.drawRoundedRect(QRectF(15, 9, 34, 14), 2, 2);
    painter.fillRect(QRectF(33, 13, 12, 6), dark);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool equals = row == 2 && column == 2;
            painter.setBrush(equals ? QColor(0xf0, 0x8a, 0x00) : QColor(Qt::white));
            // The keys start at x 15, 27.5 and 40 and at y 28, 39 and 50, so the last one ends at
            // 49 by 58, level with the display's right edge.
            painter.drawRoundedRect(QRectF(15 + 12.5 * column, 28 + 11 * row, 9, 8), 1, 1);
        }
    painter.restore();
}

// Drawn once per size and kept in the QPixmapCache: the sub-windows and the
// menu bar ask for the icon's pixmap each time a window opens.
class IconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Keeps the drawing square and centred: in 48 by 32 the side is 32 and x moves by 8.
        const int side = qMin(rect.width(), rect.height());
        paintIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0,
                                   side, side));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QStringLiteral("kalmora-icon-%1x%2").arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap(size);
        // A new QPixmap's content is undefined, and the shapes leave the corners bare.
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    QIconEngine *clone() const override { return new IconEngine; }
    QString key() const override { return QStringLiteral("kalmora"); }
};

} // namespace

QIcon appIcon() { return QIcon(new IconEngine); }

} // namespace kalmora
