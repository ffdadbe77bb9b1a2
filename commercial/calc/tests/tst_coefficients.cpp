/*
 * Checks the coefficients and cumulated rates obtained from two successive rates, the conversion
 * of a rate on the net into a rate on the gross, and the workings that explain them. Qt Test runs
 * the private slots as tests; a slot ending in _data supplies the rows for the slot it is named
 * after. Numbers are mostly compared within a small tolerance, while the texts of the workings
 * have to match exactly.
 */
#include "commercial/calc/coefficients.h"

#include "common/core/format.h"

#include <QTest>

using namespace kalmora::commercial;

class TstCoefficients : public QObject {
    Q_OBJECT
private slots:
    // The two rates as typed (hundredths of a percent read from the mask).
    void twoRates_data()
    {
        // QFETCH finds a column by its name and type, and a row streams its values in the order
        // the columns are added here.
        QTest::addColumn<double>("t1");
        QTest::addColumn<double>("t2");
        QTest::addColumn<double>("minorationCoefficient");
        QTest::addColumn<double>("majorationCoefficient");
        QTest::addColumn<double>("cumulatedMinorationRate");
        QTest::addColumn<double>("cumulatedMajorationRate");
        // 0.8 × 0.9 = 0.72 and 1.2 × 1.1 = 1.32. The cumulated rates are the sum 30 less or plus
        // the cross term 20 × 10 ÷ 100 = 2, so 28 and 32.
        QTest::newRow("20 % then 10 %") << 20.0 << 10.0 << 0.72 << 1.32 << 28.0 << 32.0;
        QTest::newRow("10 % then 5 %") << 10.0 << 5.0 << 0.855 << 1.155 << 14.5 << 15.5;
        QTest::newRow("second rate 0 % keeps the first") << 20.0 << 0.0 << 0.8 << 1.2 << 20.0 << 20.0;
        QTest::newRow("no rate typed") << 0.0 << 0.0 << 1.0 << 1.0 << 0.0 << 0.0;
        QTest::newRow("12,50 % then 7,25 %") << 12.5 << 7.25 << 0.8115625 << 1.2065625 << 18.84375 << 20.65625;
        // What remains is 0.0001 × 0.0001 = 1e-8, so the minoration coefficient stays above zero
        // even at the top of the range.
        QTest::newRow("largest rates of the field") << 99.99 << 99.99 << 1e-8 << 3.99960001 << 99.999999 << 299.960001;
    }
    void twoRates()
    {
        QFETCH(double, t1);
        QFETCH(double, t2);
        QFETCH(double, minorationCoefficient);
        QFETCH(double, majorationCoefficient);
        QFETCH(double, cumulatedMinorationRate);
        QFETCH(double, cumulatedMajorationRate);
        // Coefficients are held to 1e-12; the rates below are in percent, a hundred times larger,
        // and get a wider tolerance.
        QVERIFY(qAbs(minorationCoefficientOf(t1, t2).value - minorationCoefficient) < 1e-12);
        QVERIFY(qAbs(majorationCoefficientOf(t1, t2).value - majorationCoefficient) < 1e-12);
        QVERIFY(qAbs(cumulatedMinorationRateOf(t1, t2).value - cumulatedMinorationRate) < 1e-9);
        QVERIFY(qAbs(cumulatedMajorationRateOf(t1, t2).value - cumulatedMajorationRate) < 1e-9);
    }

    // Evaluated left to right, 20 % and 10 % give exactly the double 0.72;
    // the product 0.8 × 0.9 would give 0.7200000000000001.
    void minorationCoefficientLeftToRight() { QVERIFY(minorationCoefficientOf(20, 10).value == 0.72); }

