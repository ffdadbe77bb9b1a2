// Compound interest solved six ways, from the worked examples and the inputs
// that leave a formula without a value, each with the working that explains
// the figure shown.
#include "finance/calc/compound.h"

#include <QTest>

using kalmora::Money;
using namespace kalmora::finance;

namespace {
// Stands for "no value" so that an optional amount fits in a qint64 column. As a raw value it
// would mean minus one ten-thousandth, so a row must not expect that amount as a real result.
constexpr qint64 kNoValue = -1;
qint64 rawOf(const std::optional<Money> &m) { return m ? m->raw() : kNoValue; }
Money francs(double f) { return Money::fromNumber(f); }
// Two decimals, where raw() keeps four: 16 288,9463 reads "16 288,95 F". The raw figure checks the
// precision and this text checks what the working displays.
QString shown(Money m) { return kalmora::formatMoney(m, QStringLiteral("#,##0.00 F")); }
const QString kNoResult = QStringLiteral("sans résultat");

// The first step with that name, or null. The pointer leads into `working`, so that object must
// outlive it and its steps must stay unchanged meanwhile.
const kalmora::Step *stepNamed(const kalmora::Working &working, const QString &what)
{
    for (const kalmora::Step &step : working.steps)
        if (step.what == what)
            return &step;
    return nullptr;
}
}

