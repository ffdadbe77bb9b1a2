/*
 * Computes a greatest common divisor by repeated division and a square root, writing the working
 * as it goes. A case without a result returns early with the value unset and a last step that
 * gives the reason, so a caller has to test the value before reading it.
 */
#include "utilities/calc/numberfunctions.h"
#include "utilities/calc/figures.h"

#include "common/core/format.h"
#include "common/core/money.h"

#include <cmath>
#include <cstdint>

namespace kalmora::utilities {

namespace {

// Masculine, for the PGCD; the square root writes "aucune".
const QString kNone = QStringLiteral("aucun");

// "-18" in a product is written "(-18)".
QString factor(double x)
{
    const QString text = plainText(x);
    return x < 0 ? u'(' + text + u')' : text;
}

} // namespace

NumberResult greatestCommonDivisor(double a, double b)
{
    NumberResult result;
    Working &w = result.working;
    w.title = QStringLiteral("PGCD de %1 et %2").arg(plainText(a), plainText(b));
    w.given(QStringLiteral("Premier nombre"), plainText(a));
    w.given(QStringLiteral("Deuxième nombre"), plainText(b));
    const QString gcd = QStringLiteral("PGCD");
    // The product is 0 when either number is, and the sum is then the other one: 0 and -18 give
    // -18, and two zeros give 0.
    if (a * b == 0) {
        result.value = a + b;
        w.add(gcd, QStringLiteral("l'autre nombre, quand l'un est nul"),
              QStringLiteral("%1 + %2").arg(plainText(a), factor(b)), plainText(a + b));
        return result;
    }
    // Euclid's algorithm: dividend = divisor × quotient + remainder, the
    // divisor and the remainder becoming the next dividend and divisor.
    try {
        // Ends because each remainder is smaller in size than its divisor. 12 and -18 leave 12,
        // then -18 and 12 leave -6, then 12 and -6 leave 0, so the result is -6.
        for (;;) {
            // 64 bits, so that -2147483648 mod -1 stays defined.
            const std::int64_t dividend = roundToLong(a);
            const std::int64_t divisor = roundToLong(b);
            const QString whole = double(dividend) != a || double(divisor) != b
                                      ? QStringLiteral("nombres pris entiers")
                                      : QString();
            // Can be met in the first pass alone, since later divisors are remainders other than
            // 0.
            if (divisor == 0) {
                w.add(gcd, {}, {}, kNone,
                      QStringLiteral("le diviseur %1 pris entier vaut 0 : division impossible").arg(plainText(b)));
                return result;
            }
            const std::int64_t quotient = dividend / divisor;
            const std::int64_t r = dividend % divisor;
            w.add(QStringLiteral("Reste de %1 ÷ %2").arg(dividend).arg(factor(double(divisor))),
                  QStringLiteral("dividende − diviseur × quotient"),
                  QStringLiteral("%1 − %2 × %3").arg(dividend).arg(factor(double(divisor)), factor(double(quotient))),
                  QString::number(r), whole);
            a = b;
            b = double(r);
            if (r == 0) {
                result.value = a;
                w.add(gcd, QStringLiteral("dernier diviseur, le reste étant nul"), {}, plainText(a));
                return result;
            }
        }
    } catch (const Overflow &) {
        // Both operands are converted in the first pass, before any division is written, so this
        // is the first step after the numbers given.
        w.add(gcd, {}, {}, kNone, QStringLiteral("un nombre dépasse les entiers sur 32 bits"));
        return result;
    }
}

NumberResult squareRoot(double x)
{
    NumberResult result;
    Working &w = result.working;
    w.title = QStringLiteral("Racine carrée de %1").arg(plainText(x));
    const QString what = QStringLiteral("Racine carrée");
    // Written as !(x >= 0) so that NaN is caught too, which x < 0 would let through. NaN and plus
    // infinity get the note about limits, negative numbers their own.
    if (!(x >= 0) || !std::isfinite(x)) {
        w.add(what, QStringLiteral("√nombre"), QStringLiteral("√%1").arg(factor(x)), QStringLiteral("aucune"),
              x < 0 ? QStringLiteral("un nombre négatif n'a pas de racine carrée")
                    : QStringLiteral("nombre hors des limites"));
        return result;
    }
    result.value = std::sqrt(x);
    w.add(what, QStringLiteral("√nombre"), QStringLiteral("√%1").arg(plainText(x)), plainText(*result.value),
          significantDigitsNote(*result.value));
    return result;
}

} // namespace kalmora::utilities
