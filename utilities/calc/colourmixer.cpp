/*
 * Turns red, green and blue components into one number, its hexadecimal text and a working that
 * explains both. The number is built first, and the text and the closing steps derive from it.
 * Each component is expected in 0 to 255: a red of 256 would give the same number as a green of 1.
 */
#include "utilities/calc/colourmixer.h"

#include "common/core/format.h"

namespace kalmora::utilities {

MixedColour mixedColour(int red, int green, int blue)
{
    MixedColour colour;
    colour.number = red + 256 * green + 65536 * blue;
    colour.hex = QString::number(colour.number, 16).toUpper();
    Working &w = colour.working;
    w.title = QStringLiteral("Couleur RGB (%1, %2, %3)").arg(red).arg(green).arg(blue);
    w.given(QStringLiteral("Rouge"), QString::number(red));
    w.given(QStringLiteral("Vert"), QString::number(green));
    w.given(QStringLiteral("Bleu"), QString::number(blue));
    w.add(QStringLiteral("Numéro de la couleur"), QStringLiteral("rouge + 256 × vert + 65 536 × bleu"),
          QStringLiteral("%1 + 256 × %2 + 65 536 × %3").arg(red).arg(green).arg(blue),
          formatNumber(colour.number, QStringLiteral("#,##0")));
    // The bytes are listed from blue to red, the order of the digits in the number. Pure red shows
    // 00, 00, FF beside the value FF, and the note accounts for the zeros left out.
    w.add(QStringLiteral("Valeur hexa"), QStringLiteral("numéro en base 16, deux chiffres par composante"),
          QStringLiteral("bleu %1, vert %2, rouge %3")
              .arg(QString::number(blue, 16).toUpper().rightJustified(2, u'0'),
                   QString::number(green, 16).toUpper().rightJustified(2, u'0'),
                   QString::number(red, 16).toUpper().rightJustified(2, u'0')),
          colour.hex, colour.hex.size() < 6 ? QStringLiteral("sans les zéros de tête") : QString());
    return colour;
}

} // namespace kalmora::utilities
