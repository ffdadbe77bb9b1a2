/*
 * Writes small texts for the workings: a note when a number's shown text has lost digits, and
 * powers with superscript exponents.
 */
#include "utilities/calc/figures.h"

#include "common/core/format.h"

#include <cmath>

namespace kalmora::utilities {

QString significantDigitsNote(double value)
{
    if (!std::isfinite(value))
        return {};
    QString text = plainText(value);
    text.replace(u',', u'.');
    bool ok = false;
    const double shown = text.toDouble(&ok);
    return ok && shown != value ? QStringLiteral("arrondi à 15 chiffres significatifs") : QString();
}

QString powerText(int base, int exponent)
{
    // Indexed by digit, because the code points of ¹, ² and ³ do not adjoin the other
    // superscripts.
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString digits;
    for (const QChar c : QString::number(exponent))
        digits += c == u'-' ? QChar(u'⁻') : QChar(superscripts[c.unicode() - u'0']);
    return QString::number(base) + digits;
}

} // namespace kalmora::utilities
