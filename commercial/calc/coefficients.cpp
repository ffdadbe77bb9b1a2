/*
 * Combines two percentages, or converts one, and records each step of the calculation as French
 * text beside the number. The four public functions for two rates only choose a sign and titles;
 * coefficientOf and cumulatedRateOf do the arithmetic and fill the working. The numeric results
 * stay unrounded, and rounding happens only in the text, where decimalsNote says so when digits
 * were cut.
 */
#include "commercial/calc/coefficients.h"

#include "common/core/format.h"
#include "common/core/money.h"

#include <cmath>

namespace kalmora::commercial {

namespace {

QString percent(double rate) { return formatNumber(rate, QStringLiteral("0.00")) + QStringLiteral(" %"); }

// "arrondi à 6 décimales" when the pattern's decimals cut the exact value.
QString decimalsNote(double exact, int decimals)
{
    // Shifts the wanted decimals before the point and looks for a remainder. With 6 decimals,
    // 0.855 becomes 855000 and needs no note, while 1.23456789 becomes 1234567.89 and gets one.
    // The tolerance grows with the value, so that the tiny errors of binary fractions do not pass
    // for cut digits.
    const double scaled = exact * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled)))
        return {};
    return QStringLiteral("arrondi à %1 décimales").arg(decimals);
}

Working twoRates(const QString &title, double t1, double t2)
{
    Working w;
    w.title = title;
    w.given(QStringLiteral("Premier taux"), percent(t1));
    w.given(QStringLiteral("Deuxième taux"), percent(t2));
    return w;
}

// (100 ∓ t1) / 100 × (100 ∓ t2) / 100, the first factor kept for the working.
CombinedRates coefficientOf(double t1, double t2, double sign, const QString &title, const QString &one,
                            const QString &both)
{
    // The sign is -1 for a reduction and +1 for an increase. Rates of 10 and 5 with -1 give 0.9,
    // then 0.9 × 95 / 100 = 0.855. Regrouping the factors could change the last bits of the
    // result.
    const double first = (100 + sign * t1) / 100;
    const double value = first * (100 + sign * t2) / 100;
    const QString op = sign < 0 ? QStringLiteral("−") : QStringLiteral("+");
    CombinedRates c{value, twoRates(title, t1, t2)};
    c.working.add(one, QStringLiteral("(100 %1 premier taux) ÷ 100").arg(op),
                  QStringLiteral("(100 %1 %2) ÷ 100").arg(op, plainText(t1)), plainText(first));
    // The 6 given to decimalsNote matches the six decimals of kCoefficientPattern; the two must
    // change together.
    c.working.add(both, QStringLiteral("%1 × (100 %2 deuxième taux) ÷ 100").arg(one.toLower(), op),
                  QStringLiteral("%1 × (100 %2 %3) ÷ 100").arg(plainText(first), op, plainText(t2)),
                  formatNumber(value, kCoefficientPattern), decimalsNote(value, 6));
    return c;
}

// (t1 + t2) ∓ (t1 × t2) / 100, the sum and the product kept for the working.
CombinedRates cumulatedRateOf(double t1, double t2, double sign, const QString &title)
{
    // For 10 and 5 the sum is 15 and the product 0.5, giving 14.5 for reductions and 15.5 for
    // increases. The first agrees with the coefficient 0.855, since 100 − 85.5 = 14.5.
    const double sum = t1 + t2;
    const double product = (t1 * t2) / 100;
    const double value = sign < 0 ? sum - product : sum + product;
    const QString op = sign < 0 ? QStringLiteral("−") : QStringLiteral("+");
    CombinedRates c{value, twoRates(title, t1, t2)};
    c.working.add(QStringLiteral("Somme des taux"), QStringLiteral("premier taux + deuxième taux"),
                  QStringLiteral("%1 + %2").arg(plainText(t1), plainText(t2)), plainText(sum));
    c.working.add(QStringLiteral("Produit des taux ÷ 100"), QStringLiteral("premier taux × deuxième taux ÷ 100"),
                  QStringLiteral("%1 × %2 ÷ 100").arg(plainText(t1), plainText(t2)), plainText(product));
    // The note's 2 decimals follow kCumulatedRatePattern.
    c.working.add(title, QStringLiteral("somme des taux %1 produit des taux ÷ 100").arg(op),
                  QStringLiteral("%1 %2 %3").arg(plainText(sum), op, plainText(product)),
                  formatNumber(value, kCumulatedRatePattern) + QStringLiteral(" %"), decimalsNote(value, 2));
    return c;
}

} // namespace

CombinedRates minorationCoefficientOf(double t1, double t2)
{
    return coefficientOf(t1, t2, -1, QStringLiteral("Coefficient des minorations"),
                         QStringLiteral("Coefficient de la première minoration"),
                         QStringLiteral("Coefficient des minorations"));
}

CombinedRates majorationCoefficientOf(double t1, double t2)
{
    return coefficientOf(t1, t2, +1, QStringLiteral("Coefficient des majorations"),
                         QStringLiteral("Coefficient de la première majoration"),
                         QStringLiteral("Coefficient des majorations"));
}

CombinedRates cumulatedMinorationRateOf(double t1, double t2)
{
    return cumulatedRateOf(t1, t2, -1, QStringLiteral("Cumul des taux de minoration"));
}

CombinedRates cumulatedMajorationRateOf(double t1, double t2)
{
    return cumulatedRateOf(t1, t2, +1, QStringLiteral("Cumul des taux de majoration"));
}

GrossRate grossRateOf(double rateOnNet)
{
    // A refused rate returns with accepted false and an empty working. The limit also keeps the
    // divisor below well away from zero, which a rate of 100 would reach.
    if (rateOnNet > kMaxRateOnNet)
        return {};
    const double net = 100 - rateOnNet;
    // A rate of 20 on the net leaves 80, hence 25 on the gross and a coefficient of 1.25.
    GrossRate g{true, (rateOnNet * 100) / net, 100 / net, {}};

    const QString t = plainText(rateOnNet);
    Working &w = g.working;
    w.title = QStringLiteral("Taux et coefficient sur le brut");
    w.given(QStringLiteral("Taux sur le net"), percent(rateOnNet));
    // Only the text shows a whole number; rateOnGross keeps its decimals. A rate of 16 gives about
    // 19.05, shown as 19 with the longer value in the note, while 20 gives 25 and no note.
    const int shown = roundToInteger(g.rateOnGross);
    w.add(QStringLiteral("Taux sur le brut"), QStringLiteral("taux sur le net × 100 ÷ (100 − taux sur le net)"),
          QStringLiteral("%1 × 100 ÷ (100 − %1)").arg(t), QString::number(shown) + QStringLiteral(" %"),
          shown == g.rateOnGross ? QString()
                                 : formatNumber(g.rateOnGross, QStringLiteral("0.####")) +
                                       QStringLiteral(" % arrondi à l'unité"));
    w.add(QStringLiteral("Coefficient sur le brut"), QStringLiteral("100 ÷ (100 − taux sur le net)"),
          QStringLiteral("100 ÷ (100 − %1)").arg(t), formatNumber(g.coefficient, kGrossCoefficientPattern),
          decimalsNote(g.coefficient, 4));
    return g;
}

} // namespace kalmora::commercial
