/*
 * Computes voltage, resistance, current and power with one routine, applied, which also writes the
 * working. The four public functions differ by the texts and sign of the Law they pass and by the
 * order of their two values. That sign is more than a label: it decides whether the values are
 * multiplied or divided.
 */
#include "utilities/calc/ohmslaw.h"
#include "utilities/calc/figures.h"

#include "common/core/format.h"

namespace kalmora::utilities {

namespace {

// Filled by position in the four calls below, so the order of the members matters. The texts hold
// accents and signs beyond ASCII and are therefore converted with fromUtf8.
struct Law {
    const char *title;
    const char *what;
    const char *formula;
    const char *sign;      // × or ÷
    const char *first;     // the quantities the formula takes, with their units
    const char *second;
};

// a × b or a ÷ b, none when dividing by 0.
NumberResult applied(const Law &law, double a, double b)
{
    NumberResult result;
    Working &w = result.working;
    w.title = QString::fromUtf8(law.title);
    w.given(QString::fromUtf8(law.first), plainText(a));
    w.given(QString::fromUtf8(law.second), plainText(b));
    const QString sign = QString::fromUtf8(law.sign);
    const QString figures = QStringLiteral("%1 %2 %3").arg(plainText(a), sign, plainText(b));
    const QString what = QString::fromUtf8(law.what);
    // Tested before dividing, which would give an infinity or NaN. 12 ÷ 0 leaves the value unset
    // but still shows its figures, while 12 × 0 is an ordinary result of 0.
    if (sign == u"÷" && b == 0) {
        w.add(what, QString::fromUtf8(law.formula), figures, QStringLiteral("aucune"),
              QStringLiteral("division par zéro"));
        return result;
    }
    result.value = sign == u"÷" ? a / b : a * b;
    w.add(what, QString::fromUtf8(law.formula), figures, plainText(*result.value),
          significantDigitsNote(*result.value));
    return result;
}

} // namespace

NumberResult voltageOf(double resistance, double current)
{
    return applied({"Loi d'Ohm : calcul de la tension", "Tension en volts", "résistance × intensité", "×",
                    "Résistance tapée en ohms", "Intensité tapée en ampères"},
                   resistance, current);
}

// The voltage comes first because it is the dividend: 12 volts and 2 amperes give 12 ÷ 2 = 6 ohms.
// Swapping the values would invert the result.
NumberResult resistanceOf(double voltage, double current)
{
    return applied({"Loi d'Ohm : calcul de la résistance", "Résistance en ohms", "tension ÷ intensité", "÷",
                    "Tension tapée en volts", "Intensité tapée en ampères"},
                   voltage, current);
}

NumberResult currentOf(double voltage, double resistance)
{
    return applied({"Loi d'Ohm : calcul de l'intensité", "Intensité en ampères", "tension ÷ résistance", "÷",
                    "Tension tapée en volts", "Résistance tapée en ohms"},
                   voltage, resistance);
}

NumberResult powerOf(double voltage, double current)
{
    return applied({"Puissance", "Puissance en watts", "tension × intensité", "×", "Tension tapée en volts",
                    "Intensité tapée en ampères"},
                   voltage, current);
}

} // namespace kalmora::utilities
