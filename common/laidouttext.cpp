#include "common/laidouttext.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <cmath>
#include <optional>
#include <vector>

namespace kalmora {

namespace {

// The flags whose effect is reproduced here (tabs are left to the painter).
constexpr int kKeptFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextWordWrap | Qt::TextDontClip
                           | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextHideMnemonic
                           | Qt::TextExpandTabs | Qt::TextForceLeftToRight | Qt::TextForceRightToLeft;

} // namespace

// One text laid out for one rectangle size: its lines, each with the point
// (from the rectangle's top-left corner) it is drawn at.
class LaidOutText {
public:
    LaidOutText(const QString &text, const QList<int> &underlined, const QFont &font, const QSize &room, int flags,
                Qt::LayoutDirection direction);
    void draw(QPainter &painter, const QPoint &corner) const;
    // The text drawn with `pen` on a transparent picture, its corner at
    // `fraction` of a device pixel; nothing if some ink might fall outside
    // the picture's margin.
    std::optional<LaidOutTexts::Picture> picture(const QPen &pen, QPainter::RenderHints hints, qreal scale,
                                                 const QPointF &fraction) const;

private:
    void drawLines(QPainter &painter, const QPointF &corner) const;

    QTextLayout m_layout;
    std::vector<QPointF> m_origins;   // one per line
    bool m_clips = false;             // the text overflows the rectangle: clip to it
    QSize m_room;
};

// The painter's way: lines as wide as the rectangle when wrapping (else as
// wide as they run), each line's top on a whole pixel, the font's leading
// between lines, and no line laid out below the first one to reach the
// rectangle's bottom unless the text is not clipped. A shown mnemonic is
// underlined, one character long.
LaidOutText::LaidOutText(const QString &text, const QList<int> &underlined, const QFont &font, const QSize &room,
                         int flags, Qt::LayoutDirection direction)
    : m_layout(QString(text).replace(u'\n', QChar::LineSeparator), font), m_room(room)
{
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);   // aligned here, line by line
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    if (!underlined.isEmpty()) {
        QList<QTextLayout::FormatRange> formats;
        for (int at : underlined) {
            QTextLayout::FormatRange range;
            range.start = at;
            range.length = 1;
            range.format.setFontUnderline(true);
            formats.append(range);
        }
        m_layout.setFormats(formats);
    }

    const bool wrap = flags & Qt::TextWordWrap;
    const bool clip = !(flags & Qt::TextDontClip);
    const qreal lineWidth = wrap ? qMax<qreal>(0, room.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    m_layout.beginLayout();
    for (;;) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        if (clip && height >= room.height())
            break;
    }
    m_layout.endLayout();

    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = room.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (room.height() - height) / 2;
    qreal blockLeft = 0;
    if (flags & Qt::AlignRight)
        blockLeft = room.width() - width;
    else if (flags & Qt::AlignHCenter)
        blockLeft = (room.width() - width) / 2;
    m_clips = clip && !QRectF(QPointF(0, 0), QSizeF(room)).contains(QRectF(blockLeft, top, width, height));

    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const qreal advance = m_layout.lineAt(i).horizontalAdvance();
        qreal left = 0;
        if (flags & Qt::AlignRight)
            left = room.width() - advance;
        else if (flags & Qt::AlignHCenter)
            left = (room.width() - advance) / 2;
        m_origins.emplace_back(left, top);
    }
}

void LaidOutText::draw(QPainter &painter, const QPoint &corner) const
{
    if (m_clips) {
        painter.save();
        painter.setClipRect(QRect(corner, m_room), Qt::IntersectClip);
    }
    drawLines(painter, corner);
    if (m_clips)
        painter.restore();
}

void LaidOutText::drawLines(QPainter &painter, const QPointF &corner) const
{
    for (int i = 0; i < m_layout.lineCount(); ++i)
        m_layout.lineAt(i).draw(&painter, corner + m_origins[std::size_t(i)]);
}

