// Discounting a bill: the discount, the VAT on the commissions and the real
// rate of all the charges.
#include "bank/calc/discount.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {
Money francs(double value) { return Money::fromNumber(value); }
} // namespace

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
        QTest::newRow("10 000,00 F, 90 days at 12,00 %") << 10000.0 << 90.0 << 12.0 << qint64(97000000) << qint64(3000000);
        QTest::newRow("1 234,56 F, 47 days at 9,35 %: stored to the ten-thousandth")
            << 1234.56 << 47.0 << 9.35 << qint64(12194898) << qint64(150702);
        QTest::newRow("no days to run") << 10000.0 << 0.0 << 12.0 << qint64(100000000) << qint64(0);
        QTest::newRow("nothing typed") << 0.0 << 0.0 << 0.0 << qint64(0) << qint64(0);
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
        QVERIFY_THROWS_EXCEPTION(Overflow, discountBill(francs(99999999999.99), 1e12, 99.99));
    }

    void commissionVat_data()
    {
        QTest::addColumn<double>("commissions");
        QTest::addColumn<qint64>("vat");
        QTest::newRow("50,00 F of commissions") << 50.0 << qint64(103000);
        QTest::newRow("12,34 F of commissions") << 12.34 << qint64(25420);
        QTest::newRow("one centime: 0,00206 stored as 0,0021") << 0.01 << qint64(21);
        QTest::newRow("largest commissions of the field") << 999999.99 << qint64(2059999979);
        QTest::newRow("no commissions") << 0.0 << qint64(0);
    }
    void commissionVat()
    {
        QFETCH(double, commissions);
        QFETCH(qint64, vat);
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
        QTest::newRow("10 000,00 F at 12 % over 90 days, 50 F of commissions")
            << 10000.0 << 90.0 << 300.0 << 50.0 << 9700.0 << 350.0 << 10.30 << 360.30 << 9639.70 << 14.412;
        QTest::newRow("10 000,00 F over 90 days, 25 F of fees, 50 F of commissions")
            << 10000.0 << 90.0 << 25.0 << 50.0 << 9975.0 << 75.0 << 10.30 << 85.30 << 9914.70 << 3.412;
        QTest::newRow("nothing deducted, no commissions") << 5000.0 << 30.0 << 0.0 << 0.0 << 5000.0 << 0.0 << 0.0
                                                          << 0.0 << 5000.0 << 0.0;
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
        QTEST(grossAmount(n, fees).toNumber(), "gross");
        const Money total = feesAndCommissions(fees, c);
        QTEST(total.toNumber(), "feesAndCommissions");
        const Money vat = kalmora::bank::commissionVat(c);
        QTEST(vat.toNumber(), "vat");
        const Money agios = agiosTotal(total, vat);
        QTEST(agios.toNumber(), "agios");
        QTEST(presentValue(n, agios).toNumber(), "present");
        QTEST(*kalmora::bank::realRate(agios, n, days).rate, "rate");
    }

    void chargesBeyondMoneyOverflow()
    {
        const Money largest = Money::fromRaw(std::numeric_limits<std::int64_t>::max());
        QVERIFY_THROWS_EXCEPTION(Overflow, grossAmount(-largest, francs(2)));
        QVERIFY_THROWS_EXCEPTION(Overflow, feesAndCommissions(largest, francs(1)));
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
        QTest::newRow("discount at 12 % plus 50 F of commissions") << 360.30 << 10000.0 << 90.0 << 25.0
                                                                   << std::optional<double>(14.412);
        QTest::newRow("25 F of fees plus 50 F of commissions") << 85.30 << 10000.0 << 90.0 << 25.0
                                                               << std::optional<double>(3.412);
        QTest::newRow("no charges") << 0.0 << 10000.0 << 90.0 << 25.0 << std::optional<double>(0.0);
        QTest::newRow("no days: no rate") << 360.30 << 10000.0 << 0.0 << 0.0 << std::optional<double>();
        QTest::newRow("no nominal value: no rate") << 360.30 << 0.0 << 90.0 << 0.0 << std::optional<double>();
        QTest::newRow("days beyond any number: no rate") << 360.30 << 10000.0 << 1e305 << qInf()
                                                         << std::optional<double>();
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
        if (rate)
            QCOMPARE(*result.rate, *rate);
    }
};

QTEST_APPLESS_MAIN(TstDiscount)
#include "tst_discount.moc"
