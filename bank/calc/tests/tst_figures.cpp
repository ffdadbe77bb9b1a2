// How the bank's workings write their figures.
#include "bank/calc/figures.h"

#include <QTest>

using namespace kalmora::bank;

// The other workings are built from these texts, so a change of spacing, comma or rounding here
// would also show in their tests.
class TstFigures : public QObject {
    Q_OBJECT
private slots:
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole: no decimal comma left alone") << 300.0 << "300";
        QTest::newRow("grouped by thousands") << 36000.0 << "36 000";
        QTest::newRow("the decimals it has") << 14.412 << "14,412";
        // 36 000 ÷ 7 = 5 142,857142857…, so the sixth decimal is rounded up from 2 to 3.
        QTest::newRow("six decimals at most") << 36000.0 / 7 << "5 142,857143";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -25.5 << "-25,5";
    }
    void numberText()
    {
        QFETCH(double, value);
        QTEST(kalmora::bank::numberText(value), "text");
    }

    void francsAndOperands()
    {
        // The second decimal is filled with a zero, where numberText would stop at 360,3.
        QCOMPARE(francsText(360.3), QStringLiteral("360,30 F"));
        QCOMPARE(francsText(1234.5678912), QStringLiteral("1 234,567891 F"));
        QCOMPARE(rateText(12), QStringLiteral("12,00 %"));
        // operand receives text that is already formatted, and the parentheses depend on its minus
        // sign.
        QCOMPARE(operand(QStringLiteral("-25,00 F")), QStringLiteral("(-25,00 F)"));
        QCOMPARE(operand(QStringLiteral("25,00 F")), QStringLiteral("25,00 F"));
    }
};

QTEST_APPLESS_MAIN(TstFigures)
#include "tst_figures.moc"