class TstCompound : public QObject {
    Q_OBJECT
private slots:
    // One table serves four functions. For "growth" the years column holds the number of periods
    // and the rate is not used; an empty interest means that the option has no interest step to
    // check.
    void moneyResults_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("capital");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("years");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<QString>("figures");    // the result's step, with the figures put in
        QTest::addColumn<QString>("interest");   // the interest part's step value, if any
        // 1,05 to the power 10 is 1,6288946..., which gives 16 288,9463. The figures show the
        // factor rounded to 1,628895, and multiplying by that would give 16 288,95 exactly, so the
        // raw result proves that the unrounded factor was used.
        QTest::newRow("10 000,00 at 5 % for 10 years grows to 16 288,9463")
            << "acquired" << 10000.0 << 5.0 << 10.0 << qint64(162889463) << "10 000,00 F × 1,628895" << "6 288,95 F";
        QTest::newRow("no years: the capital itself")
            << "acquired" << 10000.0 << 5.0 << 0.0 << qint64(100000000) << "10 000,00 F × 1" << "0,00 F";
        // The inverse of the first row, fed with its displayed amount. The 0,0037 gained by
        // rounding to 16 288,95 comes back as 0,0023 once divided by 1,6288946.
        QTest::newRow("16 288,95 in 10 years at 5 % needs 10 000,0023")
            << "initial" << 16288.95 << 5.0 << 10.0 << qint64(100000023) << "16 288,95 F ÷ 1,628895" << "6 288,95 F";
        // 21000 is 1 000 × 1,05 ÷ 0,05, and 0,628895 is the growth factor less 1. The 1,05 means
        // that a payment earns interest from the start of its year.
        QTest::newRow("1 000,00 a year at 5 % for 10 years: 13 206,7872")
            << "annuity" << 1000.0 << 5.0 << 10.0 << qint64(132067872) << "0,628895 × 21000" << "";
        // The formula divides by the rate, so a rate of 0 leaves no quotient.
        QTest::newRow("payments at a rate of 0: no value")
            << "annuity" << 1000.0 << 0.0 << 10.0 << kNoValue << "" << "";
        // The factor is (1 + 1/n) to the power n: 2 for one period, 1,5 squared = 2,25 for two,
        // 2,613035 for twelve. With 0 periods, 1/n does not exist.
        QTest::newRow("growth of 1 000,00 over 1 period")
            << "growth" << 1000.0 << 0.0 << 1.0 << qint64(20000000) << "2 × 1 000,00 F" << "";
        QTest::newRow("growth over 2 periods")
            << "growth" << 1000.0 << 0.0 << 2.0 << qint64(22500000) << "2,25 × 1 000,00 F" << "";
        QTest::newRow("growth over 12 periods")
            << "growth" << 1000.0 << 0.0 << 12.0 << qint64(26130353) << "2,613035 × 1 000,00 F" << "";
        QTest::newRow("growth over 0 periods: no value") << "growth" << 1000.0 << 0.0 << 0.0 << kNoValue << "" << "";
    }
    void moneyResults()
    {
        QFETCH(QString, option);
        QFETCH(double, capital);
        QFETCH(double, rate);
        QFETCH(double, years);
        QFETCH(qint64, result);
        QFETCH(QString, figures);
        QFETCH(QString, interest);
        Worked<std::optional<Money>> found;
        // The preset name suits both "annuity" and "growth"; the other two options replace it. An
        // empty interestStep skips the interest checks at the end.
        QString resultStep = QStringLiteral("Capital acquis"), interestStep;
        if (option == u"acquired" || option == u"initial") {
            const bool acquired = option == u"acquired";
            const CompoundCapital value = acquired ? acquiredValue(francs(capital), rate, years)
                                                   : initialCapitalFor(francs(capital), rate, years);
            // Brought into the same shape as the other results, so that the checks below serve all
            // four options. The interest has no place in it and is compared here, before `value`
            // goes out of scope.
            found = {value.capital, value.working};
            resultStep = acquired ? QStringLiteral("Valeur acquise") : QStringLiteral("Capital initial");
            interestStep = acquired ? QStringLiteral("Intérêt capitalisé") : QStringLiteral("Intérêt futur");
            QCOMPARE(shown(value.interest), interest);
        } else if (option == u"annuity") {
            found = annuityCapital(francs(capital), rate, years);
        } else {
            found = growthCapital(francs(capital), years);
        }
        QCOMPARE(rawOf(found.value), result);

        const kalmora::Step *step = stepNamed(found.working, resultStep);
        // A failed QVERIFY leaves the function, so the lines below can use the pointer without
        // another null check.
        QVERIFY(step);
        QCOMPARE(step->figures, figures);
        QCOMPARE(step->value, found.value ? shown(*found.value) : QString());
        // The note must open with "sans résultat" exactly when there is no value: a missing
        // explanation fails, and so does one beside a real result.
        QCOMPARE(step->note.startsWith(kNoResult), !found.value);
        if (!interestStep.isEmpty()) {
            QVERIFY(stepNamed(found.working, interestStep));
            QCOMPARE(stepNamed(found.working, interestStep)->value, interest);
        }
    }

    // The duration is ln(final ÷ initial) ÷ ln(1 + rate): ln 2 ÷ ln 1,05 = 14,206699. Swapping the
    // capitals only changes the sign, so negative durations are valid results and NaN has to mark
    // the missing ones.
    void duration_data()
    {
        QTest::addColumn<double>("final");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("years");   // NaN: no value
        QTest::addColumn<QString>("shown");  // the working's last value, as the field shows it
        QTest::addColumn<QString>("note");
        QTest::newRow("10 000,00 to 20 000,00 at 5 %: 14,2067 years")
            << 20000.0 << 10000.0 << 5.0 << 14.2067 << "14 années" << "arrondi à l'année (14,206699)";
        QTest::newRow("a final capital below the initial one: negative")
            << 5000.0 << 10000.0 << 5.0 << -14.2067 << "-14 années" << "arrondi à l'année (-14,206699)";
        QTest::newRow("under half a year: 0 années")
            << 10100.0 << 10000.0 << 5.0 << 0.2039 << "0 années" << "arrondi à l'année (0,203941)";
        QTest::newRow("a rate of 0: no value")
            << 20000.0 << 10000.0 << 0.0 << qQNaN() << "" << "sans résultat : le taux est nul, ln 1 = 0";
        QTest::newRow("no initial capital: no value")
            << 20000.0 << 0.0 << 5.0 << qQNaN() << "" << "sans résultat : le capital initial est nul";
        QTest::newRow("no final capital: no value")
            << 0.0 << 10000.0 << 5.0 << qQNaN() << "" << "sans résultat : le logarithme de 0 n'existe pas";
    }
    void duration()
    {
        QFETCH(double, final);
        QFETCH(double, initial);
        QFETCH(double, rate);
        QFETCH(double, years);
        // This local hides the shown() helper for the rest of the function.
        QFETCH(QString, shown);
        QFETCH(QString, note);
        const auto found = placementDuration(francs(final), francs(initial), rate);
        if (qIsNaN(years))
            QVERIFY(!found.value);
        else
            QCOMPARE(std::round(*found.value * 10000) / 10000, years);
        // The result, or the reason for having none, must be the last step, and the list must not
        // be empty, since last() needs an element.
        QCOMPARE(found.working.steps.last().value, shown);
        QCOMPARE(found.working.steps.last().note, note);
    }

    // The rate is (final ÷ initial) to the power 1/years, less 1: 2 to the power 0,1 gives
    // 7,177346 %. The rounding note is expected only where the display drops decimals, so 15 % and
    // -100 % have an empty one.
    void rate_data()
    {
        QTest::addColumn<double>("final");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("rate");   // NaN: no value
        QTest::addColumn<QString>("shown");  // the working's last value, as the field shows it
        QTest::addColumn<QString>("note");
        QTest::newRow("10 000,00 to 20 000,00 in 10 years: 7,1773 %")
            << 20000.0 << 10000.0 << 10.0 << 7.1773 << "7 %" << "arrondi à l'unité (7,177346 %)";
        QTest::newRow("in 1 year: the plain growth") << 11500.0 << 10000.0 << 1.0 << 15.0 << "15 %" << "";
        // A final capital of 0 is a total loss and has a rate, unlike in the duration table, where
        // the logarithm of 0 leaves no value.
        QTest::newRow("no final capital: -100 %") << 0.0 << 10000.0 << 5.0 << -100.0 << "-100 %" << "";
        QTest::newRow("no initial capital: no value")
            << 20000.0 << 0.0 << 10.0 << qQNaN() << "" << "sans résultat : le capital initial est nul";
        QTest::newRow("0 years: no value")
            << 20000.0 << 10000.0 << 0.0 << qQNaN() << "" << "sans résultat : le nombre d'années est nul";
    }
    void rate()
    {
        QFETCH(double, final);
        QFETCH(double, initial);
        QFETCH(double, years);
        QFETCH(double, rate);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        const auto found = placementRate(francs(final), francs(initial), years);
        if (qIsNaN(rate))
            QVERIFY(!found.value);
        else
            QCOMPARE(std::round(*found.value * 10000) / 10000, rate);
        QCOMPARE(found.working.steps.last().value, shown);
        QCOMPARE(found.working.steps.last().note, note);
    }

    // 1,9999 to the power 99 is about 6,3 × 10^29, far past what a 64-bit count of ten-thousandths
    // can hold. The functions must throw Overflow rather than return a wrapped amount or an empty
    // result.
    void beyondMoneyOverflows()
    {
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow, acquiredValue(francs(9999999999.99), 99.99, 99));
        QVERIFY_THROWS_EXCEPTION(kalmora::Overflow, annuityCapital(francs(9999999999.99), 99.99, 99));
    }
};

QTEST_APPLESS_MAIN(TstCompound)
#include "tst_compound.moc"
