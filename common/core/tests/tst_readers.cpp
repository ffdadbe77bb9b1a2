// Reading typed text as numbers: the lenient leading-number reading, the
// French regional reading and its money/integer/long variants, masked amounts.
#include "common/core/currency.h"
#include "common/core/readers.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace kalmora;

// Two families are compared. The lenient reading takes the number at the start of a text and gives
// 0 when there is none; the regional readings accept the whole text or return an empty optional.
// The same input can therefore have different outcomes: "12abc" is 12 for the first and refused by
// the second. One test also changes the current currency, a state shared by the whole program.
class TestReaders : public QObject {
    Q_OBJECT
private slots:
    void lenientRead_data();
    void lenientRead();
    void regionalRead_data();
    void regionalRead();
    void regionalReadMoney_data();
    void regionalReadMoney();
    void amountWithoutSign_data();
    void amountWithoutSign();
    void regionalReadInteger_data();
    void regionalReadInteger();
    void regionalReadLong_data();
    void regionalReadLong();
    void answerRead_data();
    void answerRead();
    void maskedAmountReading_data();
    void maskedAmountReading();
    void maskedMoneyReading_data();
    void maskedMoneyReading();
};

// The decimal sign is the point, whatever the regional settings. Blanks are skipped even between
// digits, and the first character that cannot continue the number ends the reading without an
// error.
void TestReaders::lenientRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double Largest = std::numeric_limits<double>::max();

    QTest::newRow("comma ends the number: 12,5 -> 12") << "12,5" << 12.0;
    QTest::newRow("comma ends the number: 90,5 -> 90") << "90,5" << 90.0;
    QTest::newRow("blanks inside: 1 2 3") << "1 2 3" << 123.0;
    QTest::newRow("space thousands: 1 234") << "1 234" << 1234.0;
    QTest::newRow("tab, LF and CR skipped") << "\t1\n2\r3" << 123.0;
    QTest::newRow("leading blanks and sign") << "   -3.5" << -3.5;
    QTest::newRow("blank after the sign") << "- 5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("no leading zero") << ".5" << 0.5;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("letters after the number") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("exponent E") << "1.5E3" << 1500.0;
    // D serves as an exponent letter just like E, in either case.
    QTest::newRow("exponent D, negative") << "25d-1" << 2.5;
    QTest::newRow("exponent with blanks") << "1 e - 2" << 0.01;
    // An exponent needs at least one digit; otherwise the letter ends the number and what was read
    // before it stands.
    QTest::newRow("E without digits is not an exponent") << "2E" << 2.0;
    // A result too large is capped at the largest double instead of becoming infinite, and one too
    // small becomes 0.
    QTest::newRow("absurd exponent gives the largest number") << "1E999999999" << Largest;
    QTest::newRow("absurd negative exponent gives 0") << "1E-999999999" << 0.0;
    // A hexadecimal value that fits 16 bits is read as a signed 16-bit number: FFFF, 65 535
    // unsigned, becomes -1. From 10000 on the value is a signed 32-bit one, which is why FFFFFFFF
    // is -1 too.
    QTest::newRow("&HFFFF is the 16-bit -1") << "&HFFFF" << -1.0;
    QTest::newRow("&H10000 is a 32-bit 65536") << "&H10000" << 65536.0;
    QTest::newRow("&hff lower case") << "&hff" << 255.0;
    QTest::newRow("&HFFFFFFFF is the 32-bit -1") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("&H7FFFFFFF") << "&H7FFFFFFF" << 2147483647.0;
    // A ninth digit would need more than 32 bits, so reading stops after eight, giving 12345678 in
    // hexadecimal.
    QTest::newRow("hex digit past 32 bits ends the number") << "&H123456789" << double(0x12345678);
    QTest::newRow("&H without digits") << "&Hxyz" << 0.0;
    QTest::newRow("&O17 is 15") << "&O17" << 15.0;
    // Octal follows the same 16-bit rule: 177777 is 65 535 and becomes -1, while 200000 is 65 536
    // and stays positive.
    QTest::newRow("&O177777 is the 16-bit -1") << "&O177777" << -1.0;
    QTest::newRow("&O200000 is beyond 16 bits") << "&O200000" << 65536.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
}

