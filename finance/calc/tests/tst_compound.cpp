// Compound interest solved six ways, from the worked examples and the inputs
// that leave a formula without a value.
#include "finance/calc/compound.h"

#include <QTest>

using kalmora::Money;
using namespace kalmora::finance;

namespace {
constexpr qint64 kNoValue = -1;
qint64 rawOf(const std::optional<Money> &m) { return m ? m->raw() : kNoValue; }
Money francs(double f) { return Money::fromNumber(f); }
}

class TstCompound : public QObject {
    Q_OBJECT
private slots:
    void moneyResults_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("capital");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("years");
        QTest::addColumn<qint64>("result");
        QTest::newRow("10 000,00 at 5 % for 10 years grows to 16 288,9463")
            << "acquired" << 10000.0 << 5.0 << 10.0 << qint64(162889463);
        QTest::newRow("no years: the capital itself") << "acquired" << 10000.0 << 5.0 << 0.0 << qint64(100000000);
        QTest::newRow("16 288,95 in 10 years at 5 % needs 10 000,0023")
            << "initial" << 16288.95 << 5.0 << 10.0 << qint64(100000023);
        QTest::newRow("1 000,00 a year at 5 % for 10 years: 13 206,7872")
            << "annuity" << 1000.0 << 5.0 << 10.0 << qint64(132067872);
        QTest::newRow("payments at a rate of 0: no value") << "annuity" << 1000.0 << 0.0 << 10.0 << kNoValue;
        QTest::newRow("growth of 1 000,00 over 1 period") << "growth" << 1000.0 << 0.0 << 1.0 << qint64(20000000);
        QTest::newRow("growth over 2 periods") << "growth" << 1000.0 << 0.0 << 2.0 << qint64(22500000);
        QTest::newRow("growth over 12 periods") << "growth" << 1000.0 << 0.0 << 12.0 << qint64(26130353);
        QTest::newRow("growth over 0 periods: no value") << "growth" << 1000.0 << 0.0 << 0.0 << kNoValue;
    }
    void moneyResults()
    {
        QFETCH(QString, option);
        QFETCH(double, capital);
        QFETCH(double, rate);
        QFETCH(double, years);
        QFETCH(qint64, result);
        qint64 found = kNoValue;
        if (option == u"acquired")
            found = acquiredValue(francs(capital), rate, years).raw();
        else if (option == u"initial")
            found = initialCapitalFor(francs(capital), rate, years).raw();
        else if (option == u"annuity")
            found = rawOf(annuityCapital(francs(capital), rate, years));
        else
            found = rawOf(growthCapital(francs(capital), years));
        QCOMPARE(found, result);
    }

    void duration_data()
    {
        QTest::addColumn<double>("final");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("years");   // NaN: no value
        QTest::newRow("10 000,00 to 20 000,00 at 5 %: 14,2067 years") << 20000.0 << 10000.0 << 5.0 << 14.2067;
        QTest::newRow("a final capital below the initial one: negative") << 5000.0 << 10000.0 << 5.0 << -14.2067;
        QTest::newRow("a rate of 0: no value") << 20000.0 << 10000.0 << 0.0 << qQNaN();
        QTest::newRow("no initial capital: no value") << 20000.0 << 0.0 << 5.0 << qQNaN();
        QTest::newRow("no final capital: no value") << 0.0 << 10000.0 << 5.0 << qQNaN();
    }
    void duration()
    {
        QFETCH(double, final);
        QFETCH(double, initial);
        QFETCH(double, rate);
        QFETCH(double, years);
        const auto found = placementDuration(francs(final), francs(initial), rate);
        if (qIsNaN(years))
            QVERIFY(!found);
        else
            QCOMPARE(std::round(*found * 10000) / 10000, years);
    }

    void rate_data()
    {
        QTest::addColumn<double>("final");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("rate");   // NaN: no value
        QTest::newRow("10 000,00 to 20 000,00 in 10 years: 7,1773 %") << 20000.0 << 10000.0 << 10.0 << 7.1773;
        QTest::newRow("in 1 year: the plain growth") << 11500.0 << 10000.0 << 1.0 << 15.0;
        QTest::newRow("no final capital: -100 %") << 0.0 << 10000.0 << 5.0 << -100.0;
        QTest::newRow("no initial capital: no value") << 20000.0 << 0.0 << 10.0 << qQNaN();
        QTest::newRow("0 years: no value") << 20000.0 << 10000.0 << 0.0 << qQNaN();
    }
    void rate()
    {
        QFETCH(double, final);
        QFETCH(double, initial);
        QFETCH(double, years);
        QFETCH(double, rate);
        const auto found = placementRate(francs(final), francs(initial), years);
        if (qIsNaN(rate))
            QVERIFY(!found);
        else
            QCOMPARE(std::round(*found * 10000) / 10000, rate);
    }

    void beyondMoneyOverflows()
    {
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow, acquiredValue(francs(9999999999.99), 99.99, 99));
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow, annuityCapital(francs(9999999999.99), 99.99, 99));
    }
};

QTEST_APPLESS_MAIN(TstCompound)
#include "tst_compound.moc"
