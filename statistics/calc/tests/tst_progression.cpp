// The five calculations of both progressions, with the worked examples of the
// arithmetic and geometric tabs, and the values that make them impossible.
#include "statistics/calc/progression.h"

#include <QTest>

using namespace kalmora::statistics;

// Registers both enums with Qt's metatype system, so that addColumn can store them in a table row
// and QFETCH can read them back.
Q_DECLARE_METATYPE(Progression)
Q_DECLARE_METATYPE(Calculation)

namespace {

// "-" in a table stands for a value that holds nothing yet.
Stored stored(const QString &text)
{
    // Only the exact text "-" becomes nullopt. An empty string stays a present value, and the
    // tables rely on that difference: "-" can be read as zero, while "" makes a calculation
    // impossible.
    if (text == u"-")
        return std::nullopt;
    return text;
}

// The five values, in the order u1, un, n, r, count.
ProgressionValues values(const QStringList &texts)
{
    // QStringList::value gives an empty string past the end, so a row that is too short would pass
    // an emptied value, not a missing one. Each row therefore spells out all five places.
    return {stored(texts.value(0)), stored(texts.value(1)), stored(texts.value(2)), stored(texts.value(3)),
            stored(texts.value(4))};
}

// The inverse of stored(): an empty optional turns back into "-", so results can be compared with
// the table texts directly.
QString shown(const std::optional<QString> &text) { return text.value_or(QStringLiteral("-")); }

const auto A = Progression::Arithmetic;
const auto G = Progression::Geometric;

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". The tables hold
// texts as typed and as displayed, so parsing and formatting are tested along with the arithmetic.
class TstProgression : public QObject {
    Q_OBJECT
private slots:
    void calculate_data()
    {
        QTest::addColumn<Progression>("progression");
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QStringList>("given");      // u1, un, n, r, count
        // Shifted by one place from "given": u1 is never written, and the sum comes last. A value
        // that was given stays "-" here.
        QTest::addColumn<QStringList>("written");    // un, n, r, count, sum ("-": not written)
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("terms");

        // One progression serves the next five rows, each hiding a different value: 2 + 6 * 3 =
        // 20, the sum is 7 * (2 + 20) / 2 = 77, and 7 - 2 = 5 terms lie between the ends.
        const QStringList sevenTerms = {"2", "5", "8", "11", "14", "17", "20"};
        QTest::newRow("arithmetic raison from 2 to 20 in 7 terms")
            << A << Calculation::Raison << QStringList{"2", "20", "7", "-", "-"}
            << QStringList{"-", "-", "3", "5", "77"} << 7 << sevenTerms;
        QTest::newRow("arithmetic rank of 20 from 2 by 3")
            << A << Calculation::Rank << QStringList{"2", "20", "-", "3", "-"}
            << QStringList{"-", "7", "-", "5", "77"} << 7 << sevenTerms;
        // The count excludes both ends, so n = 5 + 2 = 7 and the raison is (20 - 2) / 6 = 3.
        QTest::newRow("arithmetic terms: 5 inscribed between 2 and 20")
            << A << Calculation::Terms << QStringList{"2", "20", "-", "-", "5"}
            << QStringList{"-", "7", "3", "-", "77"} << 7 << sevenTerms;
        QTest::newRow("arithmetic 7th term from 2 by 3")
            << A << Calculation::NthTerm << QStringList{"2", "-", "7", "3", "-"}
            << QStringList{"20", "-", "-", "5", "77"} << 7 << sevenTerms;
        QTest::newRow("arithmetic sum of 7 terms from 2 by 3")
            << A << Calculation::Sum << QStringList{"2", "-", "-", "3", "7"}
            << QStringList{"20", "7", "-", "-", "77"} << 7 << sevenTerms;
        QTest::newRow("decimal comma: 1,5 to 4 in 3 terms")
            << A << Calculation::Raison << QStringList{"1,5", "4", "3", "-", "-"}
            << QStringList{"-", "-", "1,25", "1", "8,25"} << 3 << QStringList{"1,5", "2,75", "4"};
        // The rank is (10 - 1) / 2 + 1 = 5.5. The list stops at the fifth term, 9, without
        // reaching 10, while the columns go up to 6; count and sum keep the fraction: 3.5 and 5.5
        // * 11 / 2 = 30.25.
        QTest::newRow("a rank that is not whole lists five terms in six columns")
            << A << Calculation::Rank << QStringList{"1", "10", "-", "2", "-"}
            << QStringList{"-", "5,5", "-", "3,5", "30,25"} << 6 << QStringList{"1", "3", "5", "7", "9"};
        // Values that hold nothing count as zero here: n = 0 + 2 = 2, the raison is 0 / 1 = 0, and
        // both terms are 0.
        QTest::newRow("terms with every value still holding nothing")
            << A << Calculation::Terms << QStringList{"-", "-", "-", "-", "-"}
            << QStringList{"-", "2", "0", "-", "0"} << 2 << QStringList{"0", "0"};
        // Three times the rounded raison gives 0.999999999999999, so the last listed term differs
        // from the given 1. The sum is still exactly 4 * (0 + 1) / 2 = 2.
        QTest::newRow("the later steps use the raison as shown, 15 digits")
            << A << Calculation::Raison << QStringList{"0", "1", "4", "-", "-"}
            << QStringList{"-", "-", "0,333333333333333", "2", "2"} << 4
            << QStringList{"0", "0,333333333333333", "0,666666666666666", "0,999999999999999"};
        // Separators are accepted on input but not written on output: the sum 3 * (1000 + 500) / 2
        // appears as "2250".
        QTest::newRow("thousands separators and a negative raison")
            << A << Calculation::NthTerm << QStringList{"1 000", "-", "3", "-250", "-"}
            << QStringList{"500", "-", "-", "1", "2250"} << 3 << QStringList{"1000", "750", "500"};
        // In binary doubles 0.1 + 0.2 is slightly more than 0.3; the expected texts require that
        // excess to disappear in the display.
        QTest::newRow("a sum of terms that are not whole")
            << A << Calculation::Sum << QStringList{"0,1", "-", "-", "0,2", "3"}
            << QStringList{"0,5", "3", "-", "-", "0,9"} << 3 << QStringList{"0,1", "0,3", "0,5"};
        QTest::newRow("a big term is written with an exponent")
            << A << Calculation::NthTerm << QStringList{"0", "-", "2", "1E+20", "-"}
            << QStringList{"1E+20", "-", "-", "0", "1E+20"} << 2 << QStringList{"0", "1E+20"};

        // Shared by the next four rows: 2 * 3^4 = 162, and the sum is 2 * (3^5 - 1) / (3 - 1) =
        // 242.
        const QStringList fiveTerms = {"2", "6", "18", "54", "162"};
        QTest::newRow("geometric raison from 2 to 162 in 5 terms")
            << G << Calculation::Raison << QStringList{"2", "162", "5", "-", "-"}
            << QStringList{"-", "-", "3", "3", "242"} << 5 << fiveTerms;
        QTest::newRow("geometric rank of 162 from 2 by 3")
            << G << Calculation::Rank << QStringList{"2", "162", "-", "3", "-"}
            << QStringList{"-", "5", "-", "3", "242"} << 5 << fiveTerms;
        QTest::newRow("geometric 5th term from 2 by 3")
            << G << Calculation::NthTerm << QStringList{"2", "-", "5", "3", "-"}
            << QStringList{"162", "-", "-", "3", "242"} << 5 << fiveTerms;
        QTest::newRow("geometric sum of 5 terms from 2 by 3")
            << G << Calculation::Sum << QStringList{"2", "-", "-", "3", "5"}
            << QStringList{"162", "5", "-", "-", "242"} << 5 << fiveTerms;
        // n = 2 + 2 = 4, so the raison is the cube root of 1000, which floating point puts just
        // under 10. Without rounding it first, the terms could drift from 10, 100 and 1000.
        QTest::newRow("geometric terms: the raison 9.999999999999998 is shown and used as 10")
            << G << Calculation::Terms << QStringList{"1", "1000", "-", "-", "2"}
            << QStringList{"-", "4", "10", "-", "1111"} << 4 << QStringList{"1", "10", "100", "1000"};
        QTest::newRow("decimal ratio: 100 to 121 in 3 terms")
            << G << Calculation::Raison << QStringList{"100", "121", "3", "-", "-"}
            << QStringList{"-", "-", "1,1", "1", "331"} << 3 << QStringList{"100", "110", "121"};
        // The root taken is 1 / (2 - 1) = 1, a whole power, so the quotient -6 / 2 = -3 is
        // allowed. The impossible table has the even root that is refused.
        QTest::newRow("a negative ratio to a whole power")
            << G << Calculation::Raison << QStringList{"2", "-6", "2", "-", "-"}
            << QStringList{"-", "-", "-3", "0", "-4"} << 2 << QStringList{"2", "-6"};
        QTest::newRow("a decreasing geometric sum")
            << G << Calculation::Sum << QStringList{"8", "-", "-", "0,5", "4"}
            << QStringList{"1", "4", "-", "-", "15"} << 4 << QStringList{"8", "4", "2", "1"};
    }
    void calculate()
    {
        QFETCH(Progression, progression);
        QFETCH(Calculation, calculation);
        QFETCH(QStringList, given);
        QFETCH(QStringList, written);
        QFETCH(int, columns);
        QFETCH(QStringList, terms);
        // The full qualification is needed: inside this class, plain "calculate" would find the
        // test slot of that name.
        const auto result = kalmora::statistics::calculate(progression, calculation, values(given));
        // QVERIFY returns from the slot when it fails, so the lines below never dereference an
        // empty result.
        QVERIFY(result);
        // Same order as the "written" column. The sum is a plain string, not an optional, so it
        // needs no shown().
        const QStringList found = {shown(result->nthTerm), shown(result->nthRank), shown(result->raison),
                                   shown(result->termCount), result->termSum};
        QCOMPARE(found, written);
        QCOMPARE(result->columns, columns);
        QCOMPARE(result->terms, terms);

        // The working explains every value written, with the text written,
        // and each term of the list has its own working ending on that term.
        QStringList explained;
        for (const kalmora::Step &step : result->working.steps)
            explained << step.value;
        // Looks for each text in any step, not in a given position, so one step can satisfy two
        // equal values, such as the raison 3 and the count 3 of the geometric rows.
        for (const QString &text : written)
            if (text != u"-")
                QVERIFY2(explained.contains(text), qPrintable(text + QStringLiteral(" not in\n") + result->working.text()));
        for (int i = 0; i < terms.size(); ++i) {
            // termWorking takes an index from 0, while its title names the rank from 1: index 0
            // must end with "terme de rang 1".
            const kalmora::Working term = termWorking(result->rule, i);
            QCOMPARE(term.steps.last().value, terms[i]);
            QVERIFY(term.title.endsWith(QStringLiteral("terme de rang %1").arg(i + 1)));
        }
    }

