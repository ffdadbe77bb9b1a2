// Numbers, money and dates to French text, and date differences.
#include "common/core/currency.h"
#include "common/core/format.h"

#include <QtTest>

#include <limits>

using namespace kalmora;

// Qt Test runs each slot once per row of the `_data` slot bearing its name, or once when there is
// none. The slots share their names with the functions they test, which hides those functions
// inside the class; the calls therefore need the `kalmora::` prefix. The chosen currency is shared
// state: the tests that change it put francs back, and the other amount tests expect francs
// without setting them.
class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void formatNumber_data();
    void formatNumber();
    void formatMoney_data();
    void formatMoney();
    void moneySign_data();
    void moneySign();
    void shownSign_data();
    void shownSign();
    void formatDate_data();
    void formatDate();
    void formatDateTime();
    void dateDiff_data();
    void dateDiff();
};

void TestFormat::plainText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole value: 90") << 90.0 << "90";
    QTest::newRow("decimal comma: 90,5") << 90.5 << "90,5";
    // The binary sum is slightly above 0.3; the excess lies beyond the 15th digit and must
    // disappear.
    QTest::newRow("0,1 + 0,2 shows 0,3") << 0.1 + 0.2 << "0,3";
    QTest::newRow("negative") << -2.5 << "-2,5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("1/3 to 15 digits") << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("2/3 rounds the 15th digit") << 2.0 / 3 << "0,666666666666667";
    QTest::newRow("15-digit whole value") << 123456789012345.0 << "123456789012345";
    // With the row above, this fixes the switch to exponent form: 15 whole digits are written out,
    // 16 are not.
    QTest::newRow("1E15 in exponent form") << 1e15 << "1E+15";
    // The form has to be chosen after rounding. The value is below 1E15, but its 16 digits round
    // up to it at 15.
    QTest::newRow("rounding up to 1E15") << 999999999999999.9 << "1E+15";
    QTest::newRow("1,5E+20") << 1.5e20 << "1,5E+20";
    QTest::newRow("1E+300") << 1e300 << "1E+300";
    QTest::newRow("0,0001 in plain form") << 0.0001 << "0,0001";
    // The lower switch lies between 0.0001 and this value. The exponent is padded to two digits.
    QTest::newRow("1E-05 in exponent form") << 1e-5 << "1E-05";
    QTest::newRow("-1,25E-07") << -1.25e-7 << "-1,25E-07";
    QTest::newRow("no grouping: 1234567,89") << 1234567.89 << "1234567,89";
    QTest::newRow("infinity shows nothing") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinity shows nothing") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("NaN shows nothing") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TestFormat::plainText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kalmora::plainText(value), expected);
}

