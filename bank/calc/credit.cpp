/*
 * Finds the equal monthly draft that repays a credit, with simple discount at a yearly rate.
 * draftValue first sums the months to run, then derives the rate factor, the denominator and the
 * draft, and writes each step into the Working as it goes. When a step leaves nothing to divide
 * by, it returns early with the figures found so far, an empty value and a note giving the reason.
 */
#include "bank/calc/credit.h"
#include "bank/calc/figures.h"

#include "common/core/format.h"

#include <cmath>

namespace kalmora::bank {

namespace {

// The months to run of the drafts: first + j for j = 0, 1, ... while
// j <= count - 1, in closed form so that a huge count typed by mistake costs
// nothing.
struct MonthsToRun {
    double terms = 0;
    double sum = 0;
};

// An arithmetic series: 3 drafts from month 1 give 3 × 1 + 3 × 2 ÷ 2 = 6, that is 1 + 2 + 3.
MonthsToRun monthsToRun(double count, double first)
{
    // Written as a negated test so that a NaN count also ends here, with zero terms; so does a
    // count below 1.
    if (!(count - 1 >= 0))
        return {};
    // A fractional count is cut down to whole terms: 2.5 gives floor(1.5) + 1 = 2.
    const double terms = std::floor(count - 1) + 1;
    return {terms, terms * first + terms * (terms - 1) / 2};
}

// The months added, each written out for a few drafts: "1 + 2 + 3", and
// "1 + 2 + … + 36" for more; nothing to add for one draft.
QString monthTerms(const MonthsToRun &months, double first)
{
    if (months.terms == 0)
        return QStringLiteral("aucune traite");
    if (months.terms == 1)
        return {};   // the one month is the sum
    // Up to six months are written out; beyond that the first two and the last stand for the
    // series, which also keeps the loop below short whatever the count.
    if (months.terms > 6)
        return QStringLiteral("%1 + %2 + … + %3")
            .arg(numberText(first), operand(numberText(first + 1)), operand(numberText(first + months.terms - 1)));
    QString terms = numberText(first);
    for (double j = 1; j < months.terms; ++j)
        terms += QStringLiteral(" + ") + operand(numberText(first + j));
    return terms;
}

} // namespace

DraftValue draftValue(Money credit, double ratePercent, double draftCount, double firstDueMonth)
{
    DraftValue result;
    const MonthsToRun months = monthsToRun(draftCount, firstDueMonth);
    result.monthSum = months.sum;

    const QString amount = formatMoney(credit);
    Working &w = result.working;
    w.title = QStringLiteral("Valeur d'une traite d'un crédit");
    w.given(QStringLiteral("Montant du crédit"), amount);
    w.given(QStringLiteral("Taux réel"), rateText(ratePercent));
    w.given(QStringLiteral("Nombre de traites"), numberText(draftCount));
    w.given(QStringLiteral("Première échéance, en mois"), numberText(firstDueMonth));
    const QString what = QStringLiteral("Valeur d'une traite");
    const QString formula = QStringLiteral("Facteur × crédit ÷ dénominateur");
    // Must come before the division by the rate. The month sum is already stored, while the factor
    // and the denominator stay 0.
    if (ratePercent == 0) {
        w.add(what, formula, {}, {}, QStringLiteral("pas de valeur : le taux est nul"));
        return result;
    }
    // A draft V due in m months is worth V × (1 − rate × m ÷ 1 200). Setting the sum of these
    // equal to the credit gives V = factor × credit ÷ (factor × drafts − months). At 12 % with 3
    // drafts from month 1, the factor is 100 and the denominator 300 − 6 = 294, so a credit of 2
    // 940 needs drafts of 1 000.
    result.rateFactor = 1200.0 / ratePercent;
    w.add(QStringLiteral("Facteur du taux"), QStringLiteral("1 200 ÷ taux"),
          QStringLiteral("1 200 ÷ %1").arg(operand(numberText(ratePercent))), numberText(result.rateFactor));
    w.add(QStringLiteral("Somme des mois à courir"), QStringLiteral("Mois à courir de chaque traite, ajoutés"),
          monthTerms(months, firstDueMonth), numberText(result.monthSum));
    result.draftDenominator = result.rateFactor * draftCount - result.monthSum;
    w.add(QStringLiteral("Dénominateur"), QStringLiteral("Facteur × nombre de traites − somme des mois"),
          QStringLiteral("%1 × %2 − %3")
              .arg(numberText(result.rateFactor), operand(numberText(draftCount)), operand(numberText(result.monthSum))),
          numberText(result.draftDenominator));
    // Zero means the discount uses up the drafts entirely, as with one draft due after 100 months
    // at 12 %: 100 × 1 − 100. The finite test stops an infinite or NaN denominator, which a huge
    // count or a tiny rate can produce.
    if (result.draftDenominator == 0 || !std::isfinite(result.draftDenominator)) {
        w.add(what, formula, {}, {},
              result.draftDenominator == 0 ? QStringLiteral("pas de valeur : le dénominateur est nul")
                                           : QStringLiteral("pas de valeur : le dénominateur est hors mesure"));
        return result;
    }
    result.value = Money::fromNumber(result.rateFactor * credit.toNumber() / result.draftDenominator);
    w.add(what, formula,
          QStringLiteral("%1 × %2 ÷ %3")
              .arg(numberText(result.rateFactor), operand(amount), operand(numberText(result.draftDenominator))),
          formatMoney(*result.value), centimeNote(*result.value));
    return result;
}

} // namespace kalmora::bank