    // The last term and the sum are kept as numbers by the window.
    void lastTermAndSum_data()
    {
        QTest::addColumn<Progression>("progression");
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QStringList>("given");
        // The -1 is a marker supplied by value_or below, so no row may have a real last term of
        // -1.
        QTest::addColumn<double>("lastTerm");   // -1: not computed
        QTest::addColumn<double>("sum");
        // lastTerm is filled here although un was given, whereas the same input in the first table
        // leaves the nthTerm text unwritten.
        QTest::newRow("arithmetic terms") << A << Calculation::Terms << QStringList{"2", "20", "-", "-", "5"}
                                          << 20.0 << 77.0;
        QTest::newRow("geometric sum") << G << Calculation::Sum << QStringList{"2", "-", "-", "3", "5"} << 162.0
                                       << 242.0;
        QTest::newRow("geometric raison leaves the last term")
            << G << Calculation::Raison << QStringList{"2", "162", "5", "-", "-"} << -1.0 << 242.0;
    }
    void lastTermAndSum()
    {
        QFETCH(Progression, progression);
        QFETCH(Calculation, calculation);
        QFETCH(QStringList, given);
        QFETCH(double, lastTerm);
        QFETCH(double, sum);
        const auto result = kalmora::statistics::calculate(progression, calculation, values(given));
        QVERIFY(result);
        QCOMPARE(result->lastTerm.value_or(-1.0), lastTerm);
        QCOMPARE(result->termSumValue, sum);
    }

