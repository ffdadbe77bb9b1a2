// Simple interest on the 360-day year, each unknown in turn, the days as
// years, months and days, and the average rate of several placements, each
// with the working that explains the figure shown.
#include "finance/calc/simpleinterest.h"

#include <QTest>

#include <cmath>

#include <vector>

using kalmora::Money;
using namespace kalmora::finance;

// QTest stores column values as QVariant, so the vector types used as columns are declared to the
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<Placement>)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {
// Stands for an empty optional in the result column, which holds plain integers. It works because
// no row expects a result of -1 ten-thousandth.
constexpr qint64 kNoValue = -1;
qint64 rawOf(const std::optional<Money> &m) { return m ? m->raw() : kNoValue; }
// Uses the same pattern as figures::money(), so the expected text and the text of the working are
// formatted alike.
QString shown(Money m) { return kalmora::formatMoney(m, QStringLiteral("#,##0.00 F")); }
// Only the start of the note is compared, as the reason that follows it differs from case to case.
const QString kNoResult = QStringLiteral("sans résultat");
}

// Each data row fixes both the value and the working's text. Rates are percentages here, 5 for 5
// %, which is why the divisor is 36 000 (360 days × 100).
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
        QTest::addColumn<QString>("figures");  // the result's step, with the figures put in
        QTest::addColumn<bool>("rounded");     // said to be rounded to the centime
        QTest::newRow("10 000,00 at 5 % for 90 days earns 125,00")
            << "interest" << 10000.0 << 5.0 << 90.0 << qint64(1250000) << "10 000,00 F × 5 × 90 ÷ 36 000" << false;
        // 1 000 × 7,5 × 31 ÷ 36 000 = 6,458333..., kept as 64583. The field shows 6,46 F, so the
        // step must say that it was rounded.
        QTest::newRow("1 000,00 at 7,5 % for 31 days earns 6,4583")
            << "interest" << 1000.0 << 7.5 << 31.0 << qint64(64583) << "1 000,00 F × 7,5 × 31 ÷ 36 000" << true;
        QTest::newRow("125,00 of interest at 5 % for 90 days: 10 000,00 placed")
            << "capital" << 125.0 << 5.0 << 90.0 << qint64(100000000) << "36 000 × 125,00 F ÷ (5 × 90)" << false;
        // Even without a result the step still shows the figures put in, so the reader sees the 0
        // in the divisor.
        QTest::newRow("capital with a rate of 0: no value")
            << "capital" << 125.0 << 0.0 << 90.0 << kNoValue << "36 000 × 125,00 F ÷ (0 × 90)" << false;
        QTest::newRow("capital for 0 days: no value")
            << "capital" << 125.0 << 5.0 << 0.0 << kNoValue << "36 000 × 125,00 F ÷ (5 × 0)" << false;
        // Dividing 36 000 by the days gives 400, and adding the rate gives 405: 10 125 × 400 ÷ 405
        // = 10 000.
        QTest::newRow("10 125,00 at 5 % for 90 days: 10 000,00 to place")
            << "value" << 10125.0 << 5.0 << 90.0 << qint64(100000000) << "10 125,00 F × 400 ÷ 405" << false;
        // 36 000 ÷ 7 = 5142,857142..., shown to six decimals while the calculation keeps them all.
        // The result is 10 115,1658.
        QTest::newRow("10 125,00 at 5 % for 7 days: factors to six decimals")
            << "value" << 10125.0 << 5.0 << 7.0 << qint64(101151658) << "10 125,00 F × 5142,857143 ÷ 5147,857143"
            << true;
        QTest::newRow("value at a rate of 0: the value itself")
            << "value" << 10125.0 << 0.0 << 90.0 << qint64(101250000) << "10 125,00 F × 400 ÷ 400" << false;
        // 36 000 ÷ 0 gives no first factor to write, so the figures are empty here, unlike the
        // capital rows above.
        QTest::newRow("value for 0 days: no value") << "value" << 10125.0 << 5.0 << 0.0 << kNoValue << "" << false;
    }
    void solve()
    {
        QFETCH(QString, unknown);
        QFETCH(double, money);
        QFETCH(double, rate);
        QFETCH(double, days);
        QFETCH(qint64, result);
        QFETCH(QString, figures);
        QFETCH(bool, rounded);
        const Money m = Money::fromNumber(money);
        Worked<std::optional<Money>> found;
        if (unknown == u"interest") {
            const Worked<Money> interest = simpleInterest(m, rate, days);
            // simpleInterest() has a value for any input and returns a plain Money. It is wrapped
            // in an optional so that the three relations share the checks below.
            found = {interest.value, interest.working};
        } else if (unknown == u"capital") {
            found = capitalPlaced(m, rate, days);
        } else {
            found = capitalToPlace(m, rate, days);
        }
        QCOMPARE(rawOf(found.value), result);
        // The working ends with the result as the field shows it, or says why there is none.
        const kalmora::Step &step = found.working.steps.last();
        QCOMPARE(step.figures, figures);
        // Without a result the step's value is empty and the reason is in its note, which the last
        // comparison checks.
        QCOMPARE(step.value, found.value ? shown(*found.value) : QString());
        QCOMPARE(step.note.startsWith(kalmora::kRoundedToCentime), rounded);
        QCOMPARE(step.note.startsWith(kNoResult), !found.value);
    }

    void days_data()
    {
        QTest::addColumn<double>("capital");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("interest");
        QTest::addColumn<double>("days");   // -1: no value
        QTest::addColumn<QString>("shown");  // the days in the working, as the field shows them
        QTest::addColumn<QString>("note");
        QTest::newRow("10 000,00 at 5 % earning 125,00: 90 days") << 10000.0 << 5.0 << 125.0 << 90.0 << "90" << "";
        QTest::newRow("no interest: 0 days, which the working says") << 10000.0 << 5.0 << 0.0 << 0.0 << "0" << "";
        // 36 000 × 1 ÷ (10 000 × 5) = 0,72. The value returned keeps the fraction; only the text
        // is rounded to 1, with the note giving the exact figure.
        QTest::newRow("a part of a day stays, the working says its rounding")
            << 10000.0 << 5.0 << 1.0 << 0.72 << "1" << "arrondi au jour (0,72)";
        QTest::newRow("a grouped number of days") << 1000.0 << 1.0 << 36.0 << 1296.0 << "1 296" << "";
        QTest::newRow("no capital: no value") << 0.0 << 5.0 << 125.0 << -1.0 << "" << "sans résultat : capital × taux est nul";
        QTest::newRow("a rate of 0: no value")
            << 10000.0 << 0.0 << 125.0 << -1.0 << "" << "sans résultat : capital × taux est nul";
    }
    void days()
    {
        QFETCH(double, capital);
        QFETCH(double, rate);
        QFETCH(double, interest);
        QFETCH(double, days);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        const auto found = placementDays(Money::fromNumber(capital), rate, Money::fromNumber(interest));
        // No row expects a negative number of days, so -1 can mark the missing value.
        QCOMPARE(found.value.value_or(-1), days);
        const kalmora::Step &step = found.working.steps.last();
        QCOMPARE(step.what, QStringLiteral("Nombre de jours"));
        QCOMPARE(step.value, shown);
        QCOMPARE(step.note, note);
    }

    void breakdown_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("months");
        QTest::addColumn<double>("rest");
        QTest::addColumn<bool>("plural");
        QTest::addColumn<QString>("line");   // the working's last step, as the window's line reads
        // Years of 360 days and months of 30: 400 = 360 + 30 + 10. No part is left out of the
        // line, even when it is 0.
        QTest::newRow("400 days: 1 year 1 month 10 days")
            << 400.0 << 1.0 << 1.0 << 10.0 << true << "1 années 1 mois 10 jours";
        QTest::newRow("390 days") << 390.0 << 1.0 << 1.0 << 0.0 << true << "1 années 1 mois 0 jours";
        QTest::newRow("13 days") << 13.0 << 0.0 << 0.0 << 13.0 << false << "0 année 0 mois 13 jours";
        // The last day before a full year: 11 × 30 + 29 = 359. The next row crosses over to 1
        // year, where the plural form begins.
        QTest::newRow("359 days: année") << 359.0 << 0.0 << 11.0 << 29.0 << false << "0 année 11 mois 29 jours";
        QTest::newRow("360 days: années after 1") << 360.0 << 1.0 << 0.0 << 0.0 << true << "1 années 0 mois 0 jours";
        QTest::newRow("1 234 days") << 1234.0 << 3.0 << 5.0 << 4.0 << true << "3 années 5 mois 4 jours";
    }
    void breakdown()
    {
        QFETCH(double, days);
        QFETCH(double, years);
        QFETCH(double, months);
        QFETCH(double, rest);
        QFETCH(bool, plural);
        QFETCH(QString, line);
        const DaysBreakdown b = breakDownDays(days);
        QCOMPARE(b.years, years);
        QCOMPARE(b.months, months);
        QCOMPARE(b.days, rest);
        QCOMPARE(b.plural, plural);
        QCOMPARE(b.working.steps.last().value, line);
    }

    void averageRate_data()
    {
        QTest::addColumn<std::vector<Placement>>("placements");
        QTest::addColumn<double>("rate");   // -1: no value
        QTest::addColumn<QString>("sumFigures");   // N's terms: the placements that count
        QTest::addColumn<QString>("shown");        // the rate in the working, as the field shows it
        const Money c10k = Money::fromNumber(10000), c20k = Money::fromNumber(20000);
        // The interests are 125 and 800, together 925. The capitals weighted by days make (900 000
        // + 3 600 000) ÷ 36 000 = 125, and 925 ÷ 125 = 7,4. The three empty placements add no
        // term.
        QTest::newRow("10 000,00 at 5 % for 90 days and 20 000,00 at 8 % for 180 days: 7,40 %")
            << std::vector<Placement>{{c10k, 5, 90}, {c20k, 8, 180}, {}, {}, {}} << 7.4
            << "10 000,00 F × 5 × 90 ÷ 36 000 + 20 000,00 F × 8 × 180 ÷ 36 000" << "7,40 %";
        // With 0 days the second placement has no weight, so its 8 % does not pull the average:
        // 125 ÷ 25 = 5.
        QTest::newRow("a placement without its days counts nothing")
            << std::vector<Placement>{{c10k, 5, 90}, {c20k, 8, 0}, {}, {}, {}} << 5.0
            << "10 000,00 F × 5 × 90 ÷ 36 000" << "5,00 %";
        QTest::newRow("no placement with capital and days: no value")
            << std::vector<Placement>{{c10k, 5, 0}, {}, {}, {}, {}} << -1.0 << "0" << "";
    }
    void averageRate()
    {
        QFETCH(std::vector<Placement>, placements);
        QFETCH(double, rate);
        QFETCH(QString, sumFigures);
        QFETCH(QString, shown);
        // The full name is needed because this slot, also called averageRate, hides the function
        // inside the class.
        const auto found = kalmora::finance::averageRate(placements);
        if (rate < 0)
            QVERIFY(!found.value);
        else
            QCOMPARE(std::round(*found.value * 1e10) / 1e10, rate);
        const QList<kalmora::Step> &steps = found.working.steps;
        QCOMPARE(steps.first().figures, sumFigures);
        QCOMPARE(steps.last().value, shown);
        QCOMPARE(steps.last().note.startsWith(kNoResult), !found.value);
    }

    // The total lists the interests that add something.
    void total_data()
    {
        QTest::addColumn<std::vector<double>>("interests");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("shown");
        QTest::newRow("125,00 and 800,00") << std::vector<double>{125, 800, 0, 0, 0} << "125,00 F + 800,00 F"
                                           << "925,00 F";
        // With one interest there is no sum to write, so the figures stay empty and only the value
        // is given.
        QTest::newRow("a single interest is its own total") << std::vector<double>{0, 0, 12.5, 0, 0} << ""
                                                            << "12,50 F";
        QTest::newRow("nothing computed yet") << std::vector<double>{0, 0, 0, 0, 0} << "" << "0,00 F";
    }
    void total()
    {
        QFETCH(std::vector<double>, interests);
        QFETCH(QString, figures);
        QFETCH(QString, shown);
        std::vector<Money> amounts;
        for (double interest : interests)
            amounts.push_back(Money::fromNumber(interest));
        const Worked<Money> found = totalInterest(amounts);
        QCOMPARE(found.working.steps.last().figures, figures);
        QCOMPARE(found.working.steps.last().value, shown);
        // The leading :: reaches the helper function, which the fetched variable shown hides here.
        // This checks the returned amount as well as the text of its step.
        QCOMPARE(::shown(found.value), shown);
    }
};

// These tests also run without an application object.
QTEST_APPLESS_MAIN(TstSimpleInterest)
#include "tst_simpleinterest.moc"
