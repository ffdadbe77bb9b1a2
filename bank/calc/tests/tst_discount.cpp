// Discounting a bill: the discount, the VAT on the commissions and the real
// rate of all the charges.
#include "bank/calc/discount.h"
#include "common/core/format.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

// Makes the optional a Qt meta type, so that a test column can hold a rate that may be absent. It
// stands at global scope, outside any namespace, before the columns that use it.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {
// Keeps the calls below short; amounts go through the conversion of Money and are held in
// ten-thousandths.
Money francs(double value) { return Money::fromNumber(value); }
} // namespace

// The steps are tested one by one and then as a chain, where a result feeds the next call.
// Functions that accept a Working pointer add their step to it, which is how the tests build and
// read one continuous explanation.
class TstDiscount : public QObject {
    Q_OBJECT
private slots:
    void discount_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("afterDiscount");   // ten-thousandths
        QTest::addColumn<qint64>("discount");
        // 12 × (90 × 10 000) ÷ 36 000 = 300 F of discount, which leaves 9 700 F.
        QTest::newRow("10 000,00 F, 90 days at 12,00 %") << 10000.0 << 90.0 << 12.0 << qint64(97000000) << qint64(3000000);
        // The exact discount is 15,070205… F; 15,0702 is kept, and the two stored amounts still
        // add up to 1 234,56 F.
        QTest::newRow("1 234,56 F, 47 days at 9,35 %: stored to the ten-thousandth")
            << 1234.56 << 47.0 << 9.35 << qint64(12194898) << qint64(150702);
        QTest::newRow("no days to run") << 10000.0 << 0.0 << 12.0 << qint64(100000000) << qint64(0);
        QTest::newRow("nothing typed") << 0.0 << 0.0 << 0.0 << qint64(0) << qint64(0);
        // The sign of the days passes through the formula, so the value rises to 10 300 F instead
        // of being refused.
        QTest::newRow("negative days give a negative discount") << 10000.0 << -90.0 << 12.0 << qint64(103000000)
                                                                << qint64(-3000000);
    }
    void discount()
    {
        QFETCH(double, nominal);
        QFETCH(double, days);
        QFETCH(double, rate);
        QFETCH(qint64, afterDiscount);
        QFETCH(qint64, discount);
        const Discount result = discountBill(francs(nominal), days, rate);
        QCOMPARE(result.valueAfterDiscount.raw(), afterDiscount);
        QCOMPARE(result.discountAmount.raw(), discount);
    }

    void discountBeyondMoneyOverflows()
    {
        // The discount would be near 2,8 × 10^20 F, so the value after discount falls below what
        // Money can hold; an exception is expected, not a wrapped amount.
        QVERIFY_THROWS_EXCEPTION(Overflow, discountBill(francs(99999999999.99), 1e12, 99.99));
    }

    void commissionVat_data()
    {
        QTest::addColumn<double>("commissions");
        QTest::addColumn<qint64>("vat");
        // The tax is 20,6 % of the commissions: 50 × 0,206 = 10,30 F.
        QTest::newRow("50,00 F of commissions") << 50.0 << qint64(103000);
        // 12,34 × 0,206 = 2,54204 F, rounded down to 2,5420 at the fourth decimal.
        QTest::newRow("12,34 F of commissions") << 12.34 << qint64(25420);
        QTest::newRow("one centime: 0,00206 stored as 0,0021") << 0.01 << qint64(21);
        // 999 999,99 × 0,206 = 205 999,99794 F, kept as 205 999,9979.
        QTest::newRow("largest commissions of the field") << 999999.99 << qint64(2059999979);
        QTest::newRow("no commissions") << 0.0 << qint64(0);
    }
    void commissionVat()
    {
        QFETCH(double, commissions);
        QFETCH(qint64, vat);
        // The working pointer is left out here, so the tax can be computed without recording a
        // step.
        QCOMPARE(kalmora::bank::commissionVat(francs(commissions)).raw(), vat);
    }

    // The whole chain of the frame, from the nominal value to the real rate,
    // each step fed with what the one before stored.
    void chargesChain_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("deducted");   // the fees, or the discount
        QTest::addColumn<double>("commissions");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("feesAndCommissions");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("agios");
        QTest::addColumn<double>("present");
        QTest::addColumn<double>("rate");
        // 10 000 − 300 = 9 700 gross; 300 + 50 = 350; tax 10,30; charges 360,30; present value 9
        // 639,70. The rate is 360,30 ÷ (10 000 × 90 ÷ 36 000) = 360,30 ÷ 25 = 14,412.
        QTest::newRow("10 000,00 F at 12 % over 90 days, 50 F of commissions")
            << 10000.0 << 90.0 << 300.0 << 50.0 << 9700.0 << 350.0 << 10.30 << 360.30 << 9639.70 << 14.412;
        QTest::newRow("10 000,00 F over 90 days, 25 F of fees, 50 F of commissions")
            << 10000.0 << 90.0 << 25.0 << 50.0 << 9975.0 << 75.0 << 10.30 << 85.30 << 9914.70 << 3.412;
        QTest::newRow("nothing deducted, no commissions") << 5000.0 << 30.0 << 0.0 << 0.0 << 5000.0 << 0.0 << 0.0
                                                          << 0.0 << 5000.0 << 0.0;
        // Over 360 days a nominal value of 100 F gives a base of 1, so the rate equals the
        // charges, 162,06. Negative amounts are kept, not brought back to zero.
        QTest::newRow("charges above the nominal value leave a negative value")
            << 100.0 << 360.0 << 150.0 << 10.0 << -50.0 << 160.0 << 2.06 << 162.06 << -62.06 << 162.06;
    }
    void chargesChain()
    {
        QFETCH(double, nominal);
        QFETCH(double, days);
        QFETCH(double, deducted);
        QFETCH(double, commissions);
        const Money n = francs(nominal), fees = francs(deducted), c = francs(commissions);
        // Each step of the working shows the value its field shows.
        kalmora::Working working;
        // One Working is handed from call to call and grows by a step at the end, so last() has to
        // be read before the next function runs.
        const Money gross = grossAmount(n, fees, Deduction::Fees, &working);
        QTEST(gross.toNumber(), "gross");
        QCOMPARE(working.steps.last().value, kalmora::formatMoney(gross));
        // The charges start again from the amount deducted, not from the gross amount: 300 + 50,
        // whatever the step before returned.
        const Money total = feesAndCommissions(fees, c, Deduction::Fees, &working);
        QTEST(total.toNumber(), "feesAndCommissions");
        QCOMPARE(working.steps.last().value, kalmora::formatMoney(total));
        const Money vat = kalmora::bank::commissionVat(c, &working);
        QTEST(vat.toNumber(), "vat");
        QCOMPARE(working.steps.last().value, kalmora::formatMoney(vat));
        const Money agios = agiosTotal(total, vat, &working);
        QTEST(agios.toNumber(), "agios");
        QCOMPARE(working.steps.last().value, kalmora::formatMoney(agios));
        // Taken from the nominal value and not from the gross amount, because the charges already
        // include the deduction: 10 000 − 360,30 = 9 639,70 F.
        const Money present = presentValue(n, agios, &working);
        QTEST(present.toNumber(), "present");
        QCOMPARE(working.steps.last().value, kalmora::formatMoney(present));
        // The optional is read without a test, so a row added to this chain needs a nominal value
        // and days that are not zero.
        QTEST(*kalmora::bank::realRate(agios, n, days).rate, "rate");
    }

    // The discount and the tax say their rounding; a negative figure after
    // an operator stands in parentheses.
    void chainWorkingText()
    {
        const Discount discount = discountBill(francs(10000), 90, 12);
        // Starts from a copy of the discount's own working, so the later steps follow its title
        // and its two lines.
        kalmora::Working working = discount.working;
        // The returned amounts are dropped because the recorded text is what matters here.
        // Deduction::Discount makes the line read "escompte".
        grossAmount(francs(10000), discount.discountAmount, Deduction::Discount, &working);
        kalmora::bank::commissionVat(francs(50), &working);
        // Unrelated to the figures before it: charges of -25 F are passed to get a negative
        // operand, and 100 − (-25) = 125 F.
        presentValue(francs(100), francs(-25), &working);
        const QString text = working.text();
        // Each fragment is looked for in the whole text, so their order is not checked.
        for (const char *line :
             {"Taux réel de l'escompte d'un effet\n",
              "Valeur après escompte = Nominal − taux × (jours × nominal) ÷ 36 000 = 10 000,00 F − 12 × (90 × "
              "10 000,00 F) ÷ 36 000 = 9 700,00 F.",
              "Montant de l'escompte = Nominal − valeur après escompte = 10 000,00 F − 9 700,00 F = 300,00 F.",
              "Montant brut = Nominal − escompte = 10 000,00 F − 300,00 F = 9 700,00 F.",
              "Montant de TVA = Commissions × 20,6 % = 50,00 F × 0,206 = 10,30 F.",
              "= 100,00 F − (-25,00 F) = 125,00 F."})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
    }

    void chargesBeyondMoneyOverflow()
    {
        // The largest stored amount, about 9,2 × 10^14 F. Adding one franc to it, or taking one or
        // two from its negative, leaves the 64-bit range.
        const Money largest = Money::fromRaw(std::numeric_limits<std::int64_t>::max());
        QVERIFY_THROWS_EXCEPTION(Overflow, grossAmount(-largest, francs(2), Deduction::Fees));
        QVERIFY_THROWS_EXCEPTION(Overflow, feesAndCommissions(largest, francs(1), Deduction::Discount));
        QVERIFY_THROWS_EXCEPTION(Overflow, agiosTotal(largest, francs(1)));
        QVERIFY_THROWS_EXCEPTION(Overflow, presentValue(-largest, francs(1)));
    }

    void realRate_data()
    {
        QTest::addColumn<double>("agios");
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("rateBase");
        QTest::addColumn<std::optional<double>>("rate");
        QTest::addColumn<QString>("shown");   // the field, and the last line of the working
        // The rate itself stays at 14,412; the rounding to 14,41 belongs to the text alone.
        QTest::newRow("discount at 12 % plus 50 F of commissions")
            << 360.30 << 10000.0 << 90.0 << 25.0 << std::optional<double>(14.412)
            << "Taux réel de l'escompte = Agios ÷ base = 360,30 F ÷ 25 = 14,41, en % l'an, arrondi au centième.";
        QTest::newRow("25 F of fees plus 50 F of commissions") << 85.30 << 10000.0 << 90.0 << 25.0
                                                               << std::optional<double>(3.412) << "= 3,41,";
        // Zero charges give a real rate of 0, which is a value and differs from the missing rate
        // of the rows below.
        QTest::newRow("no charges") << 0.0 << 10000.0 << 90.0 << 25.0 << std::optional<double>(0.0) << "= 0,00,";
        // Without days the base is 10 000 × 0 ÷ 36 000 = 0, so there is nothing to divide by.
        QTest::newRow("no days: no rate") << 360.30 << 10000.0 << 0.0 << 0.0 << std::optional<double>()
            << "Taux réel de l'escompte = Agios ÷ base, pas de valeur : la base est nulle.";
        QTest::newRow("no nominal value: no rate") << 360.30 << 0.0 << 90.0 << 0.0 << std::optional<double>()
                                                   << "pas de valeur : la base est nulle.";
        // 1e305 × 10 000 passes the largest double, about 1,8e308, and the base becomes infinite.
        // Dividing by it would give a misleading rate of 0, so none is returned.
        QTest::newRow("days beyond any number: no rate") << 360.30 << 10000.0 << 1e305 << qInf()
                                                         << std::optional<double>()
                                                         << "pas de valeur : la base est hors mesure.";
    }
    void realRate()
    {
        QFETCH(double, agios);
        QFETCH(double, nominal);
        QFETCH(double, days);
        QFETCH(double, rateBase);
        QFETCH(std::optional<double>, rate);
        const RealRate result = kalmora::bank::realRate(francs(agios), francs(nominal), days);
        QCOMPARE(result.rateBase, rateBase);
        QCOMPARE(result.rate.has_value(), rate.has_value());
        // The line above has returned from the test if one side had a rate and the other had none,
        // so both can be read here.
        if (rate)
            QCOMPARE(*result.rate, *rate);
        QFETCH(QString, shown);
        const QString lastLine = result.working.text().section(u'\n', -1);
        QVERIFY2(lastLine.contains(shown), qPrintable(lastLine));
    }
};

QTEST_APPLESS_MAIN(TstDiscount)
#include "tst_discount.moc"