namespace {

// The smallest rectangle holding every pixel of `image` that is not
// transparent; empty when there is none.
QRect inkOf(const QImage &image)
{
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (row[last] == 0)
            --last;
        top = qMin(top, y);
        bottom = y;
        left = qMin(left, first);
        right = qMax(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

std::optional<LaidOutTexts::Picture> LaidOutText::picture(const QPen &pen, QPainter::RenderHints hints, qreal scale,
                                                          const QPointF &fraction) const
{
    // The lines' boxes in device pixels, from the corner's device pixel,
    // with a margin for glyphs that reach beyond their advance.
    QRectF lines;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        lines |= m_layout.lineAt(i).naturalTextRect().translated(m_origins[std::size_t(i)]);
    const int margin = 2 + qCeil(QFontMetricsF(m_layout.font()).height() * scale / 2);
    const QRect box(QPoint(qFloor(lines.left() * scale + fraction.x()) - margin,
                           qFloor(lines.top() * scale + fraction.y()) - margin),
                    QPoint(qCeil(lines.right() * scale + fraction.x()) + margin,
                           qCeil(lines.bottom() * scale + fraction.y()) + margin));
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    QPainter drawing(&image);
    drawing.setRenderHints(hints);
    drawing.setPen(pen);
    drawing.setTransform(QTransform(scale, 0, 0, scale, fraction.x() - box.left(), fraction.y() - box.top()));
    drawLines(drawing, QPointF(0, 0));
    drawing.end();

    const QRect ink = inkOf(image);
    if (ink.isEmpty())
        return LaidOutTexts::Picture{QImage(), QPoint(), m_clips};
    if (ink.left() == 0 || ink.top() == 0 || ink.right() == image.width() - 1 || ink.bottom() == image.height() - 1)
        return std::nullopt;   // the margin may have cut some ink off
    return LaidOutTexts::Picture{image.copy(ink), box.topLeft() + ink.topLeft(), m_clips};
}

LaidOutTexts::LaidOutTexts(int capacity, qsizetype pictureBytes) : m_texts(capacity), m_pictures(pictureBytes) {}

LaidOutTexts::~LaidOutTexts() = default;

namespace {

// The text as the painter lays it out: line feeds made spaces on a single
// line; with a mnemonic flag, each ampersand taken out and the character
// after it kept ("&&" gives "&"), that character underlined unless hidden.
void showText(const QString &text, int flags, QString &shown, QList<int> &underlined)
{
    shown = text;
    if (flags & Qt::TextSingleLine)
        shown.replace(u'\n', u' ');
    const bool hide = flags & Qt::TextHideMnemonic;
    if (!(hide || (flags & Qt::TextShowMnemonic)) || !text.contains(u'&'))
        return;
    const QString from = shown;
    shown.clear();
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (from.at(i) == u'&') {
            if (++i == from.size())
                break;
            if (from.at(i) != u'&' && !hide)
                underlined.append(int(shown.size()));
        }
        shown += from.at(i);
    }
}

// Left to right, forced so, given so by the painter, or found so in a text
// with no right-to-left letter; nothing otherwise.
std::optional<Qt::LayoutDirection> direction(const QPainter &painter, int flags, const QString &text)
{
    if (flags & Qt::TextForceRightToLeft)
        return std::nullopt;
    if (flags & Qt::TextForceLeftToRight)
        return Qt::LeftToRight;
    if (painter.layoutDirection() == Qt::RightToLeft)
        return std::nullopt;
    for (QChar c : text)
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return std::nullopt;
    return painter.layoutDirection();
}

} // namespace

std::optional<LaidOutTexts::Plain> LaidOutTexts::plain(const QPainter &painter, int flags, const QString &text)
{
    if (text.isEmpty() || (flags & ~kKeptFlags) || !painter.device())
        return std::nullopt;
    const QFont &font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return std::nullopt;
    for (QChar c : text)
        if (c == u'\t' || c == u'\r' || c.unicode() == 0x9c)   // tabs, returns, length variants
            return std::nullopt;
    const std::optional<Qt::LayoutDirection> dir = direction(painter, flags, text);
    if (!dir)
        return std::nullopt;
    Plain kept{QString(), {}, *dir};
    showText(text, flags, kept.text, kept.underlined);
    if (kept.text.isEmpty())
        return std::nullopt;
    return kept;
}

bool LaidOutTexts::keeps(const QPainter &painter, int flags, const QString &text)
{
    return plain(painter, flags, text).has_value();
}

void LaidOutTexts::draw(QPainter &painter, const QRect &rect, int flags, const QString &text)
{
    const std::optional<Plain> kept = plain(painter, flags, text);
    if (!kept) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QPaintDevice *device = painter.device();
    // Only texts laid out left to right are kept: the direction needs no
    // place in the key.
    Key key{text, painter.font(), flags, rect.size(), device->devicePixelRatio(), device->logicalDpiX(),
            device->logicalDpiY()};
    QPointF whole;
    const std::optional<PictureKey> pictureKey = LaidOutTexts::pictureKey(painter, key, rect.topLeft(), &whole);
    const Picture *found = pictureKey ? m_pictures.object(*pictureKey) : nullptr;
    if (found && !found->painterDraws) {
        drawPicture(painter, *found, rect, whole);
        return;
    }
    LaidOutText *laidOut = m_texts.object(key);
    if (!laidOut) {
        laidOut = new LaidOutText(kept->text, kept->underlined, painter.font(), rect.size(), flags, kept->direction);
        m_texts.insert(std::move(key), laidOut);
    }
    if (pictureKey && !found) {
        std::optional<Picture> picture =
            laidOut->picture(painter.pen(), painter.renderHints(), pictureKey->scale,
                             QPointF(pictureKey->fractionX, pictureKey->fractionY));
        if (picture) {
            const qsizetype bytes = qMax<qsizetype>(64, picture->image.sizeInBytes());
            auto *made = new Picture(std::move(*picture));
            drawPicture(painter, *made, rect, whole);
            m_pictures.insert(*pictureKey, made, bytes);   // may drop it at once when too large
            return;
        }
        // Not tried again at each paint.
        m_pictures.insert(*pictureKey, new Picture{QImage(), QPoint(), false, true}, 64);
    }
    laidOut->draw(painter, rect.topLeft());
}

// Pictures serve raster devices painted at full opacity with the usual
// composition, a solid pen, and a transform that only scales alike both
// ways (by a multiple of 1/64, so that every place sums exactly) and shifts.
std::optional<LaidOutTexts::PictureKey> LaidOutTexts::pictureKey(const QPainter &painter, const Key &key,
                                                                  const QPoint &corner, QPointF *whole)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QPen &pen = painter.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || !pen.brush().transform().isIdentity())
        return std::nullopt;
    const QTransform &transform = painter.deviceTransform();
    const qreal scale = transform.m11();
    if (transform.type() > QTransform::TxScale || transform.m22() != scale || scale <= 0 || scale > 64
        || scale * 64 != std::floor(scale * 64))
        return std::nullopt;
    const QPointF at = transform.map(QPointF(corner));
    *whole = QPointF(std::floor(at.x()), std::floor(at.y()));
    return PictureKey{pen.color().rgba64(), int(painter.renderHints()), scale, at.x() - whole->x(),
                      at.y() - whole->y(), key};
}

// Lays the picture over the ground in device pixels, where its pixels fall
// whole.
void LaidOutTexts::drawPicture(QPainter &painter, const Picture &picture, const QRect &rect, const QPointF &whole)
{
    if (picture.image.isNull())
        return;
    const QTransform &shift = painter.deviceTransform();
    if (!picture.clips && shift.type() <= QTransform::TxTranslate) {
        // Logical pixels are device pixels: no state to change and restore.
        painter.drawImage(whole + QPointF(picture.at) - QPointF(shift.dx(), shift.dy()), picture.image);
        return;
    }
    painter.save();
    if (picture.clips)
        painter.setClipRect(rect, Qt::IntersectClip);
    const qreal scale = painter.deviceTransform().m11();
    if (scale != 1.0)
        painter.scale(1 / scale, 1 / scale);
    const QTransform &device = painter.deviceTransform();
    painter.drawImage(whole + QPointF(picture.at) - QPointF(device.dx(), device.dy()), picture.image);
    painter.restore();
}

} // namespace kalmora
