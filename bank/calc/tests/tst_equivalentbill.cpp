// The nominal value of a new bill with the same present value as the
// current one at another due date.
#include "bank/calc/equivalentbill.h"

#include <QTest>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

class TstEquivalentBill : public QObject {
    Q_OBJECT
private slots:
    void newNominalValue_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("realRate");
        QTest::addColumn<double>("newDays");
        QTest::addColumn<qint64>("value");   // ten-thousandths, -1 for no value
        QTest::newRow("10 000,00 F at 90 days and 14,412 %, new bill at 120 days")
            << 10000.0 << 90.0 << 14.412 << 120.0 << qint64(101261608);
        QTest::newRow("the same bill, new bill at 45 days") << 10000.0 << 90.0 << 14.412 << 45.0 << qint64(98165451);
        QTest::newRow("the same days give the nominal value back")
            << 10000.0 << 90.0 << 14.412 << 90.0 << qint64(100000000);
        QTest::newRow("nothing computed before") << 0.0 << 0.0 << 0.0 << 60.0 << qint64(0);
        QTest::newRow("no new days: no value") << 10000.0 << 90.0 << 14.412 << 0.0 << qint64(-1);
        QTest::newRow("new rate factor equal to the rate: no value") << 10000.0 << 90.0 << 12.0 << 3000.0
                                                                     << qint64(-1);
    }
    void newNominalValue()
    {
        QFETCH(double, nominal);
        QFETCH(double, days);
        QFETCH(double, realRate);
        QFETCH(double, newDays);
        QFETCH(qint64, value);
        const EquivalentBill result = equivalentBill(Money::fromNumber(nominal), days, realRate, newDays);
        QCOMPARE(result.newNominalValue ? result.newNominalValue->raw() : -1, value);
    }

    void presentValueOfTheCurrentBill()
    {
        const EquivalentBill result = equivalentBill(Money::fromNumber(10000), 90, 14.412, 120);
        QCOMPARE(result.realDiscount, 360.3);
        QCOMPARE(result.realPresentValue, 9639.7);
        QCOMPARE(result.newRateFactor, 300.0);
    }

    void newValueBeyondMoneyOverflows()
    {
        // A factor of 12,00004 against a rate of 12 %.
        QVERIFY_THROWS_EXCEPTION(Overflow, equivalentBill(Money::fromNumber(99999999999.99), 0, 12, 2999.99));
    }
};

QTEST_APPLESS_MAIN(TstEquivalentBill)
#include "tst_equivalentbill.moc"