void TestFormat::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // Typed parameters let the rows pass whole numbers such as -15, which become the double the
    // column requires. Texts are decoded as UTF-8 for signs such as €.
    auto row = [](const char *name, double value, const char *pattern, const char *expected) {
        QTest::newRow(name) << value << QString::fromUtf8(pattern) << QString::fromUtf8(expected);
    };

    row("Currency: 1 234,5", 1234.5, "Currency", "1 234,50 F");
    row("Currency: -15", -15, "Currency", "-15,00 F");
    row("Currency: 0", 0, "Currency", "0,00 F");
    row("Currency: infinity shows nothing", std::numeric_limits<double>::infinity(), "Currency", "");
    row("Percent: NaN shows nothing", std::numeric_limits<double>::quiet_NaN(), "Percent", "");
    // A tie at the second decimal: halves to even, the rule of the money conversions, would give
    // 0,00 here.
    row("Currency: half a centime rounds away from zero", 0.005, "Currency", "0,01 F");
    row("Currency: -1 234,5", -1234.5, "Currency", "-1 234,50 F");
    // The sign has to be settled after rounding, or this would show "-0,00 F".
    row("Currency: negative rounding to zero has no minus", -0.004, "Currency", "0,00 F");
    // Thirteen whole digits and two decimals make exactly 15 significant digits, so this amount
    // passes the cut unchanged.
    row("Currency: 8 291 873 963 515,75", 8291873963515.75, "Currency", "8 291 873 963 515,75 F");
    row("#,##0.00 F: 1 234,5", 1234.5, "#,##0.00 F", "1 234,50 F");
    row("#,##0.00 F: 0,5", 0.5, "#,##0.00 F", "0,50 F");
    row("#,##0.00 F: -1 234,5", -1234.5, "#,##0.00 F", "-1 234,50 F");
    row("#,##0.00 F: millions", 1234567.891, "#,##0.00 F", "1 234 567,89 F");
    row("#0.00: 12,345 rounds up", 12.345, "#0.00", "12,35");
    row("#0.00: 0,5", 0.5, "#0.00", "0,50");
    row("#0.00: no grouping", 1234.5, "#0.00", "1234,50");
    // Shows why the cut to 15 digits comes first. It turns the stored 2,67499... into 2,675, a tie
    // that goes up; rounding the binary value directly would give 2,67.
    row("#0.00: 2,675 (binary 2,67499...) gives 2,68", 2.675, "#0.00", "2,68");
    // 0.125 is exact in binary, so this is a true tie. Halves to even would give 0,12.
    row("#0.00: 0,125 halves away from zero", 0.125, "#0.00", "0,13");
    row("#0.00: -0,125 halves away from zero", -0.125, "#0.00", "-0,13");
    // A pattern writes all 21 whole digits, where plainText would use an exponent.
    row("#0.00: 1E20", 1e20, "#0.00", "100000000000000000000,00");
    row("0.00: 7", 7, "0.00", "7,00");
    // Zeros after the point set the minimum of decimals and # the extra ones allowed: here two to
    // six. The next row fills all six, rounding 1,0526315789 to 1,052632.
    row("0.00####: 1,2", 1.2, "0.00####", "1,20");
    row("0.00####: 1,0526315789", 1.0526315789, "0.00####", "1,052632");
    row("0.00####: 0,72", 0.72, "0.00####", "0,72");
    row("0.00####: 0,855", 0.855, "0.00####", "0,855");
    row("0.######: 1,5", 1.5, "0.######", "1,5");
    // The comma belongs to the pattern and stays even when no optional decimal follows it.
    row("0.######: 2 keeps the comma", 2, "0.######", "2,");
    row("#.####: 1,23456", 1.23456, "#.####", "1,2346");
    // Without a 0 before the point, a whole part of zero writes no digit at all.
    row("#.####: 0,5 without leading zero", 0.5, "#.####", ",5");
    row("#.####: 2", 2, "#.####", "2,");
    row("#.####: 1,2594458438", 1.2594458438, "#.####", "1,2594");
    row("#,##0.000: 0,0047", 0.0047, "#,##0.000", "0,005");
    row("#,##0.000: 1 234,5", 1234.5, "#,##0.000", "1 234,500");
    row("#,###: 1 234", 1234, "#,###", "1 234");
    row("#,###: 12", 12, "#,###", "12");
    // With # alone, zero leaves no digit, so the field is blank and not "0".
    row("#,###: 0 is empty", 0, "#,###", "");
    row("##,###: 12 345", 12345, "##,###", "12 345");
    row("##,###: 0 is empty", 0, "##,###", "");
    // The comma only switches grouping on. Its place in the pattern does not set the width, or
    // this would show "1 23 45".
    row("##,##: groups by three", 12345, "##,##", "12 345");
    row("##,##: 12,5 rounds to 13", 12.5, "##,##", "13");
    row("##,##: 0 is empty", 0, "##,##", "");
    // The 0 stands in the tens position, so at least two digits are written although the last
    // position is a #.
    row("#,#0#: 5 padded to 05", 5, "#,#0#", "05");
    row("#,#0#: 123", 123, "#,#0#", "123");
    row("#,#0#: 1 234", 1234, "#,#0#", "1 234");
    row("###: 45", 45, "###", "45");
    row("###: 123,6 rounds to 124", 123.6, "###", "124");
    row("###: 0 is empty", 0, "###", "");
    row("###: -20", -20, "###", "-20");
    row("###: 87", 87, "###", "87");
    // Positions are a minimum, so surplus digits are kept in front and the number is not cut to
    // three.
    row("###: more digits than positions", 123456, "###", "123456");
    row("##: 7", 7, "##", "7");
    row("##: 0 is empty", 0, "##", "");
    row("## ans: 5", 5, "## ans", "5 ans");
    // The literal text, leading space included, remains when the number itself is empty.
    row("## ans: 0 keeps the text", 0, "## ans", " ans");
    row("## ans: -20, minus in front", -20, "## ans", "-20 ans");
    row("literal prefix and suffix", 42.5, "Total : 0.0 €", "Total : 42,5 €");
    // The value is multiplied by 100 before rounding to two decimals: 0,05 becomes 5,00, with no
    // space before the sign.
    row("Percent: 0,05", 0.05, "Percent", "5,00%");
    row("Percent: 0,1234", 0.1234, "Percent", "12,34%");
    row("Percent: 20,6 % VAT", 0.206, "Percent", "20,60%");
}

