/*
 * Solves Cn = C0 x (1 + t / 100)^n for the final capital, the initial capital, the duration or the
 * rate, and computes two related sums, yearly payments and growth over n periods. A function
 * calculates and writes its working in the same pass, so the steps stand in the order of the
 * calculation. Calculations go on with unrounded doubles, while the working shows them as
 * formatted text; amounts become Money through figures::amountStep(). Where no result exists, the
 * function adds a last step giving the reason and returns without a value.
 */
#include "finance/calc/compound.h"

#include <cmath>

namespace kalmora::finance {

using figures::factor;
using figures::kNoResult;
using figures::money;

namespace {

// False for NaN as well as for the infinities.
bool finite(double value) { return std::isfinite(value); }

// Shared wording: the coefficient step serves acquiredValue() and initialCapitalFor(), the ratio
// step placementDuration() and placementRate().
const QString kCoefficient = QStringLiteral("Coefficient de capitalisation");
const QString kCoefficientFormula = QStringLiteral("(1 + taux ÷ 100) ^ années");
const QString kRatio = QStringLiteral("Rapport des capitaux");
const QString kRatioFormula = QStringLiteral("capital final ÷ capital initial");

void givenRateAndYears(Working &w, double ratePercent, double years)
{
    w.given(QStringLiteral("Taux"), figures::rate(ratePercent));
    w.given(QStringLiteral("Nombre d'années"), plainText(years));
}

// (1 + t / 100)^n, the factor of both the acquired value and the initial
// capital.
double coefficient(Working &w, double ratePercent, double years)
{
    // 5 % over 2 years gives 1.05 ^ 2 = 1.1025. A rate of 0 gives 1, which leaves the capital
    // unchanged and the interest at 0.
    const double growth = 1 + ratePercent / 100;
    const double result = std::pow(growth, years);
    w.add(kCoefficient, kCoefficientFormula, QStringLiteral("%1 ^ %2").arg(factor(growth), plainText(years)),
          factor(result));
    return result;
}

} // namespace

CompoundCapital acquiredValue(Money initialCapital, double ratePercent, double years)
{
    CompoundCapital result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts composés : valeur acquise");
    w.given(QStringLiteral("Capital initial"), money(initialCapital));
    givenRateAndYears(w, ratePercent, years);
    const double factorValue = coefficient(w, ratePercent, years);
    // Uses the full coefficient, not the text shown in the step: 1000 at 5 % over 2 years gives
    // 1000 × 1.1025 = 1102.50.
    const double exact = initialCapital.toNumber() * factorValue;
    result.capital = figures::amountStep(w, QStringLiteral("Valeur acquise"), QStringLiteral("capital initial × coefficient"),
                                         QStringLiteral("%1 × %2").arg(money(initialCapital), factor(factorValue)), exact);
    // Taken from the amount amountStep() returned, not from `exact`, so the interest matches the
    // capital shown beside it: 102.50 in the example above.
    result.interest = result.capital - initialCapital;
    w.add(QStringLiteral("Intérêt capitalisé"), QStringLiteral("valeur acquise − capital initial"),
          QStringLiteral("%1 − %2").arg(heldMoney(result.capital), heldMoney(initialCapital)), money(result.interest),
          centimeNote(result.interest));
    return result;
}

CompoundCapital initialCapitalFor(Money finalCapital, double ratePercent, double years)
{
    CompoundCapital result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts composés : capital initial");
    w.given(QStringLiteral("Capital final"), money(finalCapital));
    givenRateAndYears(w, ratePercent, years);
    const double factorValue = coefficient(w, ratePercent, years);
    // The reverse of acquiredValue(): 1102.50 ÷ 1.1025 gives back 1000.
    const double exact = finalCapital.toNumber() / factorValue;
    result.capital = figures::amountStep(w, QStringLiteral("Capital initial"), QStringLiteral("capital final ÷ coefficient"),
                                         QStringLiteral("%1 ÷ %2").arg(money(finalCapital), factor(factorValue)), exact);
    // Here result.capital is the starting capital, so it is the one subtracted; in acquiredValue()
    // it is the final one.
    result.interest = finalCapital - result.capital;
    w.add(QStringLiteral("Intérêt futur"), QStringLiteral("capital final − capital initial"),
          QStringLiteral("%1 − %2").arg(heldMoney(finalCapital), heldMoney(result.capital)), money(result.interest),
          centimeNote(result.interest));
    return result;
}

// The tests stand in the order in which the calculation needs them: the initial capital before the
// ratio, both arguments before the logarithms, the divisor before the last division. A return on
// the way keeps the steps already written, so the reader sees how far the calculation got.
Worked<std::optional<double>> placementDuration(Money finalCapital, Money initialCapital, double ratePercent)
{
    Worked<std::optional<double>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts composés : durée du placement");
    w.given(QStringLiteral("Capital final"), money(finalCapital));
    w.given(QStringLiteral("Capital initial"), money(initialCapital));
    w.given(QStringLiteral("Taux"), figures::rate(ratePercent));
    const QString what = QStringLiteral("Durée");
    const QString formula = QStringLiteral("ln(rapport) ÷ ln(1 + taux ÷ 100)");
    // Tested before the ratio, which would divide by it.
    if (initialCapital.isZero()) {
        w.add(what, formula, {}, {}, kNoResult + QStringLiteral("le capital initial est nul"));
        return result;
    }
    const double ratio = finalCapital.toNumber() / initialCapital.toNumber();
    w.add(kRatio, kRatioFormula, QStringLiteral("%1 ÷ %2").arg(money(finalCapital), money(initialCapital)),
          factor(ratio));
    const double growth = 1 + ratePercent / 100;
    // Written as !(x > 0) so that NaN is refused along with 0 and negative numbers. A final
    // capital of 0 gives a ratio of 0, and a rate of -100 a growth of 0. When both fail, the
    // message names the ratio.
    if (!(ratio > 0) || !(growth > 0)) {
        w.add(what, formula, {}, {},
              kNoResult + (ratio > 0 ? QStringLiteral("le logarithme de %1 n'existe pas").arg(factor(growth))
                                     : QStringLiteral("le logarithme de %1 n'existe pas").arg(factor(ratio))));
        return result;
    }
    const double logRatio = std::log(ratio);
    w.add(QStringLiteral("Logarithme du rapport"), QStringLiteral("ln(rapport)"),
          QStringLiteral("ln %1").arg(factor(ratio)), factor(logRatio));
    // From 1000 to 2000 at 5 %, ln 2 ÷ ln 1.05 is 0.6931 ÷ 0.0488, about 14.21 years.
    const double divisor = std::log(growth);
    w.add(QStringLiteral("Logarithme du coefficient"), QStringLiteral("ln(1 + taux ÷ 100)"),
          QStringLiteral("ln %1").arg(factor(growth)), factor(divisor));
    const QString substituted = QStringLiteral("%1 ÷ %2").arg(factor(logRatio), factor(divisor));
    // ln 1 is exactly 0, so a rate of 0 ends here, even when the two capitals are equal.
    if (divisor == 0) {
        w.add(what, formula, substituted, {}, kNoResult + QStringLiteral("le taux est nul, ln 1 = 0"));
        return result;
    }
    // The duration can be negative: a final capital below the initial one at a positive rate gives
    // a negative logarithm over a positive one.
    const double years = logRatio / divisor;
    if (!finite(years)) {
        w.add(what, formula, substituted, {}, kNoResult + QStringLiteral("la durée est trop grande"));
        return result;
    }
    // The value keeps its fraction, 14.21 in the example above; the "##" pattern shapes only the
    // text of the step.
    result.value = years;
    w.add(what, formula, substituted,
          figures::wholeOrZero(formatNumber(years, QStringLiteral("##"))) + QStringLiteral(" années"),
          figures::roundedAt(years, 0) ? QStringLiteral("arrondi à l'année (%1)").arg(factor(years)) : QString());
    return result;
}

Worked<std::optional<double>> placementRate(Money finalCapital, Money initialCapital, double years)
{
    Worked<std::optional<double>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts composés : taux du placement");
    w.given(QStringLiteral("Capital final"), money(finalCapital));
    w.given(QStringLiteral("Capital initial"), money(initialCapital));
    w.given(QStringLiteral("Nombre d'années"), plainText(years));
    const QString what = QStringLiteral("Taux");
    const QString formula = QStringLiteral("100 × (coefficient annuel − 1)");
    // Either zero would end in a division by zero, in the ratio or in 1 / years. When both are
    // zero the message names the capital.
    if (initialCapital.isZero() || years == 0) {
        w.add(what, formula, {}, {},
              kNoResult + (initialCapital.isZero() ? QStringLiteral("le capital initial est nul")
                                                   : QStringLiteral("le nombre d'années est nul")));
        return result;
    }
    const double ratio = finalCapital.toNumber() / initialCapital.toNumber();
    w.add(kRatio, kRatioFormula, QStringLiteral("%1 ÷ %2").arg(money(finalCapital), money(initialCapital)),
          factor(ratio));
    // The n-th root of the ratio: 1210 ÷ 1000 over 2 years gives 1.21 ^ 0.5 = 1.1, hence a rate of
    // 10 %. A final capital of 0 gives 0 for a positive duration, hence -100 %.
    const double yearly = std::pow(ratio, 1 / years);
    w.add(QStringLiteral("Coefficient annuel"), QStringLiteral("rapport ^ (1 ÷ années)"),
          QStringLiteral("%1 ^ (1 ÷ %2)").arg(factor(ratio), plainText(years)), factor(yearly));
    const double rate = 100 * (yearly - 1);
    const QString substituted = QStringLiteral("100 × (%1 − 1)").arg(factor(yearly));
    // Also holds back NaN, which pow() returns for a negative ratio under a fractional exponent
    // such as 1 / 2.
    if (!finite(rate)) {
        w.add(what, formula, substituted, {}, kNoResult + QStringLiteral("le taux est trop grand"));
        return result;
    }
    result.value = rate;
    w.add(what, formula, substituted,
          figures::wholeOrZero(formatNumber(rate, QStringLiteral("##,##"))) + QStringLiteral(" %"),
          figures::roundedAt(rate, 0) ? QStringLiteral("arrondi à l'unité (%1 %)").arg(factor(rate)) : QString());
    return result;
}

// The sum is split into two factors, growth and base, each with a step of its own, and the last
// step multiplies them. Two payments of 100 at 10 % give 0.21 × 1100 = 231, which is 121 for the
// first and 110 for the second.
Worked<std::optional<Money>> annuityCapital(Money payment, double ratePercent, double years)
{
    Worked<std::optional<Money>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts composés : capital de versements annuels");
    w.given(QStringLiteral("Versement annuel"), money(payment));
    givenRateAndYears(w, ratePercent, years);
    const double i = ratePercent / 100;
    w.add(QStringLiteral("i"), QStringLiteral("taux ÷ 100"), QStringLiteral("%1 ÷ 100").arg(plainText(ratePercent)),
          factor(i));
    const QString what = QStringLiteral("Capital acquis");
    const QString formula = QStringLiteral("((1 + i) ^ années − 1) × versement × (1 + i) ÷ i");
    // The base divides by i, so a rate of 0 has no result here.
    if (i == 0) {
        w.add(what, formula, {}, {}, kNoResult + QStringLiteral("le taux est nul"));
        return result;
    }
    const double growth = std::pow(1 + i, years) - 1;
    w.add(QStringLiteral("Croissance des versements"), QStringLiteral("(1 + i) ^ années − 1"),
          QStringLiteral("%1 ^ %2 − 1").arg(factor(1 + i), plainText(years)), factor(growth));
    // The factor 1 + i gives each payment one more year of interest, since payments fall at the
    // start of the year: 100 × 1.1 ÷ 0.1 = 1100.
    const double base = payment.toNumber() * (1 + i) / i;
    w.add(QStringLiteral("Versement capitalisé ÷ i"), QStringLiteral("versement × (1 + i) ÷ i"),
          QStringLiteral("%1 × %2 ÷ %3").arg(money(payment), factor(1 + i), factor(i)), factor(base));
    const double exact = growth * base;
    result.value = figures::amountStep(w, what, formula, QStringLiteral("%1 × %2").arg(factor(growth), factor(base)), exact);
    return result;
}

Worked<std::optional<Money>> growthCapital(Money initialCapital, double periods)
{
    Worked<std::optional<Money>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts composés : croissance");
    w.given(QStringLiteral("Capital initial"), money(initialCapital));
    w.given(QStringLiteral("Nombre de périodes"), plainText(periods));
    const QString what = QStringLiteral("Capital acquis");
    const QString formula = QStringLiteral("(1 + 1 ÷ périodes) ^ périodes × capital initial");
    if (periods == 0) {
        w.add(what, formula, {}, {}, kNoResult + QStringLiteral("le nombre de périodes est nul"));
        return result;
    }
    // One period gives 2, two give 1.5 ^ 2 = 2.25; as the periods grow the factor approaches e,
    // about 2.718.
    const double growth = std::pow(1 + 1 / periods, periods);
    const QString n = plainText(periods);
    // One arg() call fills both places, because it replaces all occurrences of %1.
    w.add(QStringLiteral("Coefficient de croissance"), QStringLiteral("(1 + 1 ÷ périodes) ^ périodes"),
          QStringLiteral("(1 + 1 ÷ %1) ^ %1").arg(n), factor(growth));
    // With two periods, 1000 becomes 2250.
    const double exact = growth * initialCapital.toNumber();
    result.value = figures::amountStep(w, what, QStringLiteral("coefficient × capital initial"),
                                       QStringLiteral("%1 × %2").arg(factor(growth), money(initialCapital)), exact);
    return result;
}

} // namespace kalmora::finance
