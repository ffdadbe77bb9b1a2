// The greatest common divisor, the square root and Ohm's law.
#include "utilities/calc/numberfunctions.h"
#include "utilities/calc/ohmslaw.h"

#include "common/core/format.h"
#include "workingchecks.h"

#include <QTest>

using namespace kalmora::utilities;
using kalmora::plainText;
using kalmora::utilities::tests::checkContainsInOrder;

namespace {

// Keeps a missing value apart from a real 0: the root of 0 shows "0", while the root of -4 shows
// "(empty)".
QString shown(std::optional<double> value) { return value ? plainText(*value) : QStringLiteral("(empty)"); }

// The working ends on the value the field shows, or says there is none.
void checkWorkingEnds(const NumberResult &result, const QString &none)
{
    // A failed QVERIFY returns from this helper only, so last() below is never asked of an empty
    // list of steps; the calling test still carries on.
    QVERIFY(!result.working.isEmpty());
    // `none` is the word the last step carries when there is no value. It agrees with the French
    // noun: "aucun" for the PGCD, "aucune" for a root, a resistance and the other electrical
    // results.
    QCOMPARE(result.working.steps.last().value, result.value ? plainText(*result.value) : none);
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a `_data` partner runs once per row of
// that table, and QFETCH must name the columns and types exactly as addColumn declared them.
// Values and workings have separate tables, so a change of wording fails without hiding a change
// of arithmetic.
class TstNumberFunctions : public QObject {
    Q_OBJECT
private slots:
    // Results are compared as displayed text, hence the decimal comma. The rows cover ordinary
    // pairs, a zero on one or both sides, signs, rounding to whole numbers and both ends of the
    // signed 32-bit range.
    void gcd_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("result");
        QTest::newRow("12 and 18") << 12.0 << 18.0 << "6";
        QTest::newRow("18 and 12") << 18.0 << 12.0 << "6";
        QTest::newRow("17 and 5, coprime") << 17.0 << 5.0 << "1";
        // With a zero on one side no division takes place: the result is the sum of the two, 0 + 7
        // = 7. That is also why 0 and 0 give 0, and why 2.5 below comes back with its decimals.
        QTest::newRow("0 and 7 give the other number") << 0.0 << 7.0 << "7";
        QTest::newRow("0 and 0") << 0.0 << 0.0 << "0";
        QTest::newRow("0 and 2.5 keep the decimals") << 0.0 << 2.5 << "2,5";
        // A remainder takes the sign of its dividend: 12 rem -18 = 12, then -18 rem 12 = -6, then
        // 12 rem -6 = 0, so the last divisor is -6. In the next row, -12 rem 18 = -12 and 18 rem
        // -12 = 6, which ends on 6.
        QTest::newRow("12 and -18 follow the dividend's sign") << 12.0 << -18.0 << "-6";
        QTest::newRow("-12 and 18") << -12.0 << 18.0 << "6";
        // Only the remainder works on whole numbers: 5.4 is taken as 5, 5 rem 5 = 0, and the
        // divisor is returned as it was given, 5.4 and not 5.
        QTest::newRow("a divisor of itself gives it back unrounded") << 5.0 << 5.4 << "5,4";
        // 2.5 becomes 2, so 5 rem 2 = 1 and 2 rem 1 = 0 give 1. Rounding halves up would make it 3
        // and the first remainder 2.
        QTest::newRow("2.5 taken as 2 (halves to even)") << 5.0 << 2.5 << "1";
        QTest::newRow("the largest longs") << 2147483647.0 << 2147483647.0 << "2147483647";
        // The quotient of this pair, 2147483648, does not fit a signed 32-bit integer, so a plain
        // 32-bit division would overflow. The remainder is still expected to be 0 and the result
        // the divisor, -1.
        QTest::newRow("the smallest long and -1") << -2147483648.0 << -1.0 << "-1";
        QTest::newRow("beyond 32 bits: no result") << 4294967296.0 << 2.0 << "(empty)";
        // One below the smallest 32-bit integer, -2147483648. The row above exceeds the range with
        // the first number, this one with the second.
        QTest::newRow("a second number beyond 32 bits") << 2.0 << -2147483649.0 << "(empty)";
        QTest::newRow("0.4 is 0 once whole: no result") << 7.0 << 0.4 << "(empty)";
    }
    void gcd()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, result);
        const NumberResult gcd = greatestCommonDivisor(a, b);
        QCOMPARE(shown(gcd.value), result);
        checkWorkingEnds(gcd, QStringLiteral("aucun"));
    }

    // Each division of Euclid's algorithm, with the whole numbers it takes.
    void gcdWorking_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QStringList>("parts");
        // When the first number is the smaller, the first division has quotient 0 and merely swaps
        // the pair: 12 = 18 × 0 + 12, so the next line divides 18 by 12.
        QTest::newRow("12 and 18: three remainders")
            << 12.0 << 18.0
            << QStringList{"PGCD de 12 et 18", "Reste de 12 ÷ 18 = dividende − diviseur × quotient = 12 − 18 × 0 = 12.",
                           "Reste de 18 ÷ 12 = dividende − diviseur × quotient = 18 − 12 × 1 = 6.",
                           "Reste de 12 ÷ 6 = dividende − diviseur × quotient = 12 − 6 × 2 = 0.",
                           "PGCD = dernier diviseur, le reste étant nul = 6."};
        QTest::newRow("a negative divisor in brackets")
            << 12.0 << -18.0
            << QStringList{"Reste de 12 ÷ (-18) = dividende − diviseur × quotient = 12 − (-18) × 0 = 12.",
                           "= -18 − 12 × (-1) = -6.", "= 12 − (-6) × (-2) = 0.",
                           "PGCD = dernier diviseur, le reste étant nul = -6."};
        QTest::newRow("0 and 7: the other number")
            << 0.0 << 7.0 << QStringList{"PGCD = l'autre nombre, quand l'un est nul = 0 + 7 = 7."};
        // The line shows the numbers actually divided, 5 and 2, and its closing note tells the
        // reader why 2.5 does not appear.
        QTest::newRow("5 and 2.5 taken whole")
            << 5.0 << 2.5
            << QStringList{"Reste de 5 ÷ 2 = dividende − diviseur × quotient = 5 − 2 × 2 = 1, nombres pris entiers."};
        // Here the number is quoted as typed, 0,4, because the rounded 0 alone would not explain
        // the failure.
        QTest::newRow("0.4 taken whole divides nothing")
            << 7.0 << 0.4 << QStringList{"PGCD = aucun, le diviseur 0,4 pris entier vaut 0 : division impossible."};
        QTest::newRow("beyond 32 bits") << 4294967296.0 << 2.0
                                        << QStringList{"PGCD = aucun, un nombre dépasse les entiers sur 32 bits."};
    }
    void gcdWorking()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QStringList, parts);
        checkContainsInOrder(greatestCommonDivisor(a, b).working, parts);
    }

    void root_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("result");
        // To 15 significant digits the root is 1.41421356237310; the trailing zero is dropped,
        // which leaves 14 digits on show.
        QTest::newRow("2") << 2.0 << "1,4142135623731";
        QTest::newRow("6.25") << 6.25 << "2,5";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("a negative number has no root") << -4.0 << "(empty)";
    }
    void root()
    {
        QFETCH(double, x);
        QFETCH(QString, result);
        const NumberResult root = squareRoot(x);
        QCOMPARE(shown(root.value), result);
        checkWorkingEnds(root, QStringLiteral("aucune"));
    }

    // The rounding note belongs to inexact results only: 2 has it and 6.25 does not. A negative
    // operand stands in brackets after the root sign.
    void rootWorking_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("line");
        QTest::newRow("2, rounded")
            << 2.0 << "Racine carrée = √nombre = √2 = 1,4142135623731, arrondi à 15 chiffres significatifs.";
        QTest::newRow("6.25, exact") << 6.25 << "Racine carrée = √nombre = √6,25 = 2,5.";
        QTest::newRow("negative")
            << -4.0 << "Racine carrée = √nombre = √(-4) = aucune, un nombre négatif n'a pas de racine carrée.";
    }
    void rootWorking()
    {
        QFETCH(double, x);
        QFETCH(QString, line);
        checkContainsInOrder(squareRoot(x).working, {line});
    }

    // Each row fills the three inputs, and each result uses just two of them, so the inputs need
    // not agree with one another. An input left blank is represented by 0.
    void ohm_data()
    {
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("computedVoltage");
        QTest::addColumn<QString>("computedResistance");
        QTest::addColumn<QString>("computedCurrent");
        QTest::addColumn<QString>("power");
        // Voltage is 0 × 2 = 0, resistance 230 ÷ 2 = 115 and power 230 × 2 = 460. The current, 230
        // ÷ 0, has no value.
        QTest::newRow("230 V at 2 A") << 230.0 << 0.0 << 2.0 << "0" << "115" << "(empty)" << "460";
        QTest::newRow("100 ohms at 0.5 A") << 0.0 << 100.0 << 0.5 << "50" << "0" << "0" << "0";
        QTest::newRow("nothing typed") << 0.0 << 0.0 << 0.0 << "0" << "(empty)" << "(empty)" << "0";
        // The display keeps 15 significant digits. The exact voltage 9999998990.000001 has 16 and
        // loses its last one; the exact power 999999890.000001 has 15 and is shown whole.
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
        // Two adjacent doubles are easy to swap unnoticed: resistanceOf and powerOf take voltage
        // then current, voltageOf takes resistance then current, and currentOf voltage then
        // resistance.
        const NumberResult results[4] = {voltageOf(resistance, current), resistanceOf(voltage, current),
                                         currentOf(voltage, resistance), powerOf(voltage, current)};
        QCOMPARE(shown(results[0].value), computedVoltage);
        QCOMPARE(shown(results[1].value), computedResistance);
        QCOMPARE(shown(results[2].value), computedCurrent);
        QCOMPARE(shown(results[3].value), power);
        for (const NumberResult &result : results)
            checkWorkingEnds(result, QStringLiteral("aucune"));
    }

    // The first check follows a whole working, from title through typed values to the formula; the
    // other two look only for the line that differs, a division by zero and the product for power.
    void ohmWorking()
    {
        checkContainsInOrder(resistanceOf(230, 2).working,
                             {"Loi d'Ohm : calcul de la résistance", "Tension tapée en volts = 230.",
                              "Intensité tapée en ampères = 2.",
                              "Résistance en ohms = tension ÷ intensité = 230 ÷ 2 = 115."});
        checkContainsInOrder(currentOf(230, 0).working,
                             {"Intensité en ampères = tension ÷ résistance = 230 ÷ 0 = aucune, division par zéro."});
        checkContainsInOrder(powerOf(230, 2).working, {"Puissance en watts = tension × intensité = 230 × 2 = 460."});
    }
};

// The calculations need no application object, so this main creates none. The moc output is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TstNumberFunctions)
#include "tst_numberfunctions.moc"
