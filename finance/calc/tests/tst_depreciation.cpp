// Straight-line and declining-balance depreciation tables, from the worked
// examples and the purchase dates that change the shape of the table.
#include "finance/calc/depreciation.h"

#include "common/core/format.h"

#include <QTest>

using kalmora::Money;
using kalmora::Working;
using namespace kalmora::finance;

namespace {

// A row as "year calendar-year base annuity cumulated net", money with its
// four decimals.
QString money(Money m)
{
    // The sign is taken off first because integer division would lose it: a raw value of -5 gives
    // 0 francs, yet must read "-0.0005". Padding the remainder to four digits keeps 19 as "0.0019"
    // and not "0.19".
    const qint64 raw = m.raw();
    const qint64 a = raw < 0 ? -raw : raw;
    return QStringLiteral("%1%2.%3").arg(raw < 0 ? "-" : "").arg(a / 10000).arg(a % 10000, 4, 10, QChar(u'0'));
}

// With one text per row, a single comparison of lists covers the number of rows, their order and
// all the fields, and a failure names the first row that differs.
QStringList rowTexts(const std::vector<DepreciationRow> &rows)
{
    QStringList out;
    for (const DepreciationRow &r : rows)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(r.yearNumber)
                   .arg(r.calendarYear)
                   .arg(money(r.base), money(r.annuity), money(r.cumulated), money(r.netValue));
    return out;
}

// The value of the step named `what`; "(none)" without one.
QString valueOf(const Working &working, const QString &what)
{
    for (const kalmora::Step &step : working.steps)
        if (step.what == what)
            return step.value;
    // Not an empty string, so that a missing step can be told from a step without a value and
    // fails the comparison with a readable text.
    return QStringLiteral("(none)");
}

// Each row's working gives the annuity, the cumulated annuities and the net
// value that the row holds, as the grid shows them.
template <typename RowWorking>
void checkRowWorkings(const std::vector<DepreciationRow> &rows, RowWorking rowWorking)
{
    using kalmora::formatMoney;
    // The index given to rowWorking counts from 0, while yearNumber in the title counts from 1. A
    // failed check here leaves only this helper: the test is marked as failed, but its caller
    // carries on with the next statement.
    for (int i = 0; i < int(rows.size()); ++i) {
        const DepreciationRow &row = rows.at(size_t(i));
        const Working w = rowWorking(i);
        const QString year = QStringLiteral("année %1 (%2)").arg(row.yearNumber).arg(row.calendarYear);
        // The title must end with the year number and the calendar year, such as "année 1 (1997)",
        // which catches a working built for a neighbouring row.
        QVERIFY2(w.title.endsWith(year), qPrintable(w.title));
        QCOMPARE(valueOf(w, QStringLiteral("Annuité")), formatMoney(row.annuity));
        QCOMPARE(valueOf(w, QStringLiteral("Cumul des annuités")), formatMoney(row.cumulated));
        QCOMPARE(valueOf(w, QStringLiteral("Valeur nette")), formatMoney(row.netValue));
    }
}

} // namespace

// Several slots bear the name of the function they test. Inside the class the bare name would find
// the slot, so those calls are written with kalmora::finance:: in front.
class TstDepreciation : public QObject {
    Q_OBJECT
private slots:
    // The yearly rate is 100 ÷ years. The -1 cannot be mistaken for a result, since the durations
    // in use give positive rates.
    void straightRate_data()
    {
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("rate");   // -1: no value
        QTest::newRow("5 years: 20 % a year") << 5.0 << 20.0;
        QTest::newRow("4 years: 25 % a year") << 4.0 << 25.0;
        QTest::newRow("no duration: no rate") << 0.0 << -1.0;
    }
    void straightRate()
    {
        QFETCH(double, years);
        QFETCH(double, rate);
        const auto found = kalmora::finance::straightRate(years);
        QCOMPARE(found ? found->yearly : -1, rate);
    }

