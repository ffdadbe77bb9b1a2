// The greatest common divisor, the square root and Ohm's law.
#include "utilities/calc/numberfunctions.h"
#include "utilities/calc/ohmslaw.h"

#include "common/core/format.h"

#include <QTest>

using namespace kalmora::utilities;
using kalmora::plainText;

namespace {
QString shown(std::optional<double> value) { return value ? plainText(*value) : QStringLiteral("(empty)"); }
}

class TstNumberFunctions : public QObject {
    Q_OBJECT
private slots:
    void gcd_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("result");
        QTest::newRow("12 and 18") << 12.0 << 18.0 << "6";
        QTest::newRow("18 and 12") << 18.0 << 12.0 << "6";
        QTest::newRow("17 and 5, coprime") << 17.0 << 5.0 << "1";
        QTest::newRow("0 and 7 give the other number") << 0.0 << 7.0 << "7";
        QTest::newRow("0 and 0") << 0.0 << 0.0 << "0";
        QTest::newRow("0 and 2.5 keep the decimals") << 0.0 << 2.5 << "2,5";
        QTest::newRow("12 and -18 follow the dividend's sign") << 12.0 << -18.0 << "-6";
        QTest::newRow("-12 and 18") << -12.0 << 18.0 << "6";
        QTest::newRow("a divisor of itself gives it back unrounded") << 5.0 << 5.4 << "5,4";
        QTest::newRow("2.5 taken as 2 (halves to even)") << 5.0 << 2.5 << "1";
        QTest::newRow("the largest longs") << 2147483647.0 << 2147483647.0 << "2147483647";
        QTest::newRow("the smallest long and -1") << -2147483648.0 << -1.0 << "-1";
        QTest::newRow("beyond 32 bits: no result") << 4294967296.0 << 2.0 << "(empty)";
        QTest::newRow("a second number beyond 32 bits") << 2.0 << -2147483649.0 << "(empty)";
        QTest::newRow("0.4 is 0 once whole: no result") << 7.0 << 0.4 << "(empty)";
    }
    void gcd()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, result);
        QCOMPARE(shown(greatestCommonDivisor(a, b)), result);
    }

    void root_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("result");
        QTest::newRow("2") << 2.0 << "1,4142135623731";
        QTest::newRow("6.25") << 6.25 << "2,5";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("a negative number has no root") << -4.0 << "(empty)";
    }
    void root()
    {
        QFETCH(double, x);
        QFETCH(QString, result);
        QCOMPARE(shown(squareRoot(x)), result);
    }

    void ohm_data()
    {
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("computedVoltage");
        QTest::addColumn<QString>("computedResistance");
        QTest::addColumn<QString>("computedCurrent");
        QTest::addColumn<QString>("power");
        QTest::newRow("230 V at 2 A") << 230.0 << 0.0 << 2.0 << "0" << "115" << "(empty)" << "460";
        QTest::newRow("100 ohms at 0.5 A") << 0.0 << 100.0 << 0.5 << "50" << "0" << "0" << "0";
        QTest::newRow("nothing typed") << 0.0 << 0.0 << 0.0 << "0" << "(empty)" << "(empty)" << "0";
        QTest::newRow("the largest values")
            << 99999.999 << 999999.999 << 9999.999 << "9999998990" << "10,0000009000001"
            << "0,0999999991" << "999999890,000001";
    }
    void ohm()
    {
        QFETCH(double, voltage);
        QFETCH(double, resistance);
        QFETCH(double, current);
        QFETCH(QString, computedVoltage);
        QFETCH(QString, computedResistance);
        QFETCH(QString, computedCurrent);
        QFETCH(QString, power);
        QCOMPARE(plainText(voltageOf(resistance, current)), computedVoltage);
        QCOMPARE(shown(resistanceOf(voltage, current)), computedResistance);
        QCOMPARE(shown(currentOf(voltage, resistance)), computedCurrent);
        QCOMPARE(plainText(powerOf(voltage, current)), power);
    }
};

QTEST_APPLESS_MAIN(TstNumberFunctions)
#include "tst_numberfunctions.moc"
