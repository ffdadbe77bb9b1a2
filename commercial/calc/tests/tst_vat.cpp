/*
 * Checks that an amount including tax splits into the expected net and tax, compared exactly in
 * ten-thousandths. The rows cover both rates, zero, a very large amount and one small enough for
 * rounding to dominate.
 */
#include "commercial/calc/vat.h"

#include <QTest>

using kalmora::Money;
using namespace kalmora::commercial;

class TstVat : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<qint64>("inclTax");   // ten-thousandths
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("exclTax");
        QTest::addColumn<qint64>("vat");
        // 1 000 × 100 ÷ 120.6 is about 829.18739, stored as 829.1874.
        QTest::newRow("1 000,00 F at 20,60 %") << qint64(10000000) << kStandardVatRate << qint64(8291874) << qint64(1708126);
        QTest::newRow("1 000,00 F at 5,50 %") << qint64(10000000) << kReducedVatRate << qint64(9478673) << qint64(521327);
        QTest::newRow("largest amount of the field at 20,60 %")
            << qint64(99999999999999900) << kStandardVatRate << qint64(82918739635157500) << qint64(17081260364842400);
        QTest::newRow("nothing typed") << qint64(0) << kStandardVatRate << qint64(0) << qint64(0);
        // 0.01 ÷ 1.055 is about 0.009479, stored as 95; the tax of about 0.000521 is stored as 5.
        QTest::newRow("one centime at 5,50 %") << qint64(100) << kReducedVatRate << qint64(95) << qint64(5);
    }
    void split()
    {
        QFETCH(qint64, inclTax);
        QFETCH(double, rate);
        QFETCH(qint64, exclTax);
        QFETCH(qint64, vat);
        const VatSplit result = splitInclusiveAmount(Money::fromRaw(inclTax), rate);
        QCOMPARE(result.exclTax.raw(), exclTax);
        QCOMPARE(result.vat.raw(), vat);
    }
};

QTEST_APPLESS_MAIN(TstVat)
#include "tst_vat.moc"
