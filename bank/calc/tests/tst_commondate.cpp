// Bills valued at a common due date: interest for bills 1 and 2, discount
// for bills 3 to 5.
#include "bank/calc/commondate.h"

#include <QTest>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

class TstCommonDate : public QObject {
    Q_OBJECT
private slots:
    void billAtCommonDate_data()
    {
        QTest::addColumn<int>("bill");   // 1 to 5
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("value");   // ten-thousandths
        QTest::addColumn<qint64>("difference");
        QTest::newRow("bill 1: 1 000,00 F, 30 days at 12 %") << 1 << 1000.0 << 30.0 << 12.0 << qint64(10100000)
                                                             << qint64(100000);
        QTest::newRow("bill 2: 2 000,00 F, 15 days at 12 %") << 2 << 2000.0 << 15.0 << 12.0 << qint64(20100000)
                                                             << qint64(100000);
        QTest::newRow("bill 3: 1 500,00 F, 20 days at 12 %") << 3 << 1500.0 << 20.0 << 12.0 << qint64(14900000)
                                                             << qint64(-100000);
        QTest::newRow("bill 4: 500,00 F, 45 days at 12 %") << 4 << 500.0 << 45.0 << 12.0 << qint64(4925000)
                                                           << qint64(-75000);
        QTest::newRow("bill 5 left empty") << 5 << 0.0 << 0.0 << 12.0 << qint64(0) << qint64(0);
        QTest::newRow("bill 1: 1 234,56 F, 47 days at 9,35 %") << 1 << 1234.56 << 47.0 << 9.35 << qint64(12496302)
                                                               << qint64(150702);
        QTest::newRow("bill 5: 1 234,56 F, 47 days at 9,35 %") << 5 << 1234.56 << 47.0 << 9.35 << qint64(12194898)
                                                               << qint64(-150702);
        QTest::newRow("bill 2 without rate") << 2 << 2000.0 << 15.0 << 0.0 << qint64(20000000) << qint64(0);
    }
    void billAtCommonDate()
    {
        QFETCH(int, bill);
        QFETCH(double, amount);
        QFETCH(double, days);
        QFETCH(double, rate);
        QFETCH(qint64, value);
        QFETCH(qint64, difference);
        std::array<Bill, kBillCount> bills{};
        bills[bill - 1] = {Money::fromNumber(amount), days};
        const auto results = billsAtCommonDate(bills, rate);
        QCOMPARE(results[bill - 1].value.raw(), value);
        QCOMPARE(results[bill - 1].difference.raw(), difference);
    }

    void valueBeyondMoneyOverflows()
    {
        QVERIFY_THROWS_EXCEPTION(Overflow, billDueBefore({Money::fromNumber(999999999.99), 1e12}, 99.99));
    }
};

QTEST_APPLESS_MAIN(TstCommonDate)
#include "tst_commondate.moc"
