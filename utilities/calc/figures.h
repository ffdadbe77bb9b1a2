// Small pieces of the working's text that several utility calculations write.
#pragma once

#include <QString>

namespace kalmora::utilities {

// The note for a number shown as its plain text: "arrondi à 15 chiffres
// significatifs" when the text is not the number itself, else empty.
QString significantDigitsNote(double value);

// A power with its exponent in superscript digits: 16³, 8¹⁰, 2³².
QString powerText(int base, int exponent);

} // namespace kalmora::utilities
