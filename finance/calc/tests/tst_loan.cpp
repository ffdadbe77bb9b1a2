// The monthly payment of a loan and its repayment table, from the worked
// example of 100 000,00 over 10 years at 9 %.
#include "finance/calc/loan.h"

#include "common/core/format.h"

#include <QTest>

using kalmora::formatMoney;
using kalmora::Money;
using kalmora::Working;
using namespace kalmora::finance;

namespace {

// The value of the step named `what`; "(none)" without one.
QString valueOf(const Working &working, const QString &what)
{
    // The steps are searched in order and the first with this name wins. The fallback text matches
    // no amount, so a renamed or missing step fails its comparison with a readable message.
    for (const kalmora::Step &step : working.steps)
        if (step.what == what)
            return step.value;
    return QStringLiteral("(none)");
}

} // namespace

// Amounts are compared through raw(), in whole ten-thousandths, so the checks are exact: 1
// 266,7577 F is 12667577. Rates are passed as fractions here, 0.09 for 9 %.
class TstLoan : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs this with payment() by the _data suffix and runs that test once per row. Values
    // must follow the column order and have the column's type, hence qint64(...) and 0LL where a
    // plain 0 would be an int.
    void payment_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("months");
        // With -1 here, payment() stops once it has checked that there is no value, so the other
        // three figures of such a row are not compared.
        QTest::addColumn<qint64>("firstInterest");   // ten-thousandths; -1: no value
        QTest::addColumn<qint64>("payment");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("cost");
        // First interest: 100 000 × 0,09 ÷ 12 = 750, so 7500000. The total multiplies the payment
        // kept to the ten-thousandth, 12667577 × 120 = 1520109240, and the cost is that less
        // 1000000000.
        QTest::newRow("100 000,00 over 10 years at 9 %")
            << 100000.0 << 0.09 << 120.0 << qint64(7500000) << qint64(12667577) << qint64(1520109240)
            << qint64(520109240);
        // One per cent a month: the first interest is 120, the total 10661855 × 12 = 127942260,
        // and taking off 120000000 leaves a cost of 7942260.
        QTest::newRow("12 000,00 over 1 year at 12 %")
            << 12000.0 << 0.12 << 12.0 << qint64(1200000) << qint64(10661855) << qint64(127942260)
            << qint64(7942260);
        QTest::newRow("an amount of 0: every figure 0") << 0.0 << 0.09 << 120.0 << 0LL << 0LL << 0LL << 0LL;
        // The first interest is 0 and so is the divisor, 1 − 1^−120, so no payment can be worked
        // out, whereas an amount of 0 at 9 % divides 0 by 0,592063 and is valid.
        QTest::newRow("a rate of 0: 0 / 0, no value") << 100000.0 << 0.0 << 120.0 << -1LL << 0LL << 0LL << 0LL;
        QTest::newRow("0 months: no value") << 100000.0 << 0.09 << 0.0 << -1LL << 0LL << 0LL << 0LL;
        QTest::newRow("part of a month: no value") << 100000.0 << 0.09 << 18.5 << -1LL << 0LL << 0LL << 0LL;
        // 1200 months are 100 years. The longest term accepted in these tests is the 1188 months
        // of ninetyNineYears().
        QTest::newRow("more than 99 years: no value") << 100000.0 << 0.09 << 1200.0 << -1LL << 0LL << 0LL << 0LL;
    }
    void payment()
    {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, months);
        QFETCH(qint64, firstInterest);
        QFETCH(qint64, payment);
        QFETCH(qint64, total);
        QFETCH(qint64, cost);
        const auto found = loanPayment(Money::fromNumber(amount), rate, months);
        if (firstInterest < 0) {
            QVERIFY(!found);
            return;
        }
        QVERIFY(found);
        QCOMPARE(found->firstInterest.raw(), firstInterest);
        QCOMPARE(found->payment.raw(), payment);
        QCOMPARE(found->totalRepaid.raw(), total);
        QCOMPARE(found->cost.raw(), cost);
        // The working gives the figures the fields show.
        const Working &w = found->working;
        // The steps are looked up by their exact French names, so renaming one in the calculation
        // breaks these lines even when the figures are right.
        QCOMPARE(valueOf(w, QStringLiteral("Intérêt du premier mois")), formatMoney(found->firstInterest));
        QCOMPARE(valueOf(w, QStringLiteral("Mensualité")), formatMoney(found->payment));
        QCOMPARE(valueOf(w, QStringLiteral("Total remboursé")), formatMoney(found->totalRepaid));
        QCOMPARE(valueOf(w, QStringLiteral("Coût du crédit")), formatMoney(found->cost));
    }

    // The worked example as the panel writes it: the payment from the first
    // interest and the factor (1 + i)^-n, the total from the payment kept to
    // the ten-thousandth, so that the figures make the value.
    void workedExamplePaymentWorking()
    {
        const auto found = loanPayment(Money::fromNumber(100000), 0.09, 120);
        QVERIFY(found);
        const QString text = found->working.text();
        // Each line is searched for on its own, so other steps may stand between them. The two
        // without a final full stop leave room for a rounding note: 152 010,924 F is not a whole
        // number of centimes.
        for (const QString &line :
             {QStringLiteral("Taux annuel = 9,00%."),
              QStringLiteral("Intérêt du premier mois = Capital dû × taux annuel ÷ 12 = 100 000,00 F × 9 % ÷ 12 = 750,00 F."),
              QStringLiteral("Mensualité = Intérêt du premier mois ÷ (1 − (1 + taux annuel ÷ 12)^−nombre de mensualités) = "
                             "750,00 F ÷ (1 − 1,0075^−120) = 750,00 F ÷ 0,592063 = 1 266,76 F, arrondi au centime "
                             "(1 266,7577 F gardés)."),
              QStringLiteral("Total remboursé = Mensualité × nombre de mensualités = 1 266,7577 F × 120 = 152 010,92 F"),
              QStringLiteral("Coût du crédit = Total remboursé − montant emprunté = 152 010,924 F − 100 000,00 F = "
                             "52 010,92 F")})
            QVERIFY2(text.contains(line), qPrintable(text));
    }

    void workedExampleRows()
    {
        const Money amount = Money::fromNumber(100000);
        const auto payment = loanPayment(amount, 0.09, 120);
        QVERIFY(payment);
        const auto rows = loanRows(amount, 0.09, *payment, 120, QDate(1997, 3, 15));
        QCOMPARE(rows.size(), size_t(120));
        struct Expected { int index; QDate date; qint64 base, interest, amortisation, remaining; };
        // Each remainder is the next base: 1000000000 − 5167577 = 994832423. In month 2 the
        // interest is 99 483,2423 × 0,09 ÷ 12 = 746,1243 and the amortisation 12667577 − 7461243 =
        // 5206334. Rounding to the ten-thousandth leaves 70, or 0,0070 F, after the last month.
        const Expected expected[] = {
            {0, QDate(1997, 3, 15), 1000000000, 7500000, 5167577, 994832423},
            {1, QDate(1997, 4, 15), 994832423, 7461243, 5206334, 989626089},
            {119, QDate(2007, 2, 15), 12573347, 94300, 12573277, 70},
        };
        for (const Expected &e : expected) {
            const LoanRow &row = rows.at(size_t(e.index));
            // Months count from 1 while rows are indexed from 0. The first row carries the start
            // date itself, so row 119 falls 119 months later, in February 2007.
            QCOMPARE(row.month, e.index + 1);
            QCOMPARE(row.date, e.date);
            QCOMPARE(row.base.raw(), e.base);
            QCOMPARE(row.interest.raw(), e.interest);
            QCOMPARE(row.amortisation.raw(), e.amortisation);
            QCOMPARE(row.remaining.raw(), e.remaining);
            // The row's working, from its capital due, gives the same figures.
            const Working w = loanRowWorking(row, 0.09, *payment);
            QCOMPARE(valueOf(w, QStringLiteral("Capital dû")), formatMoney(row.base));
            QCOMPARE(valueOf(w, QStringLiteral("Intérêt du mois")), formatMoney(row.interest));
            QCOMPARE(valueOf(w, QStringLiteral("Amortissement")), formatMoney(row.amortisation));
            QCOMPARE(valueOf(w, QStringLiteral("Capital restant")), formatMoney(row.remaining));
        }
        // The whole text is compared here, so the order of the steps, the line breaks and the
        // rounding notes are all fixed by this test.
        QCOMPARE(loanRowWorking(rows.at(1), 0.09, *payment).text(),
                 QStringLiteral("Prêt : mois 2 (15/04/97)\n"
                                "Capital dû = 99 483,24 F, arrondi au centime (99 483,2423 F gardés).\n"
                                "Mensualité = 1 266,76 F, arrondi au centime (1 266,7577 F gardés).\n"
                                "Intérêt du mois = Capital dû × taux annuel ÷ 12 = 99 483,2423 F × 9 % ÷ 12 = 746,12 F, "
                                "arrondi au centime (746,1243 F gardés).\n"
                                "Amortissement = Mensualité − intérêt du mois = 1 266,7577 F − 746,1243 F = 520,63 F, "
                                "arrondi au centime (520,6334 F gardés).\n"
                                "Capital restant = Capital dû − amortissement = 99 483,2423 F − 520,6334 F = "
                                "98 962,61 F, arrondi au centime (98 962,6089 F gardés)."));
        // The interest column adds up to the cost plus the last remainder.
        Money interests;
        for (const LoanRow &row : rows)
            interests += row.interest;
        // Over 120 rows the payments make the total, and the amortisations make the amount less
        // the remainder of 70. The interests are the difference: 520109240 + 70 = 520109310.
        QCOMPARE(interests, payment->cost + rows.back().remaining);
    }

    void ninetyNineYears()
    {
        // 1188 months are exactly 99 years, the upper limit. The last row is 1187 months after
        // March 1997, which gives February 2096.
        const Money amount = Money::fromNumber(100000);
        const auto payment = loanPayment(amount, 0.09, 1188);
        QVERIFY(payment);
        const auto rows = loanRows(amount, 0.09, *payment, 1188, QDate(1997, 3, 15));
        QCOMPARE(rows.size(), size_t(1188));
        QCOMPARE(rows.back().date, QDate(2096, 2, 15));
        QCOMPARE(rows.back().month, 1188);
    }

    void paymentBeyondMoneyOverflows()
    {
        // 9e18 raw is close to the 64-bit limit of about 9.22e18. A rate of 99.99 is 9 999 %, so
        // one month's interest is about 7.5e19 and cannot be held; the calculation must throw
        // rather than wrap round.
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow, loanPayment(Money::fromRaw(9e18), 99.99, 12));
    }
};

// The tests need no application object, so none is created. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TstLoan)
#include "tst_loan.moc"