void TestFormat::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(kalmora::formatNumber(value, pattern), expected);
}

// The money sign of a pattern follows the chosen currency; the figures do
// not change.
void TestFormat::moneySign_data()
{
    QTest::addColumn<bool>("euros");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, bool euros, double value, const char *pattern, const char *expected) {
        QTest::newRow(name) << euros << value << QString::fromUtf8(pattern) << QString::fromUtf8(expected);
    };
    // Each value here has at most four decimals, because the test sends it both through
    // formatNumber and through Money, which holds ten-thousandths, and expects one text from the
    // two.
    row("francs: Currency", false, 1234.5, "Currency", "1 234,50 F");
    row("euros: Currency", true, 1234.5, "Currency", "1 234,50 €");
    row("euros: Currency, negative", true, -15, "Currency", "-15,00 €");
    row("euros: #,##0.00 F", true, 829.1874, "#,##0.00 F", "829,19 €");
    // The optional positions show the amount as stored, all four decimals, and the sign still
    // changes after them.
    row("euros: amount as kept, #,##0.00## F", true, 1422.2222, "#,##0.00## F", "1 422,2222 €");
    row("euros: #,##0.00#### F", true, 360.1235, "#,##0.00#### F", "360,1235 €");
    row("francs: a written € stays", false, 42.5, "Total : 0.0 €", "Total : 42,5 €");
    // An F that begins a word is literal text, not the money sign, so it survives the change to
    // euros.
    row("euros: an F that is a word stays", true, 5, "0 Fois", "5 Fois");
    row("euros: no sign, no change", true, 5, "## ans", "5 ans");
    row("euros: Percent", true, 0.206, "Percent", "20,60%");
}

void TestFormat::moneySign()
{
    QFETCH(bool, euros);
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    setCurrency(euros ? Currency::Euros : Currency::Francs);
    const QString shown = kalmora::formatNumber(value, pattern);
    const QString money = kalmora::formatMoney(Money::fromNumber(value), pattern);
    // Francs are restored before the comparisons because a failing QCOMPARE returns at once and
    // would leave euros set for the rows and tests that follow.
    setCurrency(Currency::Francs);
    QCOMPARE(shown, expected);
    QCOMPARE(money, expected);
}

