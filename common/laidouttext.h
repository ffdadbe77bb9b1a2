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
#pragma once

#include <QCache>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;
class QRect;

namespace kalmora {

class LaidOutText;

class LaidOutTexts {
public:
    explicit LaidOutTexts(int capacity = 2000);
    ~LaidOutTexts();
    LaidOutTexts(const LaidOutTexts &) = delete;
    LaidOutTexts &operator=(const LaidOutTexts &) = delete;

    // Draws `text` in `rect` with the painter's font and pen, as
    // painter.drawText(rect, flags, text) would.
    void draw(QPainter &painter, const QRect &rect, int flags, const QString &text);

    // Whether a text with these flags is laid out once and kept.
    static bool keeps(const QPainter &painter, int flags, const QString &text);

    int size() const { return int(m_texts.size()); }

private:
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

    QCache<Key, LaidOutText> m_texts;
};

} // namespace kalmora
