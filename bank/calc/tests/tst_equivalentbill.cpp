// The nominal value of a new bill with the same present value as the
// current one at another due date.
#include "bank/calc/equivalentbill.h"
#include "common/core/format.h"

#include <QTest>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

// Lets the realRate column carry either a rate or none, which a plain double could not tell apart
// from 0.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {
// Gives the rows the exact type of their column: a bare 14.412 would be streamed as a double and
// would not match the optional.
std::optional<double> rate(double percent) { return percent; }
} // namespace

// The checks cover the final value, the intermediate figures of one worked example and the
// overflow. A missing result is as much a part of the contract as a number, with several rows that
// must give none.
class TstEquivalentBill : public QObject {
    Q_OBJECT
private slots:
    void newNominalValue_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("days");
        QTest::addColumn<std::optional<double>>("realRate");
        QTest::addColumn<double>("newDays");
        QTest::addColumn<qint64>("value");   // ten-thousandths, -1 for no value
        // The present value is 10 000 − 360,30 = 9 639,70 F and the new factor 36 000 ÷ 120 = 300,
        // so the new bill is 9 639,70 × 300 ÷ (300 − 14,412) = 10 126,1608 F.
        QTest::newRow("10 000,00 F at 90 days and 14,412 %, new bill at 120 days")
            << 10000.0 << 90.0 << rate(14.412) << 120.0 << qint64(101261608);
        // A nearer due date gives a smaller bill: the factor is 36 000 ÷ 45 = 800, and 9 639,70 ×
        // 800 ÷ 785,588 = 9 816,5451 F.
        QTest::newRow("the same bill, new bill at 45 days") << 10000.0 << 90.0 << rate(14.412) << 45.0
                                                            << qint64(98165451);
        // A check of the formula against itself: with a factor of 400, 9 639,70 × 400 ÷ 385,588
        // returns to 10 000 F.
        QTest::newRow("the same days give the nominal value back")
            << 10000.0 << 90.0 << rate(14.412) << 90.0 << qint64(100000000);
        // A nominal value of 0 at a rate of 0 is computed normally and gives 0 F, not an absent
        // value.
        QTest::newRow("nothing computed before") << 0.0 << 0.0 << rate(0) << 60.0 << qint64(0);
        QTest::newRow("no new days: no value") << 10000.0 << 90.0 << rate(14.412) << 0.0 << qint64(-1);
        // 36 000 ÷ 3 000 = 12, the same as the rate, so the divisor 12 − 12 is zero.
        QTest::newRow("new rate factor equal to the rate: no value") << 10000.0 << 90.0 << rate(12) << 3000.0
                                                                     << qint64(-1);
        // The new days are valid here, so the absent rate is what prevents a result.
        QTest::newRow("a bill without a real rate: no value") << 10000.0 << 0.0 << std::optional<double>() << 60.0
                                                              << qint64(-1);
    }
    void newNominalValue()
    {
        QFETCH(double, nominal);
        QFETCH(double, days);
        QFETCH(std::optional<double>, realRate);
        QFETCH(double, newDays);
        QFETCH(qint64, value);
        const EquivalentBill result = equivalentBill(Money::fromNumber(nominal), days, realRate, newDays);
        // As no row expects a negative value, -1 can stand for an empty optional.
        QCOMPARE(result.newNominalValue ? result.newNominalValue->raw() : -1, value);
        // The last line shows the field, or says why it stays empty.
        const kalmora::Step &last = result.working.steps.last();
        QCOMPARE(last.what, QStringLiteral("Valeur nominale du nouvel effet"));
        QCOMPARE(last.value, result.newNominalValue ? kalmora::formatMoney(*result.newNominalValue) : QString());
        // When there is a value this passes without looking at the note; the note is tested for
        // the empty case.
        QVERIFY(result.newNominalValue || last.note.startsWith(QStringLiteral("pas de valeur")));
    }

    void presentValueOfTheCurrentBill()
    {
        const EquivalentBill result = equivalentBill(Money::fromNumber(10000), 90, 14.412, 120);
        // These three figures are plain doubles, which QCOMPARE compares with a small relative
        // tolerance, so 360.3 need not match to the last bit.
        QCOMPARE(result.realDiscount, 360.3);
        QCOMPARE(result.realPresentValue, 9639.7);
        QCOMPARE(result.newRateFactor, 300.0);
        const QString text = result.working.text();
        for (const char *line : {"Escompte réel de l'effet actuel = Nominal × taux réel × jours ÷ 36 000 = "
                                 "10 000,00 F × 14,412 × 90 ÷ 36 000 = 360,30 F.",
                                 "Valeur actuelle de l'effet actuel = Nominal − escompte réel = 10 000,00 F − "
                                 "360,30 F = 9 639,70 F.",
                                 "Facteur de la nouvelle échéance = 36 000 ÷ jours de la nouvelle échéance = "
                                 "36 000 ÷ 120 = 300.",
                                 "= 9 639,70 F × 300 ÷ (300 − 14,412) = 10 126,16 F, arrondi au centime (10 126,1608 F gardés)."})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
    }

    void newValueBeyondMoneyOverflows()
    {
        // A factor of 12,00004 against a rate of 12 %.
        QVERIFY_THROWS_EXCEPTION(Overflow, equivalentBill(Money::fromNumber(99999999999.99), 0, 12, 2999.99));
    }
};

QTEST_APPLESS_MAIN(TstEquivalentBill)
#include "tst_equivalentbill.moc"
