// What no text the program shows may hold, whatever a person did: "inf" or
// "nan" as a word in any case ("Inf", "-INF", "NaN", "1.#INF"), an exponent
// in an amount (a text ending in " F": "1,5E+20 F"), a negative zero ("-0",
// "-0,00", "-0,00 F"). QtCore only: the monkey's watch and the fuzz targets
// of the readers both use it.
#pragma once

#include <QString>

namespace scenarios {

// The word "inf", "nan", "infinity" or "infini" the text holds, quoted, or
// the empty text.
QString nonFiniteWord(const QString &text);

// The garbage a text holds, described ("\"inf\""), or the empty text.
QString garbageIn(const QString &text);

} // namespace scenarios
