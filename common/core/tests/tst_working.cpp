/*
 * Checks the text that a Working produces from a title and the steps recorded in it. Each row
 * builds one with given() and add(), in the order the lines should appear, and the test compares
 * text() with the complete expected string, so line breaks, equals signs and final points count
 * too.
 */
#include "common/core/working.h"

#include <QTest>

using namespace kalmora;

class TestWorking : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestWorking::text_data()
{
    QTest::addColumn<Working>("working");
    QTest::addColumn<QString>("expected");

    Working vat{QStringLiteral("TVA contenue dans un montant TTC"), {}};
    vat.given(QStringLiteral("Montant TTC"), QStringLiteral("1 000,00 F"));
    // The arguments come out in this order, joined by equals signs; the rounding note follows the
    // result after a comma.
    vat.add(QStringLiteral("Montant HT"), QStringLiteral("Montant TTC × 100 ÷ (100 + taux)"),
            QStringLiteral("1 000,00 F × 100 ÷ 120,6"), QStringLiteral("829,19 F"), kRoundedToCentime);
    QTest::newRow("a given amount, then a rounded result") << vat
        << QStringLiteral("TVA contenue dans un montant TTC\nMontant TTC = 1 000,00 F.\n"
                          "Montant HT = Montant TTC × 100 ÷ (100 + taux) = 1 000,00 F × 100 ÷ 120,6 = 829,19 F, "
                          "arrondi au centime.");

    Working gcd{QStringLiteral("PGCD"), {}};
    // The empty second argument must leave no trace: the label is followed directly by the
    // figures, without a doubled equals sign. No rounding note is given, so the line ends after
    // 12.
    gcd.add(QStringLiteral("Reste de 48 ÷ 18"), {}, QStringLiteral("48 − 2 × 18"), QStringLiteral("12"));
    QTest::newRow("a step without a formula in words") << gcd
        << QStringLiteral("PGCD\nReste de 48 ÷ 18 = 48 − 2 × 18 = 12.");

    // A default Working gives an empty text, with no stray line break or point.
    QTest::newRow("nothing computed") << Working{} << QString();
}

void TestWorking::text()
{
    QFETCH(Working, working);
    QFETCH(QString, expected);
    QCOMPARE(working.text(), expected);
}

QTEST_APPLESS_MAIN(TestWorking)
#include "tst_working.moc"