// Texts already shown take the chosen sign from either currency; figures
// that are no amounts keep their letters.
void TestFormat::shownSign_data()
{
    QTest::addColumn<bool>("euros");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, bool euros, const char *text, const char *expected) {
        QTest::newRow(name) << euros << QString::fromUtf8(text) << QString::fromUtf8(expected);
    };
    row("to euros: a field", true, "1 000,00 F", "1 000,00 €");
    row("to francs: a field", false, "-1 000,00 €", "-1 000,00 F");
    // Both amounts and the one in brackets change, while 100 and 120,6, which carry no sign, stay
    // bare. The figures are not converted.
    row("to euros: a working line", true, "Montant HT = 1 000,00 F × 100 ÷ 120,6 = 829,19 F, arrondi (829,1874 F gardés).",
        "Montant HT = 1 000,00 € × 100 ÷ 120,6 = 829,19 €, arrondi (829,1874 € gardés).");
    row("to euros: a prompt", true, "Résultat : 9 999 999 999,99 F.", "Résultat : 9 999 999 999,99 €.");
    // The µ between the figure and the F is enough to keep the text as it is.
    row("a capacitance keeps µF", true, "4,700 µF", "4,700 µF");
    // Here a figure and a space do come before the F, but the digit after it makes it part of a
    // name. In the next row a letter does the same.
    row("a key name keeps its F", true, "Touche 1 F1", "Touche 1 F1");
    row("a word keeps its F", true, "12 Francs", "12 Francs");
    row("no figure before: kept", true, "Taux F", "Taux F");
    // Applying the chosen sign again changes nothing, so a text may pass through more than once.
    row("already in euros", true, "5,00 €", "5,00 €");
}

void TestFormat::shownSign()
{
    QFETCH(bool, euros);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    setCurrency(euros ? Currency::Euros : Currency::Francs);
    const QString shown = withCurrencySign(text);
    setCurrency(Currency::Francs);
    QCOMPARE(shown, expected);
}

void TestFormat::formatMoney_data()
{
    // Amounts are given as raw ten-thousandths, so a row can hold values that no double carries
    // exactly, such as the 64-bit limits.
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();

    // The raw value stands for 922337203685477,5807. The text shows 17 digits, so money must not
    // go through the 15-digit cut used for doubles.
    QTest::newRow("largest amount") << max << "Currency" << "922 337 203 685 477,58 F";
    // The magnitude of this value exceeds the largest signed 64-bit number, so a formatter that
    // simply negated it would overflow.
    QTest::newRow("smallest amount") << min << "Currency" << "-922 337 203 685 477,58 F";
    // 10050 ten-thousandths are exactly 1,0050, a tie. It goes up to 1,01, where halves to even
    // would stay at 1,00.
    QTest::newRow("1,0050 F halves away from zero") << qint64(10050) << "#0.00" << "1,01";
    QTest::newRow("-1,0050 F halves away from zero") << qint64(-10050) << "#0.00" << "-1,01";
    QTest::newRow("1,0049 F rounds down") << qint64(10049) << "#0.00" << "1,00";
    QTest::newRow("-0,0049 F shows no minus") << qint64(-49) << "Currency" << "0,00 F";
    QTest::newRow("all four decimals") << qint64(12345678) << "#,##0.0000" << "1 234,5678";
    QTest::newRow("zero, empty pattern position") << qint64(0) << "#,###" << "";
    // 2060 ten-thousandths are 0,2060; times 100 this shows as 20,60%.
    QTest::newRow("Percent of 0,206") << qint64(2060) << "Percent" << "20,60%";
}

void TestFormat::formatMoney()
{
    QFETCH(qint64, raw);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(kalmora::formatMoney(Money::fromRaw(raw), pattern), expected);
}

