/*
 * Checks the pricing stages against expected raw amounts, and the workings against the lines they
 * should print. Slots ending in _data supply rows to the slot they are named after. The central
 * test runs a whole chain, handing the stored result of one stage to the next, so a rounding made
 * early has to show in the later amounts. The other tests cover the markup table, the wording of
 * formulas and notes, a majoration that cancels the net, and values beyond the money range.
 */
#include "commercial/calc/pricing.h"

#include "common/core/format.h"

#include <QTest>

#include <limits>

using kalmora::Money;
using kalmora::Overflow;
using namespace kalmora::commercial;

// Lets a Working travel through QVariant machinery, which the column of workings in working_data
// relies on.
Q_DECLARE_METATYPE(kalmora::Working)

namespace {
// Francs with up to four decimals, written as ten-thousandths.
Money francs(qint64 tenThousandths) { return Money::fromRaw(tenThousandths); }
}

class TstPricing : public QObject {
    Q_OBJECT
private slots:
    void markupTable_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("coefficient");
        QTest::newRow("50,00") << 50.0 << 2.0;
        QTest::newRow("45,00") << 45.0 << 1.818182;
        QTest::newRow("40,00") << 40.0 << 1.666667;
        QTest::newRow("33,33 selects exactly 1,5") << 33.33 << 1.5;
        QTest::newRow("30,00") << 30.0 << 1.428571;
        QTest::newRow("25,00") << 25.0 << 1.333333;
        QTest::newRow("20,00") << 20.0 << 1.25;
        QTest::newRow("15,00") << 15.0 << 1.176471;
        QTest::newRow("10,00") << 10.0 << 1.111111;
        QTest::newRow("5,00") << 5.0 << 1.052632;
    }
    void markupTable()
    {
        QFETCH(double, rate);
        QFETCH(double, coefficient);
        const std::optional<double> found = markupCoefficientOf(rate);
        QVERIFY(found.has_value());
        // Exact equality is intended: the lookup returns the literal from its table, with no
        // arithmetic that could disturb the last bit.
        QVERIFY(*found == coefficient);
    }

    void markupTableItems()
    {
        // The comparison includes the order, since the list is offered to the user as it stands.
        QCOMPARE(markupRateItems(), QStringList({"50,00", "45,00", "40,00", "33,33", "30,00", "25,00", "20,00",
                                                 "15,00", "10,00", "5,00"}));
        // 100 ÷ (100 − 35) could be computed, but a rate outside the table has to be refused.
        QVERIFY(!markupCoefficientOf(35).has_value());
        QVERIFY(!markupCoefficientOf(0).has_value());
    }

    // One chain of stages: a minoration of the gross price, a majoration of
    // the net, the markup coefficient, then the tax rate.
    void chain_data()
    {
        // The way decides how the next column is read, so the same 100.0 may be francs and 0.72 a
        // coefficient.
        QTest::addColumn<int>("minorationWay");    // 0 amount, 1 coefficient, 2 rate
        QTest::addColumn<double>("minoration");    // francs, coefficient or percent
        QTest::addColumn<int>("majorationWay");
        QTest::addColumn<double>("majoration");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<double>("vatRate");
        QTest::addColumn<qint64>("gross");
        // expected, in ten-thousandths
        QTest::addColumn<qint64>("minorationAmount");
        QTest::addColumn<qint64>("netAfterMinoration");
        QTest::addColumn<qint64>("majorationAmount");
        QTest::addColumn<qint64>("netAfterMajoration");
        QTest::addColumn<qint64>("sellingPriceExclTax");
        QTest::addColumn<qint64>("markupAmount");
        QTest::addColumn<qint64>("vat");
        QTest::addColumn<qint64>("inclTax");
        // 1 000 − 100 = 900, + 100 = 1 000, × 1.25 = 1 250, a markup of 250. The tax is 1 250 ×
        // 20.6 ÷ 100 = 257.50 and the total 1 507.50.
        QTest::newRow("amounts of 100 F, markup 20 %, tax 20,60 %")
            << 0 << 100.0 << 0 << 100.0 << 1.25 << 20.6 << qint64(10000000) << qint64(1000000) << qint64(9000000)
            << qint64(1000000) << qint64(10000000) << qint64(12500000) << qint64(2500000) << qint64(2575000)
            << qint64(15075000);
        QTest::newRow("amounts of 100 F, markup 20 %, tax 5,50 %")
            << 0 << 100.0 << 0 << 100.0 << 1.25 << 5.5 << qint64(10000000) << qint64(1000000) << qint64(9000000)
            << qint64(1000000) << qint64(10000000) << qint64(12500000) << qint64(2500000) << qint64(687500)
            << qint64(13187500);
        // 1 000 − 720 = 280 comes off and 32 % of 720 adds 230.40, giving 950.40. Doubled, that is
        // 1 900.80; the tax of 104.544 keeps its third decimal in the stored total, 2 005.344.
        QTest::newRow("coefficient 0,72 then cumulated rate 32 %, markup 50 %, tax 5,50 %")
            << 1 << 0.72 << 2 << 32.0 << 2.0 << 5.5 << qint64(10000000) << qint64(2800000) << qint64(7200000)
            << qint64(2304000) << qint64(9504000) << qint64(19008000) << qint64(9504000) << qint64(1045440)
            << qint64(20053440);
        // Reaches the same 950.40 as the row above by the opposite pair of ways. 950.40 × 1.818182
        // is about 1 728.00017, stored as 1 728.0002, and the markup and the tax start from that
        // stored price.
        QTest::newRow("cumulated rate 28 % then coefficient 1,32, markup 45 %")
            << 2 << 28.0 << 1 << 1.32 << 1.818182 << 20.6 << qint64(10000000) << qint64(2800000) << qint64(7200000)
            << qint64(2304000) << qint64(9504000) << qint64(17280002) << qint64(7776002) << qint64(3559680)
            << qint64(20839682);
        // A zero minoration coefficient takes the whole price away, so the later stages work on a
        // net of zero and have to give zero without failing.
        QTest::newRow("nothing computed on the other tabs: coefficients of zero")
            << 1 << 0.0 << 1 << 0.0 << 2.0 << 20.6 << qint64(10000000) << qint64(10000000) << qint64(0) << qint64(0)
            << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
        // Zero rates, unlike zero coefficients, leave the price unchanged: 1 000 reaches the
        // markup intact.
        QTest::newRow("nothing computed on the other tabs: rates of zero")
            << 2 << 0.0 << 2 << 0.0 << 2.0 << 20.6 << qint64(10000000) << qint64(0) << qint64(10000000) << qint64(0)
            << qint64(10000000) << qint64(20000000) << qint64(10000000) << qint64(4120000) << qint64(24120000);
        // 14.5 % of 1 234.56 is 179.0112 exactly, but the majoration 163.610064 is stored as
        // 163.6101. The selling price of about 1 283.32567 becomes 1 283.3257, and its tax
        // 70.5829135 becomes 70.5829.
        QTest::newRow("uneven amounts rounded where each is stored")
            << 2 << 14.5 << 1 << 1.155 << 1.052632 << 5.5 << qint64(12345600) << qint64(1790112) << qint64(10555488)
            << qint64(1636101) << qint64(12191589) << qint64(12833257) << qint64(641668) << qint64(705829)
            << qint64(13539086);
        // These raw amounts exceed 2^53, about 9.007e15, beyond which a double cannot hold every
        // integer. The expected values therefore pin down how large amounts are stored as well as
        // the formulas.
        QTest::newRow("largest gross price, largest majoration coefficient")
            << 0 << 0.0 << 1 << 3.9996000100000004 << 2.0 << 20.6 << qint64(9999999999999900) << qint64(0)
            << qint64(9999999999999900) << qint64(29996000099999700) << qint64(39996000099999600)
            << qint64(79992000199999200) << qint64(39996000099999600) << qint64(16478352041199800)
            << qint64(96470352241199000);
    }
    void chain()
    {
        QFETCH(int, minorationWay);
        QFETCH(double, minoration);
        QFETCH(int, majorationWay);
        QFETCH(double, majoration);
        QFETCH(double, coefficient);
        QFETCH(double, vatRate);
        QFETCH(qint64, gross);
        const Money price = francs(gross);
        // A typed amount has to become Money first; coefficients and rates are passed on as
        // doubles.
        const PriceStep minored = minorationWay == 0 ? minorationByAmount(price, Money::fromNumber(minoration))
                                  : minorationWay == 1 ? minorationByCoefficient(price, minoration)
                                                       : minorationByRate(price, minoration);
        // Starts from the stored net of the minoration, not from a recomputed one.
        const PriceStep majored = majorationWay == 0 ? majorationByAmount(minored.net, Money::fromNumber(majoration))
                                  : majorationWay == 1 ? majorationByCoefficient(minored.net, majoration)
                                                       : majorationByRate(minored.net, majoration);
        const Markup markup = markupOf(coefficient, majored.net);
        const SellingTax tax = sellingTaxOf(markup.sellingPriceExclTax, vatRate);
        // The cast gives the type the column was declared with; QTEST looks the expected value up
        // by that type.
        QTEST(qint64(minored.amount.raw()), "minorationAmount");
        QTEST(qint64(minored.net.raw()), "netAfterMinoration");
        QTEST(qint64(majored.amount.raw()), "majorationAmount");
        QTEST(qint64(majored.net.raw()), "netAfterMajoration");
        QTEST(qint64(markup.sellingPriceExclTax.raw()), "sellingPriceExclTax");
        QTEST(qint64(markup.markupAmount.raw()), "markupAmount");
        QTEST(qint64(tax.vat.raw()), "vat");
        QTEST(qint64(tax.inclTax.raw()), "inclTax");

        // Each stage's working ends on the figures its fields show.
        const auto lastValues = [](const kalmora::Working &w, int n) {
            QStringList values;
            // Takes the last n values, so givens and earlier steps do not matter. The working has
            // to hold at least n steps.
            for (qsizetype i = w.steps.size() - n; i < w.steps.size(); ++i)
                values << w.steps[i].value;
            return values;
        };
        using kalmora::formatMoney;
        QCOMPARE(lastValues(minored.working, 1), QStringList{formatMoney(minored.net)});
        QCOMPARE(lastValues(majored.working, 1), QStringList{formatMoney(majored.net)});
        // The markup working ends on two steps, the selling price first and the markup amount
        // second, so their order is checked too.
        QCOMPARE(lastValues(markup.working, 2),
                 QStringList({formatMoney(markup.sellingPriceExclTax), formatMoney(markup.markupAmount)}));
        QCOMPARE(lastValues(tax.working, 2), QStringList({formatMoney(tax.vat), formatMoney(tax.inclTax)}));
    }

    // The working names each stage's formula with the figures used, and says
    // "arrondi au centime" only where the centimes shown cut the amount.
    void working_data()
    {
        QTest::addColumn<kalmora::Working>("working");
        QTest::addColumn<QString>("line");
        // The workings are built while the rows are being set up; the test itself only searches
        // their text.
        QTest::newRow("minoration by the coefficient")
            << minorationByCoefficient(francs(10000000), 0.72).working
            << "Minoration = prix d'achat brut − coefficient × prix d'achat brut = 1 000,00 F − 0,72 × 1 000,00 F = 280,00 F.";
        QTest::newRow("majoration by the cumulated rate")
            << majorationByRate(francs(7200000), 32).working
            << "Majoration = taux × montant net minoré ÷ 100 = 32 × 720,00 F ÷ 100 = 230,40 F.";
        QTest::newRow("a majoration of minus the net, in brackets")
            << majorationByCoefficient(francs(10000000), 0).working
            << "Montant net majoré = montant net minoré + majoration = 1 000,00 F + (-1 000,00 F) = 0,00 F.";
        // 1 900.80 × 5.5 ÷ 100 = 104.544, so the shown 104,54 cuts the amount and the note is
        // required.
        QTest::newRow("a tax that falls between two centimes")
            << sellingTaxOf(francs(19008000), 5.5).working
            << "Montant de TVA = prix de vente HT × taux ÷ 100 = 1 900,80 F × 5,5 ÷ 100 = 104,54 F, arrondi au centime.";
        // 1 250 × 20.6 ÷ 100 = 257.50 falls on a whole centime, so the line has to end without a
        // note.
        QTest::newRow("a tax in whole centimes")
            << sellingTaxOf(francs(12500000), 20.6).working
            << "Montant de TVA = prix de vente HT × taux ÷ 100 = 1 250,00 F × 20,6 ÷ 100 = 257,50 F.";
        // Filled through the optional pointer; the returned coefficient is already covered by
        // markupTable.
        kalmora::Working third;
        markupCoefficientOf(33.33, &third);
        QTest::newRow("markup 33,33 % takes 1,5")
            << third << "Coefficient = 100 ÷ (100 − taux de marque) = 100 ÷ (100 − 33,33) = 1,5, arrondi à 1,5.";
        kalmora::Working fifth;
        markupCoefficientOf(20, &fifth);
        QTest::newRow("markup 20 % is exact") << fifth << "Coefficient = 100 ÷ (100 − taux de marque) = 100 ÷ (100 − 20) = 1,25.";
    }
    void working()
    {
        QFETCH(kalmora::Working, working);
        QFETCH(QString, line);
        // Looks for one complete line, so a missing or an extra note makes it fail. The whole text
        // is printed on failure.
        QVERIFY2(working.text().split(u'\n').contains(line), qPrintable(working.text()));
    }

    void majorationOfMinusTheNet()
    {
        // A coefficient of zero takes the whole net away.
        const PriceStep step = majorationByCoefficient(francs(10000000), 0);
        // 0 × 1 000 − 1 000 = −1 000 francs, and adding that to the net leaves zero.
        QCOMPARE(step.amount.raw(), qint64(-10000000));
        QCOMPARE(step.net.raw(), qint64(0));
    }

    void overflow_data()
    {
        QTest::addColumn<double>("coefficient");
        // Applied to 1 000 000 francs this gives 1e18 francs, or 1e22 ten-thousandths, more than
        // 64 bits can hold.
        QTest::newRow("a coefficient typed by hand beyond the money range") << 1e12;
        // Infinity is a valid double and passes through the multiplication, so it has to be caught
        // when it is turned into Money.
        QTest::newRow("a coefficient read as infinite") << std::numeric_limits<double>::infinity();
    }
    void overflow()
    {
        QFETCH(double, coefficient);
        QVERIFY_THROWS_EXCEPTION(Overflow, sellingPriceOf(coefficient, francs(10000000000)));
    }
};

QTEST_APPLESS_MAIN(TstPricing)
#include "tst_pricing.moc"
