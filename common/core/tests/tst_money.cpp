// Money storage, exact money arithmetic and the rounding of numbers into
// money, integers and longs.
#include "common/core/money.h"

#include <QtTest>

#include <cmath>
#include <limits>

using kalmora::Money;
using kalmora::Overflow;

namespace {
// Raw amounts count ten-thousandths, so this limit stands for 922 337 203 685 477,5807 francs.
constexpr qint64 MaxRaw = std::numeric_limits<qint64>::max();
// The negative side reaches one unit further than the positive one, so this value has no opposite
// in 64 bits. The rows for negation and for x -1 rest on that.
constexpr qint64 MinRaw = std::numeric_limits<qint64>::min();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
} // namespace

// Qt Test finds the private slots through the moc output included at the end. For each test it
// runs the slot of the same name ending in _data first, then calls the test once per row. A row
// must therefore stream its values in the order of the addColumn calls, with exactly the column
// types: hence the qint64(...) around plain literals.
class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void fromNumber_data();
    void fromNumber();
    void fromNumberOverflows_data();
    void fromNumberOverflows();
    void arithmetic_data();
    void arithmetic();
    void roundHalfEven_data();
    void roundHalfEven();
    void roundHalfEvenKeepsNonFinite();
    void roundToInteger_data();
    void roundToInteger();
    void roundToLong_data();
    void roundToLong();
    void truncateAndFloor_data();
    void truncateAndFloor();
};

// Halves are judged on the decimal value, not on the binary one: 0,00015 is 1,5 ten-thousandths
// and goes to the even 2, and 0,00025 is 2,5 and goes to 2 as well.
void TestMoney::fromNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("0,00005 halves to even: 0") << 0.00005 << qint64(0);
    QTest::newRow("0,00015 halves to even: 0,0002") << 0.00015 << qint64(2);
    QTest::newRow("0,00025 halves to even: 0,0002") << 0.00025 << qint64(2);
    QTest::newRow("-0,00015 halves to even: -0,0002") << -0.00015 << qint64(-2);
    QTest::newRow("0,00016 rounds up") << 0.00016 << qint64(2);
    QTest::newRow("0,1 + 0,2 stored as 0,3") << 0.1 + 0.2 << qint64(3000);
    // 829,18739... is 8 291 873,96 ten-thousandths, hence 8 291 874. The next row takes the other
    // share of the same 1 000 F, and the two raw results add up to exactly 10 000 000.
    QTest::newRow("1 000 x (100 / 120,6) is 829,1874") << 1000 * (100 / 120.6) << qint64(8291874);
    QTest::newRow("1 000 x (20,6 / 120,6) is 170,8126") << 1000 * (20.6 / 120.6) << qint64(1708126);
    // The product is about 8 291 873 963 515,7467, yet the expected amount ends in ,7500: at this
    // size only 15 significant digits count, which leaves two decimals. The VAT row follows the
    // same rule, ,2440 becoming ,2400, and both shares add up to 9 999 999 999 999,99 F.
    QTest::newRow("HT share of 9 999 999 999 999,99 F")
        << 9999999999999.99 * 0.8291873963515755 << qint64(82918739635157500);
    QTest::newRow("VAT share of 9 999 999 999 999,99 F")
        << 9999999999999.99 * 0.17081260364842457 << qint64(17081260364842400);
    // Scaled by 10 000 this lies 5 807 units below the 64-bit maximum, so it must still be
    // accepted.
    QTest::newRow("largest 15-digit whole amount")
        << 922337203685477.0 << qint64(9223372036854770000);
    // The raw amount is an integer, so the sign of zero disappears.
    QTest::newRow("negative zero") << -0.0 << qint64(0);
}

void TestMoney::fromNumber()
{
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Money::fromNumber(value).raw(), raw);
}

void TestMoney::fromNumberOverflows_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("1E300") << 1e300;
    // 1E15 francs are 1E19 ten-thousandths, above the limit of about 9,22E18.
    QTest::newRow("1E15 francs, beyond 64 bits") << 1e15;
    QTest::newRow("-1E15 francs") << -1e15;
    // NaN answers false to every ordering comparison, so a plain test against the upper and lower
    // limits would let it through. It has to be refused explicitly.
    QTest::newRow("NaN") << NaN;
    QTest::newRow("+infinity") << Inf;
    QTest::newRow("-infinity") << -Inf;
}

void TestMoney::fromNumberOverflows()
{
    QFETCH(double, value);
    // The macro passes only if the call throws this type; a normal return or another exception
    // fails the row.
    QVERIFY_THROWS_EXCEPTION(Overflow, Money::fromNumber(value));
}