void TestFormat::formatDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, QDate date, const char *pattern, const char *expected) {
        QTest::newRow(name) << date << QString::fromUtf8(pattern) << QString::fromUtf8(expected);
    };

    row("5 March 1997", QDate(1997, 3, 5), "dd mmmm yyyy", "05 mars 1997");
    row("1 January 1996", QDate(1996, 1, 1), "dd mmmm yyyy", "01 janvier 1996");
    row("1 August 1997, accented month", QDate(1997, 8, 1), "dd mmmm yyyy", "01 août 1997");
    row("short numeric form", QDate(1997, 3, 5), "d/m/yy", "5/3/97");
    row("two-digit numeric form", QDate(2004, 11, 25), "dd/mm/yyyy", "25/11/2004");
    // The year is padded with zeros to the four letters of the pattern.
    row("a year before 1000 keeps four digits", QDate(998, 1, 1), "dd mmmm yyyy", "01 janvier 0998");
    row("year 2000 as yy", QDate(2000, 6, 9), "yy", "00");
    // The run length chooses the form: one d is the bare number and three the short name, so both
    // kinds can stand in one pattern.
    row("short day and month names", QDate(1997, 3, 5), "ddd d mmm", "mer. 5 mars");
    row("short February", QDate(1996, 2, 29), "ddd d mmm yyyy", "jeu. 29 févr. 1996");
    row("long day name", QDate(1996, 1, 1), "dddd", "lundi");
    row("Sunday", QDate(1997, 3, 9), "dddd d mmmm", "dimanche 9 mars");
    // Neighbouring runs of the same letter are read separately when a space divides them: short
    // name first, then the full one.
    row("December", QDate(1997, 12, 31), "mmm mmmm", "déc. décembre");
    // Letters that belong to no date code, like the l and e here, are copied as they stand.
    row("literal text kept", QDate(1997, 3, 5), "le d.", "le 5.");
    row("upper-case pattern letters", QDate(1997, 3, 5), "DD/MM/YYYY", "05/03/1997");
}

void TestFormat::formatDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(kalmora::formatDate(date, pattern), expected);
}

void TestFormat::formatDateTime()
{
    // Hour, minute and second are all single digits, so the padded and unpadded codes give
    // different texts. Minutes are written n because m means the month.
    const QDateTime morning(QDate(1997, 3, 5), QTime(8, 7, 9));
    QCOMPARE(kalmora::formatDateTime(morning, QStringLiteral("dd/mm/yyyy hh:nn:ss")),
             QStringLiteral("05/03/1997 08:07:09"));
    QCOMPARE(kalmora::formatDateTime(morning, QStringLiteral("h:n:s")), QStringLiteral("8:7:9"));
    // a date alone is at midnight
    QCOMPARE(kalmora::formatDate(QDate(1997, 3, 5), QStringLiteral("hh:nn")), QStringLiteral("00:00"));
}

