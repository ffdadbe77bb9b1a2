/*
 * Solves the simple interest formula, capital × rate × days ÷ 36 000, for whichever term is
 * wanted, and sums up several placements. The divisor joins the 100 of a rate in per cent to the
 * 360 days of a year. Results travel in a Worked, the value beside the steps that explain it;
 * where a divisor is zero the value stays empty and the last step says why. interestOf does the
 * computation for both simpleInterest and placementInterest. totalInterest adds amounts already in
 * Money, whereas averageRate goes back to the placements and works on unrounded doubles.
 */
#include "finance/calc/simpleinterest.h"

#include <cmath>

#include <QStringList>

namespace kalmora::finance {

using figures::factor;
using figures::kNoResult;
using figures::money;

namespace {

const QString kInterestFormula = QStringLiteral("capital × taux × jours ÷ 36 000");

// The one computation of an interest, for a single placement or one of the
// average rate's: its step is named `what`.
Worked<Money> interestOf(Money capital, double ratePercent, double days, const QString &what)
{
    // 10 000 F at 9 % for 90 days: 8 100 000 / 36 000 = 225 F. averageRate groups the product in
    // the same way for each of its terms.
    const double exact = ((capital.toNumber() * ratePercent) * days) / 36000;
    Worked<Money> result;
    result.value = figures::amountStep(
        result.working, what, kInterestFormula,
        QStringLiteral("%1 × %2 × %3 ÷ 36 000").arg(money(capital), plainText(ratePercent), plainText(days)), exact);
    return result;
}

void givenRateAndDays(Working &w, double ratePercent, double days)
{
    w.given(QStringLiteral("Taux"), figures::rate(ratePercent));
    w.given(QStringLiteral("Nombre de jours"), plainText(days));
}

} // namespace

Worked<Money> simpleInterest(Money capital, double ratePercent, double days)
{
    Worked<Money> result = interestOf(capital, ratePercent, days, QStringLiteral("Intérêt"));
    // The step already exists in result.working, but the given figures must come before it. A new
    // Working therefore takes the title and the givens, appends the step, and only then replaces
    // the old one.
    Working w{QStringLiteral("Intérêts simples : calcul de l'intérêt"), {}};
    w.given(QStringLiteral("Capital"), money(capital));
    givenRateAndDays(w, ratePercent, days);
    w.append(result.working);
    result.working = std::move(w);
    return result;
}

Worked<std::optional<Money>> capitalPlaced(Money interest, double ratePercent, double days)
{
    Worked<std::optional<Money>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts simples : calcul du capital placé");
    w.given(QStringLiteral("Intérêt"), money(interest));
    givenRateAndDays(w, ratePercent, days);
    const QString what = QStringLiteral("Capital placé");
    const QString formula = QStringLiteral("36 000 × intérêt ÷ (taux × jours)");
    const QString substituted =
        QStringLiteral("36 000 × %1 ÷ (%2 × %3)").arg(money(interest), plainText(ratePercent), plainText(days));
    // The inverse of interestOf: 225 F at 9 % for 90 days gives 8 100 000 / 810 = 10 000 F. A rate
    // or a duration of zero yields no interest whatever the capital, so no capital can be deduced.
    const double divisor = ratePercent * days;
    if (divisor == 0) {
        w.add(what, formula, substituted, {}, kNoResult + QStringLiteral("taux × jours est nul"));
        return result;
    }
    const double exact = (interest * 36000).toNumber() / divisor;
    result.value = figures::amountStep(w, what, formula, substituted, exact);
    return result;
}

// Finds the capital that reaches the estimated value once its interest is added. Value = capital ×
// (1 + rate × days ÷ 36 000) becomes value × q ÷ (rate + q) with q = 36 000 ÷ days. For 10 225 F
// at 9 % over 90 days, q is 400, s is 409 and the capital 10 000 F.
Worked<std::optional<Money>> capitalToPlace(Money estimatedValue, double ratePercent, double days)
{
    Worked<std::optional<Money>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts simples : calcul du capital à placer");
    w.given(QStringLiteral("Valeur estimée"), money(estimatedValue));
    givenRateAndDays(w, ratePercent, days);
    // Has to come before q, which divides by the days. The step carries no formula because neither
    // q nor s exists yet.
    if (days == 0) {
        w.add(QStringLiteral("Capital à placer"), {}, {}, {}, kNoResult + QStringLiteral("le nombre de jours est nul"));
        return result;
    }
    const double q = 36000 / days;
    w.add(QStringLiteral("q"), QStringLiteral("36 000 ÷ jours"), QStringLiteral("36 000 ÷ %1").arg(plainText(days)),
          factor(q));
    const double s = ratePercent + q;
    w.add(QStringLiteral("s"), QStringLiteral("taux + q"), QStringLiteral("%1 + %2").arg(plainText(ratePercent), factor(q)),
          factor(s));
    const QString what = QStringLiteral("Capital à placer");
    const QString formula = QStringLiteral("valeur estimée × q ÷ s");
    const QString substituted = QStringLiteral("%1 × %2 ÷ %3").arg(money(estimatedValue), factor(q), factor(s));
    // Possible only with a negative rate equal to −q, such as −400 % for 90 days. A rate of 0 is
    // fine: s equals q and the capital is the estimated value itself.
    if (s == 0) {
        w.add(what, formula, substituted, {}, kNoResult + QStringLiteral("s est nul"));
        return result;
    }
    const double exact = (estimatedValue.toNumber() * q) / s;
    result.value = figures::amountStep(w, what, formula, substituted, exact);
    return result;
}

Worked<std::optional<double>> placementDays(Money capital, double ratePercent, Money interest)
{
    Worked<std::optional<double>> result;
    Working &w = result.working;
    w.title = QStringLiteral("Intérêts simples : calcul de la durée");
    w.given(QStringLiteral("Capital"), money(capital));
    w.given(QStringLiteral("Taux"), figures::rate(ratePercent));
    w.given(QStringLiteral("Intérêt"), money(interest));
    const QString what = QStringLiteral("Nombre de jours");
    const QString formula = QStringLiteral("36 000 × intérêt ÷ (capital × taux)");
    const QString substituted =
        QStringLiteral("36 000 × %1 ÷ (%2 × %3)").arg(money(interest), money(capital), plainText(ratePercent));
    const double divisor = capital.toNumber() * ratePercent;
    // The 0 only avoids dividing by zero; the test below refuses that case before the figure can
    // be used. isfinite also stops a quotient too large for a double.
    const double days = divisor == 0 ? 0 : (interest * 36000).toNumber() / divisor;
    if (divisor == 0 || !std::isfinite(days)) {
        w.add(what, formula, substituted, {}, kNoResult + QStringLiteral("capital × taux est nul"));
        return result;
    }
    // The value keeps its fraction and only the displayed text is rounded. 226 F on 10 000 F at 9
    // % returns 90.4 days but shows 90, with the exact figure in the note.
    result.value = days;
    w.add(what, formula, substituted, figures::wholeOrZero(formatNumber(days, QStringLiteral("##,###"))),
          figures::roundedAt(days, 0) ? QStringLiteral("arrondi au jour (%1)").arg(factor(days)) : QString());
    return result;
}

// Splits a duration into years of 360 days and months of 30, each part taken from what the larger
// ones leave: 800 days are 2 years, then 80 / 30 gives 2 months, and 20 days remain. trunc cuts
// towards zero, so a negative duration gives parts that are negative or zero: −400 is −1 year, −1
// month and −10 days.
DaysBreakdown breakDownDays(double days)
{
    DaysBreakdown b;
    const QString d = plainText(days);
    Working &w = b.working;
    w.title = QStringLiteral("Jours en années, mois et jours");

    b.years = std::trunc(days / 360);
    b.plural = !(days < 360);
    const QString years = plainText(b.years);
    w.add(QStringLiteral("Années"), QStringLiteral("partie entière de (jours ÷ 360)"),
          QStringLiteral("partie entière de (%1 ÷ 360)").arg(d), years);

    b.months = std::trunc((days - 360 * b.years) / 30);
    const QString months = plainText(b.months);
    w.add(QStringLiteral("Mois"), QStringLiteral("partie entière de ((jours − 360 × années) ÷ 30)"),
          QStringLiteral("partie entière de ((%1 − 360 × %2) ÷ 30)").arg(d, years), months);

    // May still hold a fraction when the days are not whole: 45.5 leaves 15.5 after one month.
    // b.days keeps 15 and the step's note tells that the rest was cut.
    const double rest = days - 360 * b.years - 30 * b.months;
    b.days = std::trunc(rest);
    const QString restText = plainText(b.days);
    w.add(QStringLiteral("Jours restants"), QStringLiteral("jours − 360 × années − 30 × mois"),
          QStringLiteral("%1 − 360 × %2 − 30 × %3").arg(d, years, months), restText,
          rest != b.days ? QStringLiteral("partie entière") : QString());

    w.given(QStringLiteral("Durée"), QStringLiteral("%1 %2 %3 mois %4 jours")
                                         .arg(years, b.plural ? QStringLiteral("années") : QStringLiteral("année"),
                                              months, restText));
    return b;
}

// The number only names the step; it plays no part in the amount.
Worked<Money> placementInterest(const Placement &placement, int number)
{
    return interestOf(placement.capital, placement.ratePercent, placement.days,
                      QStringLiteral("Intérêt du placement %1").arg(number));
}

Worked<Money> totalInterest(std::span<const Money> interests)
{
    Worked<Money> result;
    QStringList terms;
    for (Money interest : interests) {
        result.value += interest;
        // Zero interests are left out of the written sum, which they cannot change.
        if (!interest.isZero())
            terms << money(interest);
    }
    const QString total = money(result.value);
    const QString substituted = terms.isEmpty() ? total : terms.join(QStringLiteral(" + "));
    // With a single non-zero interest, or none, the sum would read the same as the total, so the
    // substitution is left blank.
    result.working.add(QStringLiteral("Total des intérêts"), QStringLiteral("somme des intérêts des placements"),
                       substituted == total ? QString() : substituted, total);
    return result;
}

// Weights each rate by capital × days, so a large or long placement counts for more. With 10 000 F
// at 9 % for 90 days and 20 000 F at 6 % for 180 days, N is 225 + 600 = 825, W is 25 + 100 = 125,
// and the average is 6.6 %, not 7.5 %.
Worked<std::optional<double>> averageRate(std::span<const Placement> placements)
{
    Worked<std::optional<double>> result;
    double n = 0, w = 0;
    QStringList nTerms, wTerms;
    for (const Placement &p : placements) {
        const double c = p.capital.toNumber();
        n += ((c * p.ratePercent) * p.days) / 36000;
        w += (c * p.days) / 36000;
        // A placement without capital or without days adds 0 to both sums and is not written out.
        // One at a rate of 0 is, since it still weighs in W and pulls the average down.
        if (c * p.days != 0) {
            const QString capital = money(p.capital), days = plainText(p.days);
            nTerms << QStringLiteral("%1 × %2 × %3 ÷ 36 000").arg(capital, plainText(p.ratePercent), days);
            wTerms << QStringLiteral("%1 × %2 ÷ 36 000").arg(capital, days);
        }
    }
    Working &working = result.working;
    working.title = QStringLiteral("Taux moyen des placements");
    const QString plus = QStringLiteral(" + ");
    working.add(QStringLiteral("N, intérêts non arrondis"), QStringLiteral("Σ capital × taux × jours ÷ 36 000"),
                nTerms.isEmpty() ? QStringLiteral("0") : nTerms.join(plus), factor(n));
    working.add(QStringLiteral("W, capitaux par durées"), QStringLiteral("Σ capital × jours ÷ 36 000"),
                wTerms.isEmpty() ? QStringLiteral("0") : wTerms.join(plus), factor(w));
    const QString what = QStringLiteral("Taux moyen");
    const QString formula = QStringLiteral("N ÷ W");
    const QString substituted = QStringLiteral("%1 ÷ %2").arg(factor(n), factor(w));
    // Also covers an empty list: with no weight at all, N ÷ W would be 0 / 0.
    if (w == 0) {
        working.add(what, formula, substituted, {},
                    kNoResult + QStringLiteral("aucun placement n'a à la fois un capital et des jours"));
        return result;
    }
    const double rate = n / w;
    // The full quotient is returned; the two decimals concern the text alone.
    result.value = rate;
    working.add(what, formula, substituted, formatNumber(rate, QStringLiteral("#0.00")) + QStringLiteral(" %"),
                figures::roundedAt(rate, 2) ? QStringLiteral("arrondi au centième") : QString());
    return result;
}

} // namespace kalmora::finance
