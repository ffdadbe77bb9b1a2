/*
 * Computes the equal monthly payment of a loan and its repayment table, together with the French
 * explanation of each figure. loanPayment derives the payment from the first month's interest;
 * loanRows then takes that payment and walks the months, each row's remaining capital becoming the
 * capital due of the next. The same loanRow serves the table, with a null Working to skip the
 * texts, and loanRowWorking, which runs it again with a Working to explain a single row. Amounts
 * become Money at each step, so later steps start from the kept value and not from the raw double.
 */
#include "finance/calc/loan.h"

#include "finance/calc/entrydate.h"
#include "common/core/working.h"

#include "common/core/format.h"

#include <cmath>

namespace kalmora::finance {

namespace {

// "9 %" for 0.09, as a figure of a formula.
QString yearlyRateFigure(double yearlyRate) { return factorText(yearlyRate * 100) + QStringLiteral(" %"); }

// A month's interest on the capital due: (capital x yearly rate) / 12.
Money monthInterest(Money base, double yearlyRate, Working *w, const QString &what)
{
    // 10 000 F at 0.09 gives 900 / 12 = 75 F. Both the payment and the rows take their interest
    // here, so the first row's interest equals firstInterest.
    const Money interest = Money::fromNumber((base.toNumber() * yearlyRate) / 12);
    if (w)
        w->add(what, QStringLiteral("Capital dû × taux annuel ÷ 12"),
               QStringLiteral("%1 × %2 ÷ 12").arg(heldMoney(base), yearlyRateFigure(yearlyRate)),
               formatMoney(interest), centimeNote(interest));
    return interest;
}

// The row of `month` whose capital due is `base`.
LoanRow loanRow(Money base, double yearlyRate, Money payment, int month, const QDate &date, Working *w)
{
    LoanRow row{date, month, base, {}, {}, {}};
    if (w) {
        w->title = QStringLiteral("Prêt : mois %1 (%2)").arg(month).arg(formatDate(date, QStringLiteral("dd/mm/yy")));
        w->given(QStringLiteral("Capital dû"), formatMoney(base)).note = centimeNote(base);
        w->given(QStringLiteral("Mensualité"), formatMoney(payment)).note = centimeNote(payment);
    }
    // The order matters: the interest is taken first, the payment's remainder repays capital, and
    // that lowers the capital due. With 10 000 F at 9 % and a payment of 874,51 F: 75 F of
    // interest, 799,51 F repaid, 9 200,49 F left. A payment below the interest would make the
    // amortisation negative and the capital grow.
    row.interest = monthInterest(base, yearlyRate, w, QStringLiteral("Intérêt du mois"));
    row.amortisation = payment - row.interest;
    row.remaining = base - row.amortisation;
    if (w) {
        w->add(QStringLiteral("Amortissement"), QStringLiteral("Mensualité − intérêt du mois"),
               QStringLiteral("%1 − %2").arg(heldMoney(payment), heldMoney(row.interest)),
               formatMoney(row.amortisation), centimeNote(row.amortisation));
        w->add(QStringLiteral("Capital restant"), QStringLiteral("Capital dû − amortissement"),
               QStringLiteral("%1 − %2").arg(heldMoney(base), heldMoney(row.amortisation)),
               formatMoney(row.remaining), centimeNote(row.remaining));
    }
    return row;
}

} // namespace

LoanMonths loanMonths(double years)
{
    LoanMonths m;
    m.months = 12 * years;
    m.working.title = QStringLiteral("Prêt : nombre de mois");
    m.working.add(QStringLiteral("Nombre de mois"), QStringLiteral("12 × nombre d'années"),
                  QStringLiteral("12 × %1").arg(plainText(years)), formatNumber(m.months, kLoanMonthsPattern));
    return m;
}

LoanMonthlyRate loanMonthlyRate(double yearlyRate)
{
    LoanMonthlyRate r;
    // For display only as far as the payment goes: loanPayment takes the yearly rate and divides
    // it by 12 itself.
    r.monthly = yearlyRate / 12;
    r.working.title = QStringLiteral("Prêt : taux mensuel");
    r.working.add(QStringLiteral("Taux mensuel"), QStringLiteral("Taux annuel ÷ 12"),
                  QStringLiteral("%1 ÷ 12").arg(yearlyRateFigure(yearlyRate)),
                  formatNumber(r.monthly, kLoanRatePattern));
    return r;
}

std::optional<LoanPayment> loanPayment(Money amount, double yearlyRate, double months)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // whole-number test also makes the later conversion to std::int64_t exact.
    if (!(months >= 1 && months <= kMaxLoanMonths) || std::floor(months) != months)
        return std::nullopt;
    LoanPayment p;
    Working &w = p.working;
    w.title = QStringLiteral("Prêt : mensualité");
    w.given(QStringLiteral("Montant emprunté"), formatMoney(amount));
    w.given(QStringLiteral("Taux annuel"), formatNumber(yearlyRate, kLoanRatePattern));
    w.given(QStringLiteral("Nombre de mensualités"), formatNumber(months, kLoanMonthsPattern));
    p.firstInterest = monthInterest(amount, yearlyRate, &w, QStringLiteral("Intérêt du premier mois"));
    const double monthlyFactor = 1 + yearlyRate / 12;
    // The share of the payment that the first interest makes up. For 10 000 F at 9 % over 12
    // months it is 1 − 1.0075^−12, about 0.08576, and 75 / 0.08576 gives about 874,51 F.
    const double divisor = 1 - std::pow(monthlyFactor, -months);
    const double payment = p.firstInterest.toNumber() / divisor;
    // Tested before the conversion to Money, which has no value for NaN or infinity. A rate of 0
    // makes the interest and the divisor both 0 and stops here.
    if (!std::isfinite(payment))
        return std::nullopt;
    p.payment = Money::fromNumber(payment);
    w.add(QStringLiteral("Mensualité"),
          QStringLiteral("Intérêt du premier mois ÷ (1 − (1 + taux annuel ÷ 12)^−nombre de mensualités)"),
          QStringLiteral("%1 ÷ (1 − %2^−%3) = %1 ÷ %4")
              .arg(heldMoney(p.firstInterest), factorText(monthlyFactor), plainText(months), factorText(divisor)),
          formatMoney(p.payment), centimeNote(p.payment));
    // Uses the payment as kept in Money, so the total is what the equal payments add up to: about
    // 10 494,18 F in the example above, hence a cost of about 494,18 F.
    p.totalRepaid = p.payment * std::int64_t(months);
    w.add(QStringLiteral("Total remboursé"), QStringLiteral("Mensualité × nombre de mensualités"),
          QStringLiteral("%1 × %2").arg(heldMoney(p.payment), plainText(months)), formatMoney(p.totalRepaid),
          centimeNote(p.totalRepaid));
    p.cost = p.totalRepaid - amount;
    w.add(QStringLiteral("Coût du crédit"), QStringLiteral("Total remboursé − montant emprunté"),
          QStringLiteral("%1 − %2").arg(heldMoney(p.totalRepaid), heldMoney(amount)), formatMoney(p.cost),
          centimeNote(p.cost));
    return p;
}

std::vector<LoanRow> loanRows(Money amount, double yearlyRate, const LoanPayment &payment, int months,
                              const QDate &entryDate)
{
    std::vector<LoanRow> rows;
    // A negative count would turn into a huge size_t; clamped to 0, it gives an empty table like
    // the loop below.
    rows.reserve(std::size_t(std::max(months, 0)));
    Money base = amount;
    for (int k = 0; k < months; ++k) {
        // Each date is counted from the entry date and not from the row before. From 31 January
        // 1996 the rows fall on 31 January, 29 February and 31 March; chained steps would stay on
        // the 29th after February.
        rows.push_back(loanRow(base, yearlyRate, payment.payment, k + 1, addCalendarMonths(entryDate, k), nullptr));
        base = rows.back().remaining;
    }
    return rows;
}

// Reads only the capital due, month and date of the row and computes the rest again. The rate and
// payment must be those given to loanRows, or the explanation will not match the row shown.
Working loanRowWorking(const LoanRow &row, double yearlyRate, const LoanPayment &payment)
{
    Working w;
    loanRow(row.base, yearlyRate, payment.payment, row.month, row.date, &w);
    return w;
}

} // namespace kalmora::finance