    void grossRate_data()
    {
        QTest::addColumn<double>("rateOnNet");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("rateOnGross");
        QTest::addColumn<double>("coefficient");
        // 20 × 100 ÷ (100 − 20) = 25, and the coefficient is 100 ÷ 80 = 1.25, which is 1 + 25 ÷
        // 100.
        QTest::newRow("20 %") << 20.0 << true << 25.0 << 1.25;
        QTest::newRow("20,60 %") << 20.6 << true << 25.944584382871536 << 1.2594458438287153;
        QTest::newRow("50 %") << 50.0 << true << 100.0 << 2.0;
        QTest::newRow("66,66 %, the largest accepted") << 66.66 << true << 199.94001199760046 << 2.9994001199760043;
        // Together with the 66,67 % row this brackets the limit: 66.6666 has to pass and 66.67 has
        // to be refused.
        QTest::newRow("66,6666 % exactly") << 66.6666 << true << 199.9994000012 << 2.9999940000120002;
        QTest::newRow("0 %") << 0.0 << true << 0.0 << 1.0;
        // A refused rate is expected to leave both numbers at zero, so the same comparisons serve
        // accepted and refused rows.
        QTest::newRow("66,67 %, the smallest refused") << 66.67 << false << 0.0 << 0.0;
        QTest::newRow("99,99 %") << 99.99 << false << 0.0 << 0.0;
    }
    void grossRate()
    {
        QFETCH(double, rateOnNet);
        QFETCH(bool, accepted);
        QFETCH(double, rateOnGross);
        QFETCH(double, coefficient);
        const GrossRate result = grossRateOf(rateOnNet);
        QCOMPARE(result.accepted, accepted);
        QVERIFY(qAbs(result.rateOnGross - rateOnGross) < 1e-9);
        QVERIFY(qAbs(result.coefficient - coefficient) < 1e-12);
    }

    // The working ends on the figure the field shows, and says where the
    // field's pattern rounds it.
    void working_data()
    {
        QTest::addColumn<int>("kind");   // 0..3 coefficients and cumulated rates, 4 the gross
        QTest::addColumn<double>("t1");
        QTest::addColumn<double>("t2");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("note");
        QTest::newRow("minoration coefficient of 20 % and 10 %")
            << 0 << 20.0 << 10.0 << "0,8 × (100 − 10) ÷ 100" << "0,72" << "";
        QTest::newRow("majoration coefficient rounded to six decimals")
            << 1 << 12.5 << 7.25 << "1,125 × (100 + 7,25) ÷ 100" << "1,206563" << "arrondi à 6 décimales";
        QTest::newRow("cumulated minoration rate of 20 % and 10 %")
            << 2 << 20.0 << 10.0 << "30 − 2" << "28,00 %" << "";
        QTest::newRow("cumulated majoration rate rounded to two decimals")
            << 3 << 12.5 << 7.25 << "19,75 + 0,90625" << "20,66 %" << "arrondi à 2 décimales";
        // The exact rate is about 25.944584; the field shows 26 and the note keeps four decimals
        // of what was rounded.
        QTest::newRow("rate on the gross rounded to the unit")
            << 4 << 20.6 << 0.0 << "20,6 × 100 ÷ (100 − 20,6)" << "26 %" << "25,9446 % arrondi à l'unité";
        QTest::newRow("rate on the gross already whole") << 4 << 20.0 << 0.0 << "20 × 100 ÷ (100 − 20)" << "25 %" << "";
    }
    void working()
    {
        QFETCH(int, kind);
        QFETCH(double, t1);
        QFETCH(double, t2);
        QFETCH(QString, value);
        QFETCH(QString, note);
        // The order has to follow the numbering of kind, which indexes this array.
        CombinedRates (*const formulas[])(double, double) = {&minorationCoefficientOf, &majorationCoefficientOf,
                                                             &cumulatedMinorationRateOf, &cumulatedMajorationRateOf};
        kalmora::Working working;
        if (kind < 4) {
            const CombinedRates combined = formulas[kind](t1, t2);
            working = combined.working;
            const QString pattern = kind < 2 ? kCoefficientPattern : kCumulatedRatePattern;
            // A prefix is compared because the expected rates carry a trailing " %" that
            // formatNumber does not add.
            QVERIFY(value.startsWith(kalmora::formatNumber(combined.value, pattern)));
            QCOMPARE(working.steps.last().what, working.title);
        } else {
            const GrossRate gross = grossRateOf(t1);
            working = gross.working;
            // The third step is the coefficient. It is checked, then removed, so that the shared
            // checks below fall on the rate, which is the step the rows describe.
            QCOMPARE(working.steps.size(), 3);
            QCOMPARE(working.steps.last().value, kalmora::formatNumber(gross.coefficient, kGrossCoefficientPattern));
            working.steps.removeLast();
        }
        // QTEST fetches the expected value by column name, which is why figures has no QFETCH
        // above.
        QTEST(working.steps.last().figures, "figures");
        QCOMPARE(working.steps.last().value, value);
        QCOMPARE(working.steps.last().note, note);
    }

    void refusedRateHasNoWorking() { QVERIFY(grossRateOf(66.67).working.isEmpty()); }
};

// No application object is created, as these calculations need no event loop.
QTEST_APPLESS_MAIN(TstCoefficients)
#include "tst_coefficients.moc"