void TestReaders::lenientRead()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double v = kalmora::lenientRead(text);
    // The reading must give a finite number for any row, the absurd exponents included, so this is
    // checked before the value.
    QVERIFY(std::isfinite(v));
    QCOMPARE(v, expected);
}

// The whole text has to be a number. Outer blanks are dropped, and single separators are allowed
// between the digits before the comma but not after it.
void TestReaders::regionalRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal comma: 12,5") << "12,5" << true << 12.5;
    QTest::newRow("trailing comma: 2,") << "2," << true << 2.0;
    QTest::newRow("no leading zero: ,5") << ",5" << true << 0.5;
    QTest::newRow("space thousands: 1 234,5") << "1 234,5" << true << 1234.5;
    QTest::newRow("no-break space thousands") << QString::fromUtf8("1\u00A0234,5") << true << 1234.5;
    QTest::newRow("narrow no-break space thousands") << QString::fromUtf8("1\u202F234\u202F567") << true << 1234567.0;
    QTest::newRow("blanks around") << QString::fromUtf8(" \t12,5\u00A0 ") << true << 12.5;
    QTest::newRow("minus") << "-3" << true << -3.0;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("exponent: 1,5E3") << "1,5E3" << true << 1500.0;
    QTest::newRow("negative exponent: 25e-1") << "25e-1" << true << 2.5;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number then letters") << "12abc" << false << 0.0;
    // The lenient reading would give 12,5 here. The regional one refuses the point; answerRead is
    // the variant that accepts it.
    QTest::newRow("point is not the decimal separator") << "12.5" << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("separator after the comma") << "1,234 5" << false << 0.0;
    QTest::newRow("two separators in a row") << "1  234" << false << 0.0;
    QTest::newRow("blank after the sign") << "- 3" << false << 0.0;
    QTest::newRow("E without digits") << "1,5E" << false << 0.0;
    // Out of range means refused, where the lenient reading caps the value.
    QTest::newRow("beyond the largest number") << "1E400" << false << 0.0;
}

void TestReaders::regionalRead()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, expected);

    const std::optional<double> v = kalmora::regionalRead(text);
    QCOMPARE(v.has_value(), numeric);
    // isNumeric must give the same verdict as the reading itself, so code may test with one and
    // convert with the other.
    QCOMPARE(kalmora::isNumeric(text), numeric);
    // Dereferencing an empty optional is undefined, so the value is looked at only on accepted
    // rows.
    if (numeric)
        QCOMPARE(*v, expected);
}

// The text is read as a number, then stored in ten-thousandths with ties to even: 1 234,5678 gives
// raw 12 345 678.
void TestReaders::regionalReadMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("1 234,5678 F") << "1 234,5678" << true << qint64(12345678);
    QTest::newRow("0,00015 halves to even 0,0002") << "0,00015" << true << qint64(2);
    QTest::newRow("-0,5") << "-0,5" << true << qint64(-5000);
    // A valid number that does not fit money yields an empty optional. The caller sees no
    // Overflow, unlike with Money::fromNumber.
    QTest::newRow("beyond the money range") << "1E20" << false << qint64(0);
    QTest::newRow("not a number") << "abc" << false << qint64(0);
}

void TestReaders::regionalReadMoney()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);

    const std::optional<Money> m = kalmora::regionalReadMoney(text);
    QCOMPARE(m.has_value(), valid);
    if (valid)
        QCOMPARE(m->raw(), raw);
}

