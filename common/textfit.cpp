/*
 * Measures a line edit's text from its natural font on every call to fit(), not from the font it
 * shows now, so a shrunk field can grow back. The size last applied is remembered, and fit() sets
 * the font again only when that size changes.
 */
#include "common/textfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>

namespace kalmora {

namespace {

int pixelSizeOf(const QFont &font)
{
    // pixelSize() is -1 for a font set in points.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

int textWidth(const QFont &font, const QString &text) { return QFontMetrics(font).horizontalAdvance(text) + 1; }

void TextFit::setNaturalFont(QLineEdit *field, const QFont &font)
{
    m_natural = font;
    m_hasNatural = true;
    m_shrunk = -1;   // whatever was applied, apply again
    apply(field, m_natural, 0);
}

void TextFit::apply(QLineEdit *field, const QFont &font, int shrunk)
{
    m_fitting = true;
    // setFont() sends the font change event before returning, so handlers of it see fitting()
    // true.
    field->setFont(font);
    m_fitting = false;
    m_shrunk = shrunk;
}

void TextFit::fit(QLineEdit *field, int room)
{
    const QWidget *parent = field->parentWidget();
    const QFont natural = m_hasNatural ? m_natural.resolve(field->parentWidget() ? parent->font() : QApplication::font())
                                       : (parent ? parent->font() : QApplication::font());
    const QString text = field->displayText();
    const int full = pixelSizeOf(natural);
    int size = full;
    QFont candidate = natural;
    while (size > kSmallest && textWidth(candidate, text) > room) {
        --size;
        candidate.setPixelSize(size);
    }
    const bool whole = textWidth(candidate, text) <= room;
    // While the text fits, a tooltip set by other code is left alone.
    if (!whole || m_tip) {
        field->setToolTip(whole ? QString() : text);
        m_tip = !whole;
    }
    const int shrunk = size == full ? 0 : size;
    if (shrunk == m_shrunk)
        return;
    // An empty QFont lets the field inherit its parent's font again.
    if (shrunk == 0)
        apply(field, m_hasNatural ? m_natural : QFont(), 0);
    else
        apply(field, candidate, shrunk);
}

} // namespace kalmora
