// Text drawn in a rectangle as QPainter::drawText(rect, flags, text) draws
// it, pixel for pixel, but laid out once: the lines, their glyphs and their
// places are kept, and a later paint of the same text, font, rectangle size
// and flags only draws them. Captions are painted on every repaint and
// rarely change, and laying them out is most of what painting them costs.
//
// Only the plain cases are kept: left-to-right text without tabs, underlined
// mnemonics or decorated fonts, and the alignment, word-wrap, clipping,
// direction and mnemonic flags. Anything else is drawn by the painter as usual.
#pragma once

#include <QCache>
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
    struct Plain {
        QString text;   // as laid out: mnemonic ampersands taken out
        Qt::LayoutDirection direction;
    };
    static std::optional<Plain> plain(const QPainter &painter, int flags, const QString &text);

    QCache<QString, LaidOutText> m_texts;
};

} // namespace kalmora
