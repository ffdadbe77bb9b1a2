// Text drawn in a rectangle as QPainter::drawText(rect, flags, text) draws
// it, pixel for pixel, but laid out once: the lines, their glyphs and their
// places are kept, and a later paint of the same text, font, rectangle size
// and flags only draws them. Captions are painted on every repaint and
// rarely change, and laying them out is most of what painting them costs.
//
// Only the plain cases are kept: left-to-right text without tabs or
// decorated fonts, and the alignment, word-wrap, single-line, clipping,
// direction and mnemonic flags (an underlined mnemonic included). Anything
// else is drawn by the painter as usual.
//
// A kept text is also drawn once on a transparent picture for the pen it is
// painted with, and later paints copy that picture over the ground: the
// glyphs' coverage blended with the pen's colour is the same sum whether it
// is blended on the ground or on transparency first and then laid over it.
// Pictures are used only on raster devices, at full opacity, with the usual
// composition and no transform beyond a scale and a shift.
#pragma once

#include <QCache>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <optional>

class QRect;

namespace kalmora {

class LaidOutText;

class LaidOutTexts {
public:
    explicit LaidOutTexts(int capacity = 2000, qsizetype pictureBytes = kPictureBytes);
    ~LaidOutTexts();
    LaidOutTexts(const LaidOutTexts &) = delete;
    LaidOutTexts &operator=(const LaidOutTexts &) = delete;

    // Draws `text` in `rect` with the painter's font and pen, as
    // painter.drawText(rect, flags, text) would.
    void draw(QPainter &painter, const QRect &rect, int flags, const QString &text);

    // Whether a text with these flags is laid out once and kept.
    static bool keeps(const QPainter &painter, int flags, const QString &text);

    int size() const { return int(m_texts.size()); }
    int pictures() const { return int(m_pictures.size()); }

    // What the pictures may hold at most, in bytes: the texts of a few
    // windows.
    static constexpr qsizetype kPictureBytes = 3 * 1024 * 1024;

private:
    friend class LaidOutText;   // makes the pictures

    // What a kept text is found by: everything its layout depends on.
    struct Key {
        QString text;
        QFont font;
        int flags;
        QSize room;
        qreal pixelRatio;
        int dpiX;
        int dpiY;
        friend bool operator==(const Key &a, const Key &b) noexcept
        {
            return a.flags == b.flags && a.room == b.room && a.pixelRatio == b.pixelRatio && a.dpiX == b.dpiX
                   && a.dpiY == b.dpiY && a.text == b.text && a.font == b.font;
        }
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.text, key.flags, key.room.width(), key.room.height(), key.dpiX, key.font);
        }
    };

    struct Plain {
        QString text;              // as laid out: mnemonic ampersands taken out
        QList<int> underlined;     // where the shown mnemonics are, in `text`
        Qt::LayoutDirection direction;
    };
    static std::optional<Plain> plain(const QPainter &painter, int flags, const QString &text);

    // A picture of a text is found by the text's key, the pen's colour, the
    // rendering hints, the device scale and where the rectangle's corner
    // falls inside its device pixel: glyphs are placed to fractions of a
    // pixel, so a text's pixels depend on that place.
    struct PictureKey {
        // The cheap parts first: they are compared in this order.
        quint64 colour;
        int hints;
        qreal scale;
        qreal fractionX;
        qreal fractionY;
        Key text;
        friend bool operator==(const PictureKey &a, const PictureKey &b) = default;
        friend size_t qHash(const PictureKey &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.text, key.colour, key.fractionX, key.fractionY);
        }
    };
    // The text's ink on transparency, and where its top-left pixel goes
    // from the device pixel holding the rectangle's corner. No image: no ink.
    struct Picture {
        QImage image;
        QPoint at;
        bool clips = false;          // clipped to its rectangle
        bool painterDraws = false;   // no picture: its ink may reach too far
    };
    static std::optional<PictureKey> pictureKey(const QPainter &painter, const Key &key, const QPoint &corner,
                                                QPointF *whole);
    static void drawPicture(QPainter &painter, const Picture &picture, const QRect &rect, const QPointF &whole);

    QCache<Key, LaidOutText> m_texts;
    QCache<PictureKey, Picture> m_pictures;   // cost: bytes
};

} // namespace kalmora