// An amount as shown, read back whichever currency is chosen: the program's
// own tables may hold either sign.
void TestReaders::amountWithoutSign_data()
{
    QTest::addColumn<bool>("euros");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("amount");
    QTest::addColumn<QString>("number");

    // The texts hold € and µ, so they go through fromUtf8 to become the right characters.
    auto row = [](const char *name, bool euros, const char *shown, bool amount, const char *number) {
        QTest::newRow(name) << euros << QString::fromUtf8(shown) << amount << QString::fromUtf8(number);
    };
    row("francs, in francs", false, "1 234,50 F", true, "1 234,50");
    // Only the currency sign and the blank before it are removed; the minus and the decimals come
    // back as shown.
    row("euros, in euros", true, "-12,00 €", true, "-12,00");
    row("euros, in francs", false, "1 234,50 €", true, "1 234,50");
    row("francs, in euros", true, "0,01 F", true, "0,01");
    // Without a currency sign nothing is returned, even though the text is a readable number.
    row("a plain number", true, "1 234,50", false, "");
    row("a sign alone", true, " €", false, "");
    // Ending in F is not enough: what remains, "4,7 µ", is not a number. "Total F" is refused for
    // the same reason.
    row("a capacitance", false, "4,7 µF", false, "");
    row("a word", true, "Total F", false, "");
}

void TestReaders::amountWithoutSign()
{
    QFETCH(bool, euros);
    QFETCH(QString, shown);
    QFETCH(bool, amount);
    QFETCH(QString, number);
    setCurrency(euros ? Currency::Euros : Currency::Francs);
    const std::optional<QString> read = kalmora::amountWithoutSign(shown);
    // Francs are restored before any check, because a failing QCOMPARE leaves the function at once
    // and would keep euros selected for the tests that follow.
    setCurrency(Currency::Francs);
    QCOMPARE(read.has_value(), amount);
    if (amount)
        QCOMPARE(*read, number);
}

// The number is rounded with ties to even and must then fit 16 bits. Text that is no number and a
// number too large both give an empty optional, so the caller cannot tell them apart.
void TestReaders::regionalReadInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("2,5 halves to even: 2") << "2,5" << true << 2;
    QTest::newRow("3,5 halves to even: 4") << "3,5" << true << 4;
    QTest::newRow("32 767") << "32 767" << true << 32767;
    QTest::newRow("-32 768") << "-32768" << true << -32768;
    QTest::newRow("32 768 is too large") << "32768" << false << 0;
    QTest::newRow("40 000 is too large") << "40000" << false << 0;
    QTest::newRow("not a number") << "x" << false << 0;
}

void TestReaders::regionalReadInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);

    const std::optional<std::int16_t> v = kalmora::regionalReadInteger(text);
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(int(*v), expected);
}

// The same reading with the 32-bit range; both of its limits are accepted and the first value
// above is refused.
void TestReaders::regionalReadLong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("40 000 fits a long") << "40 000" << true << qint64(40000);
    QTest::newRow("2 147 483 647") << "2 147 483 647" << true << qint64(2147483647);
    // LL makes the literal 64 bits wide before the minus is applied, since 2147483648 does not fit
    // a 32-bit int.
    QTest::newRow("-2 147 483 648") << "-2147483648" << true << qint64(-2147483648LL);
    QTest::newRow("2 147 483 648 is too large") << "2147483648" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
}

void TestReaders::regionalReadLong()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, expected);

    const std::optional<std::int32_t> v = kalmora::regionalReadLong(text);
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(*v), expected);
}

