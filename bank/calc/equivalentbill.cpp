/*
 * Finds the nominal value of a new bill that is worth as much today as the current one, at the
 * same real rate but with other days to run. It discounts the current bill to its present value,
 * then scales that up over the new days. Figures are stored in the result as they are found, so an
 * early return still hands back the discount and present value, with a note in the Working on why
 * there is no new nominal value.
 */
#include "bank/calc/equivalentbill.h"
#include "bank/calc/discount.h"
#include "bank/calc/figures.h"

#include "common/core/format.h"

#include <cmath>

namespace kalmora::bank {

EquivalentBill equivalentBill(Money nominal, double days, std::optional<double> realRate, double newDays)
{
    EquivalentBill result;
    // A missing rate counts as 0 so that the intermediate figures can still be shown; realRate
    // itself is tested again before a value is handed out.
    const double rate = realRate.value_or(0);
    const double v = nominal.toNumber();
    // For 10 000 over 90 days at 12 % the discount is 300 and the present value 9 700. Both stay
    // doubles, so no rounding to money enters the steps below.
    result.realDiscount = v * rate * days / kYearDaysPercent;
    result.realPresentValue = v - result.realDiscount;

    const QString n = formatMoney(nominal);
    Working &w = result.working;
    w.title = QStringLiteral("Valeur nominale d'un effet équivalent");
    w.given(QStringLiteral("Valeur nominale de l'effet actuel"), n);
    w.given(QStringLiteral("Jours de l'échéance actuelle"), numberText(days));
    w.given(QStringLiteral("Taux réel"), realRate ? numberText(rate) + QStringLiteral(" %") : QStringLiteral("aucun"));
    w.given(QStringLiteral("Jours de la nouvelle échéance"), numberText(newDays));
    w.add(QStringLiteral("Escompte réel de l'effet actuel"), QStringLiteral("Nominal × taux réel × jours ÷ 36 000"),
          QStringLiteral("%1 × %2 × %3 ÷ 36 000").arg(n, operand(numberText(rate)), operand(numberText(days))),
          francsText(result.realDiscount));
    w.add(QStringLiteral("Valeur actuelle de l'effet actuel"), QStringLiteral("Nominal − escompte réel"),
          QStringLiteral("%1 − %2").arg(n, operand(francsText(result.realDiscount))),
          francsText(result.realPresentValue));

    const QString what = QStringLiteral("Valeur nominale du nouvel effet");
    const QString formula = QStringLiteral("Valeur actuelle × facteur ÷ (facteur − taux réel)");
    // Guards the division by the new days; the factor keeps its 0.
    if (newDays == 0) {
        w.add(what, formula, {}, {}, QStringLiteral("pas de valeur : la nouvelle échéance est de 0 jour"));
        return result;
    }
    result.newRateFactor = kYearDaysPercent / newDays;
    w.add(QStringLiteral("Facteur de la nouvelle échéance"), QStringLiteral("36 000 ÷ jours de la nouvelle échéance"),
          QStringLiteral("36 000 ÷ %1").arg(operand(numberText(newDays))), numberText(result.newRateFactor));
    // Solves N − N × rate ÷ factor = present value for N. With 60 new days the factor is 600 and
    // the spread 588, so N = 9 700 × 600 ÷ 588, or 9 897.96 once rounded.
    const double spread = result.newRateFactor - rate;
    const QString figures = QStringLiteral("%1 × %2 ÷ (%2 − %3)")
                                .arg(francsText(result.realPresentValue), operand(numberText(result.newRateFactor)),
                                     operand(numberText(rate)));
    // At this point the discount would take the whole nominal value, as with 12 % over 3 000 days,
    // where the factor is also 12.
    if (spread == 0) {
        w.add(what, formula, figures, {}, QStringLiteral("pas de valeur : le facteur égale le taux réel"));
        return result;
    }
    const double value = result.realPresentValue * result.newRateFactor / spread;
    // NaN is caught before the conversion to money and becomes a note, whereas a value too large
    // is left to fromNumber, which throws.
    if (std::isnan(value)) {
        w.add(what, formula, figures, {}, QStringLiteral("pas de valeur : le calcul est indéterminé"));
        return result;
    }
    // Converted before the rate is tested, so a value too large throws Overflow even for a bill
    // without a real rate.
    const Money newValue = Money::fromNumber(value);
    if (!realRate) {
        w.add(what, formula, {}, {}, QStringLiteral("pas de valeur : l'effet actuel n'a pas de taux réel"));
        return result;
    }
    result.newNominalValue = newValue;
    w.add(what, formula, figures, formatMoney(newValue), centimeNote(newValue));
    return result;
}

} // namespace kalmora::bank