    // Every row must give no result at all, whether the text cannot be read, a formula is
    // undefined or a number overflows.
    void impossible_data()
    {
        QTest::addColumn<Progression>("progression");
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("an emptied first term") << A << Calculation::Terms << QStringList{"", "20", "-", "-", "5"};
        QTest::newRow("a term that is not a number")
            << A << Calculation::Raison << QStringList{"2", "vingt", "7", "-", "-"};
        QTest::newRow("a point for the decimal comma")
            << G << Calculation::NthTerm << QStringList{"2", "-", "5", "1.5", "-"};
        QTest::newRow("a raison over one term: division by zero")
            << A << Calculation::Raison << QStringList{"2", "20", "1", "-", "-"};
        QTest::newRow("the rank with a raison 0: division by zero")
            << A << Calculation::Rank << QStringList{"2", "20", "-", "0", "-"};
        // -1 + 2 makes n = 1, so the raison would be divided by n - 1 = 0.
        QTest::newRow("the terms with -1 inscribed: division by zero")
            << A << Calculation::Terms << QStringList{"2", "20", "-", "-", "-1"};
        QTest::newRow("no term to sum") << A << Calculation::Sum << QStringList{"2", "-", "-", "3", "0"};
        QTest::newRow("half a term to sum") << A << Calculation::Sum << QStringList{"2", "-", "-", "3", "0,5"};
        QTest::newRow("a negative count") << G << Calculation::Sum << QStringList{"2", "-", "-", "3", "-4"};
        // One more than the 32767 terms that theLongestListIsTaken accepts; the two tests fix the
        // limit from both sides.
        QTest::newRow("more terms than a list takes")
            << A << Calculation::Sum << QStringList{"2", "-", "-", "3", "32768"};
        // The quotient formula would divide by 1 - 1 = 0; no result is expected, although adding
        // the terms would give 5 * 2 = 10.
        QTest::newRow("a geometric sum with the ratio 1") << G << Calculation::Sum << QStringList{"2", "-", "-", "1", "5"};
        QTest::newRow("a geometric rank with the ratio 1")
            << G << Calculation::Rank << QStringList{"2", "162", "-", "1", "-"};
        QTest::newRow("a geometric rank with the ratio 0")
            << G << Calculation::Rank << QStringList{"2", "162", "-", "0", "-"};
        QTest::newRow("a geometric rank with a negative ratio")
            << G << Calculation::Rank << QStringList{"2", "162", "-", "-3", "-"};
        // The quotient -162 / 2 = -81 has no real logarithm.
        QTest::newRow("a geometric rank of a term of the other sign")
            << G << Calculation::Rank << QStringList{"2", "-162", "-", "3", "-"};
        QTest::newRow("a geometric raison from a first term 0")
            << G << Calculation::Raison << QStringList{"0", "162", "5", "-", "-"};
        QTest::newRow("the terms from a first term 0") << G << Calculation::Terms << QStringList{"0", "1000", "-", "-", "2"};
        QTest::newRow("a fourth root of a negative quotient")
            << G << Calculation::Raison << QStringList{"2", "-162", "5", "-", "-"};
        // The exponent is 2.5 - 1 = 1.5, and a negative base has no real value there.
        QTest::newRow("a fractional power of a negative ratio")
            << G << Calculation::NthTerm << QStringList{"2", "-", "2,5", "-3", "-"};
        // The exponent is -1 - 1 = -2, and 0 to that power is a division by zero.
        QTest::newRow("a ratio 0 to a negative power") << G << Calculation::NthTerm << QStringList{"2", "-", "-1", "0", "-"};
        QTest::newRow("a term beyond any number") << G << Calculation::NthTerm << QStringList{"10", "-", "400", "10", "-"};
        QTest::newRow("a typed value beyond any number")
            << A << Calculation::NthTerm << QStringList{"1E+400", "-", "3", "1", "-"};
        // Each input fits in a double, whose largest value is about 1.8E+308, but the third term
        // would already be 3E+308.
        QTest::newRow("a sum beyond any number")
            << A << Calculation::Sum << QStringList{"1E+308", "-", "-", "1E+308", "3"};
    }
    void impossible()
    {
        QFETCH(Progression, progression);
        QFETCH(Calculation, calculation);
        QFETCH(QStringList, given);
        QVERIFY(!kalmora::statistics::calculate(progression, calculation, values(given)));
    }

    void theLongestListIsTaken()
    {
        const auto result =
            kalmora::statistics::calculate(A, Calculation::Sum, values({"1", "-", "-", "1", "32767"}));
        QVERIFY(result);
        QCOMPARE(result->columns, 32767);
        QCOMPARE(result->terms.size(), 32767);
        // With first term and raison both 1, each term equals its rank, so the last text shows
        // that the list is complete.
        QCOMPARE(result->terms.last(), QStringLiteral("32767"));
    }
};

// Runs without creating an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_APPLESS_MAIN(TstProgression)
#include "tst_progression.moc"