// An input box's answer: a lone point is the decimal comma; anything the
// regional reading refuses otherwise stays refused.
void TestReaders::answerRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal point: 9.5") << "9.5" << true << 9.5;
    QTest::newRow("decimal comma still: 9,5") << "9,5" << true << 9.5;
    // The point replaces only the comma; space thousands keep working as in the regional reading.
    QTest::newRow("point with space thousands: 1 234.56") << "1 234.56" << true << 1234.56;
    QTest::newRow("point without leading zero: .5") << ".5" << true << 0.5;
    QTest::newRow("whole number") << "100000" << true << 100000.0;
    // With several points, or a point next to a comma, the decimal sign would be ambiguous, so the
    // answer is refused and not guessed.
    QTest::newRow("two points: 1.000.000") << "1.000.000" << false << 0.0;
    QTest::newRow("point and comma: 1.234,5") << "1.234,5" << false << 0.0;
    QTest::newRow("words: cent mille") << "cent mille" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestReaders::answerRead()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, expected);

    const std::optional<double> v = kalmora::answerRead(text);
    QCOMPARE(v.has_value(), readable);
    const std::optional<Money> m = kalmora::answerReadMoney(text);
    // Both forms must accept and refuse the same texts. This holds for the rows above because
    // their numbers all fit the money range; a row beyond it would need its own column.
    QCOMPARE(m.has_value(), readable);
    if (readable) {
        QCOMPARE(*v, expected);
        QCOMPARE(*m, Money::fromNumber(expected));
    }
}

// The mask supplies the comma, so the field delivers digits only and the divisor puts the decimals
// back: 0550 is 550, divided by 100 gives 5,50.
void TestReaders::maskedAmountReading_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<double>("expected");

    QTest::newRow("0550 in a two-decimal mask is 5,50") << "0550" << 100 << 5.5;
    QTest::newRow("12345 in a three-decimal mask is 12,345") << "12345" << 1000 << 12.345;
    QTest::newRow("nothing typed is 0") << "" << 100 << 0.0;
    // Fifteen digits stay below 2^53, about 9,007E15, so the whole number is exact in a double
    // before the division.
    QTest::newRow("fifteen nines is 9 999 999 999 999,99") << "999999999999999" << 100 << 9999999999999.99;
    QTest::newRow("whole-number mask") << "007" << 1 << 7.0;
}

void TestReaders::maskedAmountReading()
{
    QFETCH(QString, digits);
    QFETCH(int, divisor);
    QFETCH(double, expected);
    QCOMPARE(kalmora::maskedAmountReading(digits, divisor), expected);
}

// The exact reading of money fields: ten-thousandths, never a double on the way.
void TestReaders::maskedMoneyReading_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<qint64>("raw");   // ten-thousandths; -1 for an overflow

    // Each typed unit is worth 10 000 / divisor ten-thousandths: 100000 x 100 is 10 000 000. With
    // a divisor of 1 000 the factor is 10, so 12345 gives 123 450.
    QTest::newRow("1 000,00 F") << "100000" << 100 << qint64(10000000);
    QTest::newRow("nothing typed is 0,00 F") << "" << 100 << qint64(0);
    // The raw result is above 2^53, where a double can no longer hold every integer, hence the
    // integer comparison.
    QTest::newRow("largest VAT amount 9 999 999 999 999,99 F is exact")
        << "999999999999999" << 100 << qint64(99999999999999900);
    QTest::newRow("8 291 873 963 515,75 F to the centime")
        << "829187396351575" << 100 << qint64(82918739635157500);
    QTest::newRow("three-decimal mask") << "12345" << 1000 << qint64(123450);
    QTest::newRow("whole-number mask") << "007" << 1 << qint64(70000);
    // Twenty nines exceed 64 bits before any scaling. The next row's sixteen nines fit, and only
    // the multiplication by 10 000 overflows.
    QTest::newRow("twenty nines cannot be money") << "99999999999999999999" << 100 << qint64(-1);
    QTest::newRow("sixteen nines whole francs overflow the ten-thousandths") << "9999999999999999" << 1 << qint64(-1);
}

void TestReaders::maskedMoneyReading()
{
    QFETCH(QString, digits);
    QFETCH(int, divisor);
    QFETCH(qint64, raw);
    // A negative raw works as a marker because the digits carry no sign, so no real result of
    // these rows is below zero.
    if (raw < 0) {
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow, kalmora::maskedMoneyReading(digits, divisor));
        // Without this return the call below would run again and throw outside the macro.
        return;
    }
    QCOMPARE(qint64(kalmora::maskedMoneyReading(digits, divisor).raw()), raw);
}

QTEST_APPLESS_MAIN(TestReaders)
#include "tst_readers.moc"