void TestFormat::dateDiff_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<qint64>("expected");

    // Omitted time parts mean midnight, which lets the same helper build plain dates and exact
    // moments.
    auto at = [](int y, int m, int d, int h = 0, int n = 0, int s = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, n, s));
    };
    // Held as int because a row's values must have exactly the type of their column; the bare
    // enumerators would not match. The qint64 casts in the rows serve the same purpose.
    const int sunday = Qt::Sunday;
    const int monday = Qt::Monday;

    QTest::newRow("d: next day") << "d" << at(1997, 3, 5) << at(1997, 3, 6) << sunday << qint64(1);
    QTest::newRow("d: earlier is negative") << "d" << at(1997, 3, 6) << at(1997, 3, 5) << sunday << qint64(-1);
    // Two minutes apart, yet one day: the unit counts midnights passed, not spans of 24 hours.
    QTest::newRow("d: time of day ignored") << "d" << at(1997, 3, 5, 23, 59) << at(1997, 3, 6, 0, 1) << sunday << qint64(1);
    QTest::newRow("d: leap year 1996") << "d" << at(1996, 1, 1) << at(1997, 1, 1) << sunday << qint64(366);
    QTest::newRow("ww: Saturday to Sunday crosses one") << "ww" << at(1997, 3, 8) << at(1997, 3, 9) << sunday << qint64(1);
    // The Sunday a period starts on is not counted, but in the next row the Sunday it ends on is.
    QTest::newRow("ww: Sunday to Saturday crosses none") << "ww" << at(1997, 3, 9) << at(1997, 3, 15) << sunday << qint64(0);
    QTest::newRow("ww: Sunday to Sunday counts the last") << "ww" << at(1997, 3, 9) << at(1997, 3, 16) << sunday << qint64(1);
    // Going back from Sunday 16 to Saturday 8 counts the 16th and the 9th, the same two Sundays as
    // going forward, with the sign reversed.
    QTest::newRow("ww: backwards") << "ww" << at(1997, 3, 16) << at(1997, 3, 8) << sunday << qint64(-2);
    QTest::newRow("ww: Monday weeks") << "ww" << at(1997, 3, 9) << at(1997, 3, 10) << monday << qint64(1);
    QTest::newRow("ww: Monday weeks, Sunday not a boundary") << "ww" << at(1997, 3, 8) << at(1997, 3, 9) << monday << qint64(0);
    QTest::newRow("m: 31 January to 1 February") << "m" << at(1997, 1, 31) << at(1997, 2, 1) << sunday << qint64(1);
    QTest::newRow("m: within the month") << "m" << at(1997, 3, 1) << at(1997, 3, 31) << sunday << qint64(0);
    // Two years less nine months, 24 - 9, make 15 months; the day of the month plays no part.
    QTest::newRow("m: across years, backwards") << "m" << at(1997, 2, 1) << at(1995, 11, 30) << sunday << qint64(-15);
    QTest::newRow("q: 31 March to 1 April") << "q" << at(1997, 3, 31) << at(1997, 4, 1) << sunday << qint64(1);
    QTest::newRow("q: within the quarter") << "q" << at(1997, 1, 1) << at(1997, 3, 31) << sunday << qint64(0);
    // From the fourth quarter of 1996 to the first of 1998: two years are 8 quarters, less 3,
    // hence 5.
    QTest::newRow("q: across years") << "q" << at(1996, 12, 31) << at(1998, 1, 1) << sunday << qint64(5);
    QTest::newRow("yyyy: New Year's Eve to New Year") << "yyyy" << at(1996, 12, 31) << at(1997, 1, 1) << sunday << qint64(1);
    QTest::newRow("yyyy: same year") << "yyyy" << at(1997, 1, 1) << at(1997, 12, 31) << sunday << qint64(0);
    QTest::newRow("h: dates alone, 24 a day") << "h" << at(1997, 3, 5) << at(1997, 3, 7) << sunday << qint64(48);
    // Barely an hour passes, but both midnight and one o'clock are reached, so two boundaries
    // count.
    QTest::newRow("h: across midnight") << "h" << at(1997, 3, 5, 23, 59) << at(1997, 3, 6, 1, 0) << sunday << qint64(2);
    QTest::newRow("h: within the hour") << "h" << at(1997, 3, 5, 10, 0) << at(1997, 3, 5, 10, 59) << sunday << qint64(0);
    // A single second is enough when it completes the minute.
    QTest::newRow("n: one minute boundary") << "n" << at(1997, 3, 5, 10, 59, 59) << at(1997, 3, 5, 11, 0, 0) << sunday << qint64(1);
    QTest::newRow("n: a day") << "n" << at(1997, 3, 5) << at(1997, 3, 6) << sunday << qint64(1440);
    QTest::newRow("s: backwards") << "s" << at(1997, 3, 5, 10, 0, 0) << at(1997, 3, 5, 9, 59, 0) << sunday << qint64(-60);
    // An unknown unit gives 0 even for dates a year apart, and raises no error.
    QTest::newRow("unknown unit") << "x" << at(1997, 3, 5) << at(1998, 3, 5) << sunday << qint64(0);
}

void TestFormat::dateDiff()
{
    QFETCH(QString, unit);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, firstDay);
    QFETCH(qint64, expected);
    QCOMPARE(kalmora::dateDiff(unit, from, to, Qt::DayOfWeek(firstDay)), expected);
}

// Runs the tests without creating an application object. The include below is needed because the
// Q_OBJECT class is declared in a source file, so its generated code has to be compiled here.
QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