// For "*", b is a plain factor and not an amount; for "neg" it is ignored. When overflows is true
// the result column is not read and holds 0 as a filler.
void TestMoney::arithmetic_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<qint64>("result");

    QTest::newRow("0,10 F + 0,20 F is exactly 0,30 F") << qint64(1000) << "+" << qint64(2000) << false << qint64(3000);
    QTest::newRow("1,00 F - 2,50 F") << qint64(10000) << "-" << qint64(25000) << false << qint64(-15000);
    QTest::newRow("12,3456 F x 3") << qint64(123456) << "*" << qint64(3) << false << qint64(370368);
    QTest::newRow("max + 1 ten-thousandth") << MaxRaw << "+" << qint64(1) << true << qint64(0);
    QTest::newRow("min + (-1)") << MinRaw << "+" << qint64(-1) << true << qint64(0);
    QTest::newRow("min - 1") << MinRaw << "-" << qint64(1) << true << qint64(0);
    QTest::newRow("max - (-1)") << MaxRaw << "-" << qint64(-1) << true << qint64(0);
    // Operands at the limit are no overflow in themselves; only the result counts.
    QTest::newRow("max - max") << MaxRaw << "-" << MaxRaw << false << qint64(0);
    QTest::newRow("max x 2") << MaxRaw << "*" << qint64(2) << true << qint64(0);
    // The product would be one more than MaxRaw. Negating the minimum, in the next row, meets the
    // same limit.
    QTest::newRow("min x -1") << MinRaw << "*" << qint64(-1) << true << qint64(0);
    QTest::newRow("negating min") << MinRaw << "neg" << qint64(0) << true << qint64(0);
    QTest::newRow("negating max") << MaxRaw << "neg" << qint64(0) << false << -MaxRaw;
}

void TestMoney::arithmetic()
{
    QFETCH(qint64, a);
    QFETCH(QString, op);
    QFETCH(qint64, b);
    QFETCH(bool, overflows);
    QFETCH(qint64, result);

    const Money x = Money::fromRaw(a);
    const Money y = Money::fromRaw(b);
    // The operation is wrapped in a lambda so that it runs inside the exception macro below.
    // Computed beforehand, an overflow would escape the check.
    auto compute = [&] {
        if (op == u"+")
            return x + y;
        if (op == u"-")
            return x - y;
        if (op == u"*")
            return x * b;
        // Any operator other than the three above ends up here, so a mistyped op in a row would be
        // tested as a negation.
        return -x;
    };
    if (overflows) {
        QVERIFY_THROWS_EXCEPTION(Overflow, compute());
        // the compound forms leave the amount unchanged
        Money z = x;
        if (op == u"+")
            QVERIFY_THROWS_EXCEPTION(Overflow, z += y);
        if (op == u"-")
            QVERIFY_THROWS_EXCEPTION(Overflow, z -= y);
        // The amount must still equal x after the exception, so a compound operator has to detect
        // the overflow before it writes. Only + and - have their compound form called here.
        QCOMPARE(z, x);
    } else {
        QCOMPARE(compute().raw(), result);
    }
}

// A positive decimals counts places after the comma, 0 gives whole numbers and a negative one
// rounds to the left of the comma.
void TestMoney::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    QTest::newRow("2,5 to whole: 2") << 2.5 << 0 << 2.0;
    QTest::newRow("3,5 to whole: 4") << 3.5 << 0 << 4.0;
    QTest::newRow("-2,5 to whole: -2") << -2.5 << 0 << -2.0;
    // Rounding the binary value directly would give 2,67. Taken as the decimal 2,675 it is a tie,
    // and the even neighbour is 2,68. The next row is the opposite case: its binary value lies
    // just above the tie, yet the result is the even 2,66.
    QTest::newRow("2,675 (binary 2,67499...) to cents: 2,68") << 2.675 << 2 << 2.68;
    QTest::newRow("2,665 (binary 2,66500...) to cents: 2,66") << 2.665 << 2 << 2.66;
    QTest::newRow("0,125 to cents: 0,12") << 0.125 << 2 << 0.12;
    QTest::newRow("0,1 + 0,2 to 15 places: 0,3") << 0.1 + 0.2 << 15 << 0.3;
    // With -2 the unit is 100: 1 250 is 12,5 hundreds and goes to 12, while 1 350 is 13,5 and goes
    // to 14.
    QTest::newRow("1 250 to hundreds: 1 200") << 1250.0 << -2 << 1200.0;
    QTest::newRow("1 350 to hundreds: 1 400") << 1350.0 << -2 << 1400.0;
    // 999,5 cents go to the even 1 000, so the carry runs through all the digits.
    QTest::newRow("9,995 carries to 10,00") << 9.995 << 2 << 10.0;
    QTest::newRow("tiny value to cents: 0") << 1e-300 << 2 << 0.0;
    QTest::newRow("1E300 unchanged") << 1e300 << 2 << 1e300;
}

