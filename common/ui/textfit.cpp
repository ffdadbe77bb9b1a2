/*
 * Fits a line edit's text by trying smaller fonts first, then more width, then a tooltip. Text,
 * size and font changes all lead to fitText(), which starts again from the natural font and the
 * field's own place. Its own font and geometry changes would call it back, so two flags mark them
 * while they run.
 */
#include "common/ui/textfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kalmora {

namespace {

// A font set in points has no pixel size of its own (-1); QFontInfo gives the one really used.
int pixelSizeOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

int textWidth(const QFont &font, const QString &text) { return QFontMetrics(font).horizontalAdvance(text) + 1; }

FittedLineEdit::FittedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &FittedLineEdit::fitText);
    // textEdited() is not emitted for setText(), so it tells a person's typing from the program's
    // text.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_written = false;
        fitText();
    });
}

void FittedLineEdit::setWrittenText(const QString &text)
{
    // Set before setText(), whose textChanged() runs fitText() at once.
    m_written = true;
    setText(text);
}

void FittedLineEdit::setOwnGeometry(const QRect &geometry)
{
    m_widening = true;
    setGeometry(geometry);
    m_widening = false;
}

void FittedLineEdit::widenFor(int missing)
{
    m_placed = geometry();
    QRect wider = m_placed;
    // Moving the left edge keeps the right one: a field at 20 that misses 30 pixels stops at 0 and
    // gains 20.
    wider.setLeft(std::max(0, wider.left() - missing));
    setOwnGeometry(wider);
    raise();
}

int FittedLineEdit::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    return contents.width() - 2 * 2;   // the line edit keeps two pixels free on each side
}

void FittedLineEdit::setNaturalFont(const QFont &font)
{
    m_natural = font;
    m_hasNatural = true;
    applyFont(m_natural, 0);
    fitText();
}

void FittedLineEdit::applyFont(const QFont &font, int shrunk)
{
    m_fitting = true;
    setFont(font);
    m_fitting = false;
    m_shrunk = shrunk;
}

void FittedLineEdit::fitText()
{
    if (m_widening)
        return;
    // The room must be measured at the field's own width, not at the one an earlier text widened
    // it to.
    if (m_placed.isValid()) {
        setOwnGeometry(m_placed);
        m_placed = QRect();
    }
    const QFont inherited = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QFont natural = m_hasNatural ? m_natural.resolve(inherited) : inherited;
    const QString text = displayText();
    const int room = textRoom();
    const int full = pixelSizeOf(natural);
    int size = full;
    QFont candidate = natural;
    // From 10 pixels this tries 9, 8 and 7, then stops, whether the text fits or not.
    while (size > kSmallestTextPixels && textWidth(candidate, text) > room) {
        --size;
        candidate.setPixelSize(size);
    }
    bool whole = textWidth(candidate, text) <= room;
    if (!whole && m_written) {
        widenFor(textWidth(candidate, text) - room);
        whole = textWidth(candidate, text) <= textRoom();
    }
    // A tooltip set by someone else is left alone as long as the text fits.
    if (!whole || m_tip) {
        setToolTip(whole ? QString() : text);
        m_tip = !whole;
    }
    const int shrunk = size == full ? 0 : size;
    if (shrunk == m_shrunk)
        return;
    // An empty QFont lets the field inherit its parent's font again, so later changes there still
    // reach it.
    applyFont(shrunk ? candidate : (m_hasNatural ? m_natural : QFont()), shrunk);
}

void FittedLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (m_widening)
        return;
    m_placed = QRect();   // placed anew (a zoom): that is the field's place now
    fitText();
}

// The parent's font changed (a zoom): fit again from it.
void FittedLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting)
        fitText();
}

} // namespace kalmora