    // Counted in 30-day months: (13 − month) × 30 − day + 1, the day of purchase included. 10
    // January gives 360 − 10 + 1 = 351, and 31 December gives 30 − 31 + 1 = 0, the 31st falling
    // just past the end of the 360-day year.
    void firstYearDays_data()
    {
        QTest::addColumn<double>("day");
        QTest::addColumn<double>("month");
        QTest::addColumn<double>("days");
        QTest::newRow("1 January: the whole year") << 1.0 << 1.0 << 360.0;
        QTest::newRow("15 April: 9 x 30 - 15 + 1") << 15.0 << 4.0 << 256.0;
        QTest::newRow("10 January") << 10.0 << 1.0 << 351.0;
        QTest::newRow("31 December: nothing") << 31.0 << 12.0 << 0.0;
    }
    void firstYearDays()
    {
        QFETCH(double, day);
        QFETCH(double, month);
        QFETCH(double, days);
        QCOMPARE(kalmora::finance::firstYearDays(day, month), days);
    }

    void straightLineTable_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("day");
        QTest::addColumn<double>("month");
        QTest::addColumn<QStringList>("rows");
        // The full annuity is 10 000 ÷ 5 = 2 000. The first is 10 000 × 20 × 256 ÷ 36 000 = 1
        // 422,2222, and the 577,7778 it lacks forms a sixth row, so five years of use touch six
        // calendar years.
        QTest::newRow("10 000,00 over 5 years from 15 April 1997")
            << 10000.0 << 5.0 << 15.0 << 4.0
            << QStringList{"1 1997 10000.0000 1422.2222 1422.2222 8577.7778",
                           "2 1998 10000.0000 2000.0000 3422.2222 6577.7778",
                           "3 1999 10000.0000 2000.0000 5422.2222 4577.7778",
                           "4 2000 10000.0000 2000.0000 7422.2222 2577.7778",
                           "5 2001 10000.0000 2000.0000 9422.2222 577.7778",
                           "6 2002 10000.0000 577.7778 10000.0000 0.0000"};
        // The first year counts 360 days, so its annuity is already a full one. Nothing remains to
        // be caught up and no closing row is added.
        QTest::newRow("bought on 1 January: n rows, every annuity equal")
            << 1000.0 << 5.0 << 1.0 << 1.0
            << QStringList{"1 1997 1000.0000 200.0000 200.0000 800.0000",
                           "2 1998 1000.0000 200.0000 400.0000 600.0000",
                           "3 1999 1000.0000 200.0000 600.0000 400.0000",
                           "4 2000 1000.0000 200.0000 800.0000 200.0000",
                           "5 2001 1000.0000 200.0000 1000.0000 0.0000"};
        // 351 days of a 1 200 annuity make 1 170. The other 9 days, 1 200 × 9 ÷ 360 = 30, go to
        // the closing row.
        QTest::newRow("bought on 10 January: the closing row takes the 9 days left")
            << 3600.0 << 3.0 << 10.0 << 1.0
            << QStringList{"1 1997 3600.0000 1170.0000 1170.0000 2430.0000",
                           "2 1998 3600.0000 1200.0000 2370.0000 1230.0000",
                           "3 1999 3600.0000 1200.0000 3570.0000 30.0000",
                           "4 2000 3600.0000 30.0000 3600.0000 0.0000"};
        // With 0 days the first row is kept and has an annuity of 0, so that two years still give
        // three rows.
        QTest::newRow("bought on 31 December: the closing row carries a whole annuity")
            << 1000.0 << 2.0 << 31.0 << 12.0
            << QStringList{"1 1997 1000.0000 0.0000 0.0000 1000.0000",
                           "2 1998 1000.0000 500.0000 500.0000 500.0000",
                           "3 1999 1000.0000 500.0000 1000.0000 0.0000"};
        // 1 March leaves 300 days: 1 200 × 300 ÷ 360 = 1 000, then 200 to close. With a single
        // year there is no full annuity between the two.
        QTest::newRow("one year from 1 March: the first and the closing row")
            << 1200.0 << 1.0 << 1.0 << 3.0
            << QStringList{"1 1997 1200.0000 1000.0000 1000.0000 200.0000",
                           "2 1998 1200.0000 200.0000 1200.0000 0.0000"};
        // The annuity is rounded to 333,3333 and three of them make 999,9999. There is no closing
        // row, and the last annuity stays equal to the others, so the net value ends at 0,0001
        // instead of 0.
        QTest::newRow("1 000,00 over 3 years: a ten-thousandth left")
            << 1000.0 << 3.0 << 1.0 << 1.0
            << QStringList{"1 1997 1000.0000 333.3333 333.3333 666.6667",
                           "2 1998 1000.0000 333.3333 666.6666 333.3334",
                           "3 1999 1000.0000 333.3333 999.9999 0.0001"};
    }
    void straightLineTable()
    {
        QFETCH(double, amount);
        QFETCH(double, years);
        QFETCH(double, day);
        QFETCH(double, month);
        QFETCH(QStringList, rows);
        // The start year is fixed at 1997, so the calendar year in the expected rows is 1996 plus
        // the row number.
        const auto table = kalmora::finance::straightLineTable(Money::fromNumber(amount), years, day, month, 1997);
        QVERIFY(table);
        QCOMPARE(rowTexts(table->rows), rows);
        // More rows than years means that a closing row exists, and its annuity must be the one
        // stored in the table. Otherwise the stored one must be zero.
        QCOMPARE(table->closingAnnuity, table->rows.size() > size_t(years) ? table->rows.back().annuity : Money());
        checkRowWorkings(table->rows, [&](int i) { return straightLineRowWorking(*table, i); });
        // The index just past the last row gives an empty working rather than an error.
        QVERIFY(straightLineRowWorking(*table, int(table->rows.size())).isEmpty());
    }

    void straightLineWorkedExampleAnnuities()
    {
        const auto table = kalmora::finance::straightLineTable(Money::fromNumber(10000), 5, 15, 4, 1997);
        QVERIFY(table);
        // The intermediate amounts are checked at full precision before their displayed forms. The
        // first and the closing annuity must add up to the full one: 14222222 + 5777778 =
        // 20000000.
        QCOMPARE(table->firstYearDays, 256.0);
        QCOMPARE(table->firstAnnuity.raw(), 14222222);
        QCOMPARE(table->fullAnnuity.raw(), 20000000);
        QCOMPARE(table->closingAnnuity.raw(), 5777778);
        // The working of the table: the rates, the days and the annuities
        // as the fields and the grid show them, the prorating said.
        const Working &w = table->working;
        QCOMPARE(valueOf(w, QStringLiteral("Taux d'amortissement")), QStringLiteral("20,00 %"));
        // 20 ÷ 12 = 1,6667, shown with two decimals.
        QCOMPARE(valueOf(w, QStringLiteral("Taux mensuel")), QStringLiteral("1,67 %"));
        QCOMPARE(valueOf(w, QStringLiteral("Jours de la première annuité")), QStringLiteral("256 j"));
        // The sentence gives both the displayed 1 422,22 and the kept 1 422,2222, because the next
        // annuities are worked out from the kept one.
        QVERIFY(w.text().contains(
            QStringLiteral("Première annuité = Montant × taux × jours ÷ 36 000 = 10 000,00 F × 20 × 256 ÷ 36 000 = "
                           "1 422,22 F, au prorata de 256 jours sur 360, arrondi au centime (1 422,2222 F gardés).")));
        QCOMPARE(valueOf(w, QStringLiteral("Annuité pleine")), QStringLiteral("2 000,00 F"));
        // The subtraction uses the four-decimal annuity: 2 000 − 1 422,2222 = 577,7778, shown as
        // 577,78. Starting from the displayed 1 422,22 would not explain the stored amount.
        QVERIFY(w.text().contains(QStringLiteral("Annuité de clôture = Annuité pleine − première annuité = "
                                                 "2 000,00 F − 1 422,2222 F = 577,78 F")));
    }

    // A table needs a positive whole number of years, as it has one row for a year. The last row
    // shows that the length is bounded too.
    void straightLineNoTable_data()
    {
        QTest::addColumn<double>("years");
        QTest::newRow("no duration") << 0.0;
        QTest::newRow("a negative duration") << -3.0;
        QTest::newRow("two and a half years") << 2.5;
        QTest::newRow("a thousand years") << 1000.0;
    }
    void straightLineNoTable()
    {
        QFETCH(double, years);
        // Amount, date and start year are ordinary here, so the duration alone accounts for the
        // missing table.
        QVERIFY(!kalmora::finance::straightLineTable(Money::fromNumber(1000), years, 1, 1, 1997));
    }

    // A day of 1e300 makes the first-year days, and with them the first annuity, too large for
    // money. That must come out as Overflow, which differs from the empty result given for an
    // unusable duration.
    void straightLineOverflow()
    {
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow,
                                 kalmora::finance::straightLineTable(Money::fromNumber(1000), 1, 1e300, 1, 1997));
    }

    // The coefficient is 1,5 for 2 to 4 years, 2 for 5 and 6, and 2,5 from 7 to 98. Outside these
    // bands the function returns `previous` unchanged, so its result depends on what was computed
    // before.
    void decliningCoefficient_data()
    {
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("coefficient");
        QTest::newRow("2 years") << 2.0 << 0.0 << 1.5;
        QTest::newRow("4 years") << 4.0 << 0.0 << 1.5;
        QTest::newRow("5 years") << 5.0 << 0.0 << 2.0;
        QTest::newRow("6 years") << 6.0 << 0.0 << 2.0;
        QTest::newRow("7 years") << 7.0 << 0.0 << 2.5;
        QTest::newRow("98 years") << 98.0 << 0.0 << 2.5;
        QTest::newRow("1 year keeps the coefficient") << 1.0 << 2.0 << 2.0;
        // There is nothing earlier to keep, so the starting 0 comes back, and the rate worked out
        // from it is 0 as well.
        QTest::newRow("1 year as the first duration: 0") << 1.0 << 0.0 << 0.0;
        QTest::newRow("99 years keeps the coefficient") << 99.0 << 1.5 << 1.5;
        QTest::newRow("no duration keeps the coefficient") << 0.0 << 2.5 << 2.5;
    }
    void decliningCoefficient()
    {
        QFETCH(double, years);
        QFETCH(double, previous);
        QFETCH(double, coefficient);
        QCOMPARE(kalmora::finance::decliningCoefficient(years, previous), coefficient);
    }

    // Typing 100 passes through 1, 10 and 100.
    void decliningRateWhileTyping100()
    {
        // Carried from one typed number to the next, as the field does: 1 leaves it at 0, 10 sets
        // it to 2,5, and 100 keeps that 2,5. The rates are coefficient × 100 ÷ years, hence 0, 25
        // and 2,5.
        double coefficient = 0;
        QStringList shown;
        QStringList workings;
        for (double years : {1.0, 10.0, 100.0}) {
            // This call takes the coefficient from before the new digit. It must reach by itself
            // the one that decliningCoefficient gives on the next line.
            const DecliningRate withWorking = decliningRateOf(years, coefficient);
            coefficient = kalmora::finance::decliningCoefficient(years, coefficient);
            shown << QString::number(*decliningRate(coefficient, years));
            QCOMPARE(withWorking.coefficient, coefficient);
            // A missing rate turns into -1 and fails the comparison, where dereferencing it would
            // be undefined.
            QCOMPARE(withWorking.rate.value_or(-1), *decliningRate(coefficient, years));
            workings << valueOf(withWorking.working, QStringLiteral("Taux d'amortissement"));
        }
        QCOMPARE(shown, (QStringList{"0", "25", "2.5"}));
        QCOMPARE(workings, (QStringList{"0,00 %", "25,00 %", "2,50 %"}));
        // 100 years is beyond the bands: the working says why 2,5 stays.
        QVERIFY(decliningRateOf(100, 2.5).working.text().contains(QStringLiteral("Coefficient = 2,5, durée hors barème")));
        // A duration of 0 has no rate to divide out, even with a valid coefficient, and its
        // working has no steps.
        QVERIFY(!decliningRate(2.5, 0));
        QVERIFY(decliningRateOf(0, 2.5).working.isEmpty());
    }

    void decliningTable_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("years");
        QTest::addColumn<QStringList>("rows");
        // A row's base is the net value of the row above. The first three years take 40 % of it;
        // the last two share what is left equally, so 2 160 gives 1 080 twice, where 40 % would
        // give 864.
        QTest::newRow("10 000,00 over 5 years at 40 %")
            << 10000.0 << 5.0
            << QStringList{"1 1997 10000.0000 4000.0000 4000.0000 6000.0000",
                           "2 1998 6000.0000 2400.0000 6400.0000 3600.0000",
                           "3 1999 3600.0000 1440.0000 7840.0000 2160.0000",
                           "4 2000 2160.0000 1080.0000 8920.0000 1080.0000",
                           "5 2001 1080.0000 1080.0000 10000.0000 0.0000"};
        // The rate is 1,5 × 100 ÷ 3 = 50 %. Only the first year uses it as a rate; the remaining
        // 500 are then split in two.
        QTest::newRow("1 000,00 over 3 years: the first year, then the two shares")
            << 1000.0 << 3.0
            << QStringList{"1 1997 1000.0000 500.0000 500.0000 500.0000",
                           "2 1998 500.0000 250.0000 750.0000 250.0000",
                           "3 1999 250.0000 250.0000 1000.0000 0.0000"};
        // At 37,5 %, 0,0100 gives 0,0038 and 0,0062 gives 0,0023. Half of the remaining 0,0039
        // rounds up to 0,0020, and the last year takes the 0,0019 left instead of a rounded half,
        // so the net value ends at exactly 0.
        QTest::newRow("0,01 over 4 years: the odd ten-thousandth falls in the last year")
            << 0.01 << 4.0
            << QStringList{"1 1997 0.0100 0.0038 0.0038 0.0062",
                           "2 1998 0.0062 0.0023 0.0061 0.0039",
                           "3 1999 0.0039 0.0020 0.0081 0.0019",
                           "4 2000 0.0019 0.0019 0.0100 0.0000"};
    }
    void decliningTable()
    {
        QFETCH(double, amount);
        QFETCH(double, years);
        QFETCH(QStringList, rows);
        // The 0 is never returned here, because the durations of the table, 3 to 5 years, all lie
        // within the bands.
        const double coefficient = kalmora::finance::decliningCoefficient(years, 0);
        const auto table = kalmora::finance::decliningTable(Money::fromNumber(amount), years,
                                                            *decliningRate(coefficient, years), 1997);
        QVERIFY(table);
        QCOMPARE(rowTexts(table->rows), rows);
        checkRowWorkings(table->rows, [&](int i) { return decliningRowWorking(*table, i); });
        // The index before the first row gives an empty working, as the one past the end does for
        // the straight-line table.
        QVERIFY(decliningRowWorking(*table, -1).isEmpty());
    }

    void decliningSevenYears()
    {
        // 250 ÷ 7 = 35,714285... % is passed on unrounded. With 35,71 % the first annuity would be
        // 357,1000 instead of 357,1429.
        const double rate = *decliningRate(2.5, 7);
        const auto table = kalmora::finance::decliningTable(Money::fromNumber(1000), 7, rate, 1997);
        QVERIFY(table);
        const std::vector<DepreciationRow> &rows = table->rows;
        QCOMPARE(rows.size(), size_t(7));
        QCOMPARE(money(rows.at(0).annuity), QStringLiteral("357.1429"));
        QCOMPARE(money(rows.at(1).base), QStringLiteral("642.8571"));
        QCOMPARE(money(rows.at(1).annuity), QStringLiteral("229.5918"));
        // Five years at the rate leave 109,7924, and the last two take 54,8962 each. The net value
        // reaches 0 even though the rate has no exact decimal form.
        QCOMPARE(rowTexts({rows.at(5), rows.at(6)}),
                 (QStringList{"6 2002 109.7924 54.8962 945.1038 54.8962", "7 2003 54.8962 54.8962 1000.0000 0.0000"}));
    }

    // Two years have a coefficient of 1,5 but no table, so having a rate does not imply having
    // rows. As with the straight-line table, the duration must be whole and bounded.
    void decliningNoTable_data()
    {
        QTest::addColumn<double>("years");
        QTest::newRow("2 years") << 2.0;
        QTest::newRow("1 year") << 1.0;
        QTest::newRow("no duration") << 0.0;
        QTest::newRow("three and a half years") << 3.5;
        QTest::newRow("a thousand years") << 1000.0;
    }
    void decliningNoTable()
    {
        QFETCH(double, years);
        QVERIFY(!kalmora::finance::decliningTable(Money::fromNumber(1000), years, 50, 1997));
    }
};

QTEST_APPLESS_MAIN(TstDepreciation)
#include "tst_depreciation.moc"
