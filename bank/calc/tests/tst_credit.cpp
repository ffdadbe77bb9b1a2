// The value of one draft of a credit repaid by equal monthly drafts.
#include "bank/calc/credit.h"
#include "common/core/format.h"

#include <QTest>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::bank;

// Covers the figures of a draft, the text that explains them and the overflow. The intermediate
// month sum and denominator are compared too, so a failing row shows which stage of the formula
// moved.
class TstCredit : public QObject {
    Q_OBJECT
private slots:
    void draftValue_data()
    {
        QTest::addColumn<double>("credit");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("drafts");
        QTest::addColumn<double>("firstMonth");
        QTest::addColumn<double>("monthSum");
        QTest::addColumn<double>("denominator");
        QTest::addColumn<qint64>("value");   // ten-thousandths, -1 for no value
        // The rate factor is 1 200 ÷ 12 = 100, the months add up to 1 + 2 + 3 = 6 and the
        // denominator is 100 × 3 − 6 = 294; 100 × 10 000 ÷ 294 = 3 401,3605 F.
        QTest::newRow("10 000,00 F at 12 %, 3 drafts from the first month")
            << 10000.0 << 12.0 << 3.0 << 1.0 << 6.0 << 294.0 << qint64(34013605);
        QTest::newRow("10 000,00 F at 12 %, 1 draft in 2 months")
            << 10000.0 << 12.0 << 1.0 << 2.0 << 2.0 << 98.0 << qint64(102040816);
        // The fraction counts in one place and not in the other: the months are those of two
        // drafts, 1 + 2 = 3, but the denominator is 100 × 2,5 − 3 = 247.
        QTest::newRow("2,5 drafts count the months of two")
            << 10000.0 << 12.0 << 2.5 << 1.0 << 3.0 << 247.0 << qint64(40485830);
        QTest::newRow("no drafts: no value") << 10000.0 << 12.0 << 0.0 << 1.0 << 0.0 << 0.0 << qint64(-1);
        // One draft due in 100 months gives 100 × 1 − 100 = 0, and a zero denominator must yield
        // no value instead of a division.
        QTest::newRow("first draft after 100 months at 12 %: no value")
            << 10000.0 << 12.0 << 1.0 << 100.0 << 100.0 << 0.0 << qint64(-1);
        // A rate of 0 has no factor, since 1 200 cannot be divided by it; the months are still
        // added up and the denominator is reported as 0.
        QTest::newRow("rate 0: no value") << 10000.0 << 0.0 << 3.0 << 1.0 << 6.0 << 0.0 << qint64(-1);
        QTest::newRow("no credit") << 0.0 << 12.0 << 3.0 << 1.0 << 6.0 << 294.0 << qint64(0);
        // The month sum passes the range of a double and becomes infinite, which drags the
        // denominator to minus infinity. Adding the months one by one would not end for such a
        // count.
        QTest::newRow("a count beyond any number: no value, at once")
            << 10000.0 << 12.0 << 1e300 << 1.0 << qInf() << -qInf() << qint64(-1);
    }
    void draftValue()
    {
        QFETCH(double, credit);
        QFETCH(double, rate);
        QFETCH(double, drafts);
        QFETCH(double, firstMonth);
        QFETCH(double, monthSum);
        QFETCH(double, denominator);
        QFETCH(qint64, value);
        const DraftValue result = kalmora::bank::draftValue(Money::fromNumber(credit), rate, drafts, firstMonth);
        QCOMPARE(result.monthSum, monthSum);
        QCOMPARE(result.draftDenominator, denominator);
        // The -1 stands for an empty optional, so a row cannot expect a real value of -0,0001 F.
        QCOMPARE(result.value ? result.value->raw() : -1, value);
        // The last line shows the field, or says why it stays empty.
        const kalmora::Step &last = result.working.steps.last();
        QCOMPARE(last.what, QStringLiteral("Valeur d'une traite"));
        QCOMPARE(last.value, result.value ? kalmora::formatMoney(*result.value) : QString());
        // With a value, the note must be the one centimeNote gives for it; without one, it must
        // open with the reason.
        QVERIFY(result.value ? last.note == kalmora::centimeNote(*result.value) : last.note.startsWith(QStringLiteral("pas de valeur")));
    }

    void workingText_data()
    {
        QTest::addColumn<double>("drafts");
        QTest::addColumn<double>("firstMonth");
        QTest::addColumn<QString>("lines");
        QTest::newRow("3 drafts from the first month")
            << 3.0 << 1.0
            << "Facteur du taux = 1 200 ÷ taux = 1 200 ÷ 12 = 100.\n"
               "Somme des mois à courir = Mois à courir de chaque traite, ajoutés = 1 + 2 + 3 = 6.\n"
               "Dénominateur = Facteur × nombre de traites − somme des mois = 100 × 3 − 6 = 294.\n"
               "Valeur d'une traite = Facteur × crédit ÷ dénominateur = 100 × 10 000,00 F ÷ 294 = 3 401,36 F, "
               "arrondi au centime (3 401,3605 F gardés).";
        // The months run from 2 to 2 + 36 − 1 = 37, and 36 × (2 + 37) ÷ 2 = 702.
        QTest::newRow("36 drafts from the second month: the months shortened")
            << 36.0 << 2.0 << "= 2 + 3 + … + 37 = 702.";
        QTest::newRow("2,5 drafts count the months of two") << 2.5 << 1.0 << "= 1 + 2 = 3.";
    }
    void workingText()
    {
        QFETCH(double, drafts);
        QFETCH(double, firstMonth);
        QFETCH(QString, lines);
        const QString text = kalmora::bank::draftValue(Money::fromNumber(10000), 12, drafts, firstMonth).working.text();
        // A row may hold several lines joined by line breaks, which then have to follow one
        // another in the working.
        QVERIFY2(text.contains(lines), qPrintable(text));
    }

    void draftBeyondMoneyOverflows()
    {
        // 1 200 ÷ 99,99 is barely above 12, so the denominator is about 0,0012 and the draft about
        // 10 000 times the credit: 10^15 F, more than Money holds.
        QVERIFY_THROWS_EXCEPTION(Overflow,
                                 kalmora::bank::draftValue(Money::fromNumber(99999999999.99), 99.99, 1, 12));
    }
};

QTEST_APPLESS_MAIN(TstCredit)
#include "tst_credit.moc"
