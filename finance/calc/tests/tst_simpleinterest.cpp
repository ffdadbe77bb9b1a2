// Simple interest on the 360-day year, each unknown in turn, the days as
// years, months and days, and the average rate of several placements.
#include "finance/calc/simpleinterest.h"

#include <QTest>

#include <cmath>

#include <vector>

using kalmora::Money;
using namespace kalmora::finance;

Q_DECLARE_METATYPE(std::vector<Placement>)

namespace {
constexpr qint64 kNoValue = -1;
qint64 rawOf(const std::optional<Money> &m) { return m ? m->raw() : kNoValue; }
}

class TstSimpleInterest : public QObject {
    Q_OBJECT
private slots:
    // Each row: the three known values and the unknown, for one relation.
    void solve_data()
    {
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<double>("money");    // capital, interest or estimated value
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("days");
        QTest::addColumn<qint64>("result");   // ten-thousandths
        QTest::newRow("10 000,00 at 5 % for 90 days earns 125,00")
            << "interest" << 10000.0 << 5.0 << 90.0 << qint64(1250000);
        QTest::newRow("1 000,00 at 7,5 % for 31 days earns 6,4583")
            << "interest" << 1000.0 << 7.5 << 31.0 << qint64(64583);
        QTest::newRow("125,00 of interest at 5 % for 90 days: 10 000,00 placed")
            << "capital" << 125.0 << 5.0 << 90.0 << qint64(100000000);
        QTest::newRow("capital with a rate of 0: no value") << "capital" << 125.0 << 0.0 << 90.0 << kNoValue;
        QTest::newRow("capital for 0 days: no value") << "capital" << 125.0 << 5.0 << 0.0 << kNoValue;
        QTest::newRow("10 125,00 at 5 % for 90 days: 10 000,00 to place")
            << "value" << 10125.0 << 5.0 << 90.0 << qint64(100000000);
        QTest::newRow("value at a rate of 0: the value itself") << "value" << 10125.0 << 0.0 << 90.0 << qint64(101250000);
        QTest::newRow("value for 0 days: no value") << "value" << 10125.0 << 5.0 << 0.0 << kNoValue;
    }
    void solve()
    {
        QFETCH(QString, unknown);
        QFETCH(double, money);
        QFETCH(double, rate);
        QFETCH(double, days);
        QFETCH(qint64, result);
        const Money m = Money::fromNumber(money);
        if (unknown == u"interest")
            QCOMPARE(simpleInterest(m, rate, days).raw(), result);
        else if (unknown == u"capital")
            QCOMPARE(rawOf(capitalPlaced(m, rate, days)), result);
        else
            QCOMPARE(rawOf(capitalToPlace(m, rate, days)), result);
    }

    void days_data()
    {
        QTest::addColumn<double>("capital");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("interest");
        QTest::addColumn<double>("days");   // -1: no value
        QTest::newRow("10 000,00 at 5 % earning 125,00: 90 days") << 10000.0 << 5.0 << 125.0 << 90.0;
        QTest::newRow("no interest: 0 days") << 10000.0 << 5.0 << 0.0 << 0.0;
        QTest::newRow("a part of a day stays") << 10000.0 << 5.0 << 1.0 << 0.72;
        QTest::newRow("no capital: no value") << 0.0 << 5.0 << 125.0 << -1.0;
        QTest::newRow("a rate of 0: no value") << 10000.0 << 0.0 << 125.0 << -1.0;
    }
    void days()
    {
        QFETCH(double, capital);
        QFETCH(double, rate);
        QFETCH(double, interest);
        QFETCH(double, days);
        const auto found = placementDays(Money::fromNumber(capital), rate, Money::fromNumber(interest));
        QCOMPARE(found.value_or(-1), days);
    }

    void breakdown_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("months");
        QTest::addColumn<double>("rest");
        QTest::addColumn<bool>("plural");
        QTest::newRow("400 days: 1 year 1 month 10 days") << 400.0 << 1.0 << 1.0 << 10.0 << true;
        QTest::newRow("390 days") << 390.0 << 1.0 << 1.0 << 0.0 << true;
        QTest::newRow("13 days") << 13.0 << 0.0 << 0.0 << 13.0 << false;
        QTest::newRow("359 days: année") << 359.0 << 0.0 << 11.0 << 29.0 << false;
        QTest::newRow("360 days: années after 1") << 360.0 << 1.0 << 0.0 << 0.0 << true;
        QTest::newRow("1 234 days") << 1234.0 << 3.0 << 5.0 << 4.0 << true;
    }
    void breakdown()
    {
        QFETCH(double, days);
        QFETCH(double, years);
        QFETCH(double, months);
        QFETCH(double, rest);
        QFETCH(bool, plural);
        QCOMPARE(breakDownDays(days), (DaysBreakdown{years, months, rest, plural}));
    }

    void averageRate_data()
    {
        QTest::addColumn<std::vector<Placement>>("placements");
        QTest::addColumn<double>("rate");   // -1: no value
        const Money c10k = Money::fromNumber(10000), c20k = Money::fromNumber(20000);
        QTest::newRow("10 000,00 at 5 % for 90 days and 20 000,00 at 8 % for 180 days: 7,40 %")
            << std::vector<Placement>{{c10k, 5, 90}, {c20k, 8, 180}, {}, {}, {}} << 7.4;
        QTest::newRow("a placement without its days counts nothing")
            << std::vector<Placement>{{c10k, 5, 90}, {c20k, 8, 0}, {}, {}, {}} << 5.0;
        QTest::newRow("no placement with capital and days: no value")
            << std::vector<Placement>{{c10k, 5, 0}, {}, {}, {}, {}} << -1.0;
    }
    void averageRate()
    {
        QFETCH(std::vector<Placement>, placements);
        QFETCH(double, rate);
        const auto found = kalmora::finance::averageRate(placements);
        if (rate < 0)
            QVERIFY(!found);
        else
            QCOMPARE(std::round(*found * 1e10) / 1e10, rate);
    }
};

QTEST_APPLESS_MAIN(TstSimpleInterest)
#include "tst_simpleinterest.moc"
