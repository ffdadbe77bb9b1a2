// Bills valued at a common due date: interest for bills 1 and 2, discount
// for bills 3 to 5.
#include "bank/calc/commondate.h"
#include "common/core/format.h"

#include <QTest>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

// Qt Test calls the private slots itself and runs billAtCommonDate once for each row of the slot
// of the same name ending in _data. The tests compare both the stored values and the French text
// of the working, so a change of wording in the calculation fails here just as a change of
// arithmetic does.
class TstCommonDate : public QObject {
    Q_OBJECT
private slots:
    void billAtCommonDate_data()
    {
        // Names and types declared here must match the QFETCH calls and the values streamed into
        // the rows exactly, as Qt Test converts nothing. That is why whole amounts are written
        // 1000.0 and expected values are wrapped in qint64.
        QTest::addColumn<int>("bill");   // 1 to 5
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("value");   // ten-thousandths
        QTest::addColumn<qint64>("difference");
        // 12 × (30 × 1 000) ÷ 36 000 = 10 F of interest, so the value is 1 010 F, stored as
        // 10100000.
        QTest::newRow("bill 1: 1 000,00 F, 30 days at 12 %") << 1 << 1000.0 << 30.0 << 12.0 << qint64(10100000)
                                                             << qint64(100000);
        QTest::newRow("bill 2: 2 000,00 F, 15 days at 12 %") << 2 << 2000.0 << 15.0 << 12.0 << qint64(20100000)
                                                             << qint64(100000);
        QTest::newRow("bill 3: 1 500,00 F, 20 days at 12 %") << 3 << 1500.0 << 20.0 << 12.0 << qint64(14900000)
                                                             << qint64(-100000);
        // A discount lowers the value: 12 × (45 × 500) ÷ 36 000 = 7,50 F, hence 492,50 F and a
        // negative difference.
        QTest::newRow("bill 4: 500,00 F, 45 days at 12 %") << 4 << 500.0 << 45.0 << 12.0 << qint64(4925000)
                                                           << qint64(-75000);
        QTest::newRow("bill 5 left empty") << 5 << 0.0 << 0.0 << 12.0 << qint64(0) << qint64(0);
        // 9,35 × (47 × 1 234,56) ÷ 36 000 = 15,070205…, kept as 15,0702. Bill 5 below has the same
        // figures, so the same amount is added here and taken away there.
        QTest::newRow("bill 1: 1 234,56 F, 47 days at 9,35 %") << 1 << 1234.56 << 47.0 << 9.35 << qint64(12496302)
                                                               << qint64(150702);
        QTest::newRow("bill 5: 1 234,56 F, 47 days at 9,35 %") << 5 << 1234.56 << 47.0 << 9.35 << qint64(12194898)
                                                               << qint64(-150702);
        QTest::newRow("bill 2 without rate") << 2 << 2000.0 << 15.0 << 0.0 << qint64(20000000) << qint64(0);
    }
    void billAtCommonDate()
    {
        QFETCH(int, bill);
        QFETCH(double, amount);
        QFETCH(double, days);
        QFETCH(double, rate);
        QFETCH(qint64, value);
        QFETCH(qint64, difference);
        // The empty braces zero the whole array, so the bill under test is the one with an amount;
        // its number, from 1, becomes an index from 0.
        std::array<Bill, kBillCount> bills{};
        bills[bill - 1] = {Money::fromNumber(amount), days};
        const auto results = billsAtCommonDate(bills, rate);
        QCOMPARE(results[bill - 1].value.raw(), value);
        QCOMPARE(results[bill - 1].difference.raw(), difference);
        // The bill's two lines show its two fields.
        const QList<kalmora::Step> &steps = results[bill - 1].working.steps;
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps[0].value, kalmora::formatMoney(results[bill - 1].value));
        QCOMPARE(steps[1].value, kalmora::formatMoney(results[bill - 1].difference));
        // Bills numbered up to kBillsDueBefore are worded as interest, the later ones as a
        // discount.
        QVERIFY(steps[1].what.startsWith(bill <= kBillsDueBefore ? QStringLiteral("Intérêt de l'effet %1").arg(bill)
                                                                 : QStringLiteral("Escompte de l'effet %1").arg(bill)));
    }

    // The worked example: four bills at 12 %, bill 5 empty.
    void settlementWorking()
    {
        const std::array<Bill, kBillCount> bills{{{Money::fromNumber(1000), 30}, {Money::fromNumber(2000), 15},
                                                  {Money::fromNumber(1500), 20}, {Money::fromNumber(500), 45}, {}}};
        const auto valued = billsAtCommonDate(bills, 12);
        std::array<Money, kBillCount> values, differences;
        std::array<kalmora::Working, kBillCount> workings;
        // The sums take arrays of amounts, so the results are split into parallel arrays that keep
        // the order of the bills.
        for (int k = 0; k < kBillCount; ++k) {
            values[k] = valued[k].value;
            differences[k] = valued[k].difference;
            workings[k] = valued[k].working;
        }
        // Differences carry their sign: 10 + 10 − 10 − 7,50 + 0 = 2,50 F, stored as 25000.
        const BillsSum total = discountTotal(differences);
        const BillsSum settlement = settlementAmount(values);
        QCOMPARE(total.value.raw(), 25000);
        QCOMPARE(settlement.value.raw(), 50025000);
        // The full name is needed: inside the class, settlementWorking alone would find this slot
        // and not the function of the namespace.
        const QString text = kalmora::bank::settlementWorking(12, workings, total.working, settlement.working).text();
        qsizetype from = 0;
        // Each search starts where the previous line was found, so the lines must appear in this
        // order as well as be present.
        for (const char *line :
             {"Taux réel d'escompte = 12,00 %.",
              "Valeur de l'effet 1 à l'échéance commune = Montant + taux × (jours × montant) ÷ 36 000 = "
              "1 000,00 F + 12 × (30 × 1 000,00 F) ÷ 36 000 = 1 010,00 F.",
              "Intérêt de l'effet 1 = Valeur − montant = 1 010,00 F − 1 000,00 F = 10,00 F.",
              "Valeur de l'effet 4 à l'échéance commune = Montant − taux × (jours × montant) ÷ 36 000 = "
              "500,00 F − 12 × (45 × 500,00 F) ÷ 36 000 = 492,50 F",
              "Escompte de l'effet 4 = Valeur − montant = 492,50 F − 500,00 F = -7,50 F.",
              "= 10,00 F + 10,00 F − 10,00 F − 7,50 F + 0,00 F = 2,50 F.",
              "= 1 010,00 F + 2 010,00 F + 1 490,00 F + 492,50 F + 0,00 F = 5 002,50 F."}) {
            const qsizetype at = text.indexOf(QString::fromUtf8(line), from);
            QVERIFY2(at >= 0, qPrintable(QString::fromUtf8(line) + u'\n' + text));
            from = at;
        }
        // Two amounts are given for five places; the other three are zero and still appear in the
        // sum.
        QCOMPARE(billTotal({Money::fromNumber(1000), Money::fromNumber(2000)}).working.text(),
                 QStringLiteral("Total des effets\nTotal des effets = Somme des montants des effets 1 à 5 = "
                                "1 000,00 F + 2 000,00 F + 0,00 F + 0,00 F + 0,00 F = 3 000,00 F."));
    }

    void valueBeyondMoneyOverflows()
    {
        // The interest would be about 2,8 × 10^18 F, while a 64-bit count of ten-thousandths ends
        // near 9,2 × 10^14 F.
        QVERIFY_THROWS_EXCEPTION(Overflow, billDueBefore({Money::fromNumber(999999999.99), 1e12}, 99.99, 1));
    }
};

// Supplies the main function without creating an application object, enough for tests that open no
// window. The moc file is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstCommonDate)
#include "tst_commondate.moc"