void TestMoney::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(kalmora::roundHalfEven(value, decimals), expected);
}

void TestMoney::roundHalfEvenKeepsNonFinite()
{
    // NaN is not equal even to itself, hence isnan. Unlike Money::fromNumber, which throws for
    // these values, this rounding hands them back.
    QVERIFY(std::isnan(kalmora::roundHalfEven(NaN, 2)));
    QCOMPARE(kalmora::roundHalfEven(-Inf, 2), -Inf);
}

// The accepted results run from -32 768 to 32 767, the range of 16 bits.
void TestMoney::roundToInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("expected");

    QTest::newRow("2,5 halves to even: 2") << 2.5 << false << 2;
    QTest::newRow("3,5 halves to even: 4") << 3.5 << false << 4;
    QTest::newRow("-3,5 halves to even: -4") << -3.5 << false << -4;
    QTest::newRow("2,6 rounds up") << 2.6 << false << 3;
    // At 15 significant digits this value is 1,5, so it counts as a tie and goes to 2 instead of
    // down to 1.
    QTest::newRow("1,4999999999999998 taken as 1,5: 2") << 1.4999999999999998 << false << 2;
    QTest::newRow("32 767,4 fits") << 32767.4 << false << 32767;
    // The range applies to the rounded result, not to the input: this value is below the minimum
    // but rounds into range. On the other side 32 767,5 is within half a unit of the maximum, but
    // its even neighbour is 32 768.
    QTest::newRow("-32 768,5 halves to even -32 768") << -32768.5 << false << -32768;
    QTest::newRow("32 767,5 rounds to 32 768: overflow") << 32767.5 << true << 0;
    QTest::newRow("40 000: overflow") << 40000.0 << true << 0;
    QTest::newRow("-32 769: overflow") << -32769.0 << true << 0;
    QTest::newRow("NaN: overflow") << NaN << true << 0;
    QTest::newRow("infinity: overflow") << Inf << true << 0;
}

void TestMoney::roundToInteger()
{
    QFETCH(double, value);
    QFETCH(bool, overflows);
    QFETCH(int, expected);
    // Exactly one branch may call the function: on an overflow row a plain call would throw out of
    // the test.
    if (overflows)
        QVERIFY_THROWS_EXCEPTION(Overflow, kalmora::roundToInteger(value));
    else
        QCOMPARE(int(kalmora::roundToInteger(value)), expected);
}

// Same rounding as for integers, with the 32-bit range: 40 000, refused there, is accepted here.
void TestMoney::roundToLong_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("2,5 halves to even: 2") << 2.5 << false << qint64(2);
    QTest::newRow("40 000 fits a long") << 40000.0 << false << qint64(40000);
    QTest::newRow("2 147 483 647,4 fits") << 2147483647.4 << false << qint64(2147483647);
    // The tie goes to the even -2 147 483 648, the lowest value allowed; the tie just above the
    // maximum goes to 2 147 483 648 and is refused.
    QTest::newRow("-2 147 483 648,5 halves to even") << -2147483648.5 << false << qint64(-2147483648LL);
    QTest::newRow("2 147 483 647,5: overflow") << 2147483647.5 << true << qint64(0);
    QTest::newRow("1E10: overflow") << 1e10 << true << qint64(0);
    QTest::newRow("NaN: overflow") << NaN << true << qint64(0);
}

void TestMoney::roundToLong()
{
    QFETCH(double, value);
    QFETCH(bool, overflows);
    QFETCH(qint64, expected);
    if (overflows)
        QVERIFY_THROWS_EXCEPTION(Overflow, kalmora::roundToLong(value));
    else
        QCOMPARE(qint64(kalmora::roundToLong(value)), expected);
}

// The two functions differ only for negative values with a fraction: truncation goes towards zero,
// floor goes down.
void TestMoney::truncateAndFloor_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("truncated");
    QTest::addColumn<double>("floored");

    QTest::newRow("2,7") << 2.7 << 2.0 << 2.0;
    QTest::newRow("-2,7") << -2.7 << -2.0 << -3.0;
    // Truncation may yield a negative zero here; it compares equal to 0.0, so the row accepts
    // either sign.
    QTest::newRow("-0,5") << -0.5 << 0.0 << -1.0;
    QTest::newRow("-3 exactly") << -3.0 << -3.0 << -3.0;
}

void TestMoney::truncateAndFloor()
{
    QFETCH(double, value);
    QFETCH(double, truncated);
    QFETCH(double, floored);
    QCOMPARE(kalmora::truncateNumber(value), truncated);
    QCOMPARE(kalmora::floorNumber(value), floored);
}

// Runs the tests without creating a Qt application object, so nothing tested here may depend on
// one.
QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
