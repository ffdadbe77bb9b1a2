/*
 * Computes a selling price in stages: a minoration comes off the gross price, a majoration is
 * added to what remains, the markup coefficient gives the price excluding tax, and the tax rate
 * gives the price including it. The stages share no state; the caller passes the result of one to
 * the next and so decides the order. Amounts derived from a coefficient or a rate are computed in
 * double and stored through toMoney, and later sums and differences use the stored Money.
 * Alongside its figures a stage fills a Working with a title, the givens and the steps, in reading
 * order.
 */
#include "commercial/calc/pricing.h"
#include "commercial/calc/coefficients.h"

#include "common/core/format.h"

#include <array>
#include <cmath>

namespace kalmora::commercial {

namespace {

struct MarkupRow {
    const char *item;
    // Matched by exact double comparison in markupCoefficientOf, so a caller has to pass the same
    // value: 33.33 is found, 100.0 / 3 is not.
    double rate;
    // Returned as it stands, not recomputed. For 33.33 the formula would give about 1.499925,
    // while the table gives 1.5.
    double coefficient;
    // Null leaves the step without a note. The text holds accented letters, so it is read with
    // fromUtf8, whereas item is read with fromLatin1.
    const char *rounding;   // how the coefficient was cut from 100 / (100 − rate), if it was
};

// In the order of the counter.
constexpr std::array<MarkupRow, 10> kMarkupTable{{
    {"50,00", 50, 2, nullptr},
    {"45,00", 45, 1.818182, "arrondi à 6 décimales"},
    {"40,00", 40, 1.666667, "arrondi à 6 décimales"},
    {"33,33", 33.33, 1.5, "arrondi à 1,5"},
    {"30,00", 30, 1.428571, "arrondi à 6 décimales"},
    {"25,00", 25, 1.333333, "arrondi à 6 décimales"},
    {"20,00", 20, 1.25, nullptr},
    {"15,00", 15, 1.176471, "arrondi à 6 décimales"},
    {"10,00", 10, 1.111111, "arrondi à 6 décimales"},
    {"5,00", 5, 1.052632, "arrondi à 6 décimales"},
}};

const QString kGross = QStringLiteral("Prix d'achat brut");
const QString kNetAfterMinoration = QStringLiteral("Montant net minoré");
const QString kNetAfterMajoration = QStringLiteral("Montant net majoré");

// A number stored as money, and the note for the working when the centimes
// shown round it.
Money toMoney(double exact, QString *note)
{
    // Converted first, so a value outside the money range throws before the note is considered.
    const Money money = Money::fromNumber(exact);
    const double centimes = exact * 100;
    // 104.544 gives 10454.4 centimes, 0.4 away from a whole number, and sets the note; 257.5 gives
    // 25750 and leaves the note untouched. The tolerance grows with the amount, so that binary
    // noise in a product does not pass for a rounding.
    if (std::abs(centimes - std::round(centimes)) > 1e-12 * std::max(1.0, std::abs(centimes)))
        *note = kRoundedToCentime;
    return money;
}

QString money(Money m) { return formatMoney(m); }

// Figures in a formula: a negative amount or factor in brackets, so that
// "900,00 F + (-900,00 F)" reads as it should.
QString figure(Money m) { return m.raw() < 0 ? u'(' + formatMoney(m) + u')' : formatMoney(m); }
QString figure(double x) { return x < 0 ? u'(' + plainText(x) + u')' : plainText(x); }

// Starts a working with its title and the price it begins from. Callers append their other givens
// and steps afterwards, in the order they are read.
Working stage(const QString &title, const QString &base, Money price)
{
    Working w;
    w.title = title;
    w.given(base, money(price));
    return w;
}

// The minoration taken off the gross price.
PriceStep minored(Working w, Money gross, Money amount)
{
    // The net comes from the amount as stored, not from the unrounded product, so gross − amount =
    // net holds to the last stored decimal. A negative amount, from a coefficient above 1, raises
    // the price.
    PriceStep step{amount, gross - amount, std::move(w)};
    step.working.add(kNetAfterMinoration, QStringLiteral("prix d'achat brut − minoration"),
                     QStringLiteral("%1 − %2").arg(figure(gross), figure(amount)), money(step.net));
    return step;
}

// The majoration added to the net after minoration.
PriceStep majored(Working w, Money net, Money amount)
{
    // The counterpart of minored: here a negative amount, from a coefficient below 1, lowers the
    // net.
    PriceStep step{amount, net + amount, std::move(w)};
    step.working.add(kNetAfterMajoration, QStringLiteral("montant net minoré + majoration"),
                     QStringLiteral("%1 + %2").arg(figure(net), figure(amount)), money(step.net));
    return step;
}

// Rounds for display alone; the calculations use the full rate.
QString percent(double rate) { return formatNumber(rate, kCumulatedRatePattern) + QStringLiteral(" %"); }

// The amount a rate takes of `base` ("taux × base ÷ 100"), its step written.
Money rateStep(Working &w, const QString &what, double ratePercent, Money base, const QString &baseWords)
{
    QString note;
    // Multiplies before dividing, as the printed formula does: 32 × 720 ÷ 100 = 230.40. The note
    // stays empty unless toMoney writes it.
    const Money amount = toMoney(ratePercent * base.toNumber() / 100, &note);
    w.add(what, QStringLiteral("taux × %1 ÷ 100").arg(baseWords),
          QStringLiteral("%1 × %2 ÷ 100").arg(figure(ratePercent), figure(base)), money(amount), note);
    return amount;
}

} // namespace

// The strings come from the table that markupCoefficientOf searches, so the list and the lookup
// stay in step.
QStringList markupRateItems()
{
    QStringList items;
    for (const MarkupRow &row : kMarkupTable)
        items << QString::fromLatin1(row.item);
    return items;
}

// A rate outside the table, such as 35, gives nullopt even though the formula would have a value
// for it, and leaves the working untouched.
std::optional<double> markupCoefficientOf(double ratePercent, Working *working)
{
    for (const MarkupRow &row : kMarkupTable) {
        if (row.rate != ratePercent)
            continue;
        if (working) {
            working->given(QStringLiteral("Taux de marque"), QString::fromLatin1(row.item) + QStringLiteral(" %"));
            // The step prints the general formula, but its value is the table's, hence the note on
            // rows where the two differ.
            working->add(QStringLiteral("Coefficient"), QStringLiteral("100 ÷ (100 − taux de marque)"),
                         QStringLiteral("100 ÷ (100 − %1)").arg(figure(row.rate)),
                         formatNumber(row.coefficient, QStringLiteral("0.######")),
                         row.rounding ? QString::fromUtf8(row.rounding) : QString());
        }
        return row.coefficient;
    }
    return std::nullopt;
}

// The amount is already Money, so there is no rounding to note. It is not compared with the gross
// price: a larger amount gives a negative net.
PriceStep minorationByAmount(Money gross, Money amount)
{
    Working w = stage(QStringLiteral("Minoration d'un montant"), kGross, gross);
    w.given(QStringLiteral("Minoration"), money(amount));
    return minored(std::move(w), gross, amount);
}

// The coefficient is the share of the price that is kept: 0.72 on 1 000 takes off 1 000 − 720 =
// 280, and 0 takes off the whole price.
PriceStep minorationByCoefficient(Money gross, double coefficient)
{
    Working w = stage(QStringLiteral("Minoration par le coefficient des minorations"), kGross, gross);
    w.given(QStringLiteral("Coefficient des minorations"), formatNumber(coefficient, kCoefficientPattern));
    const double g = gross.toNumber();
    QString note;
    const Money amount = toMoney(g - coefficient * g, &note);
    // %1 stands twice in the figures, and both places receive the gross price.
    w.add(QStringLiteral("Minoration"), QStringLiteral("prix d'achat brut − coefficient × prix d'achat brut"),
          QStringLiteral("%1 − %2 × %1").arg(figure(gross), figure(coefficient)), money(amount), note);
    return minored(std::move(w), gross, amount);
}

PriceStep minorationByRate(Money gross, double ratePercent)
{
    Working w = stage(QStringLiteral("Minoration par le cumul des taux de minoration"), kGross, gross);
    w.given(QStringLiteral("Cumul des taux de minoration"), percent(ratePercent));
    // rateStep appends its step to w, so it has to run before w is moved into minored, which adds
    // the net after it.
    const Money amount = rateStep(w, QStringLiteral("Minoration"), ratePercent, gross, QStringLiteral("prix d'achat brut"));
    return minored(std::move(w), gross, amount);
}

PriceStep majorationByAmount(Money net, Money amount)
{
    Working w = stage(QStringLiteral("Majoration d'un montant"), kNetAfterMinoration, net);
    w.given(QStringLiteral("Majoration"), money(amount));
    return majored(std::move(w), net, amount);
}

PriceStep majorationByCoefficient(Money net, double coefficient)
{
    Working w = stage(QStringLiteral("Majoration par le coefficient des majorations"), kNetAfterMinoration, net);
    w.given(QStringLiteral("Coefficient des majorations"), formatNumber(coefficient, kCoefficientPattern));
    const double n = net.toNumber();
    QString note;
    // The coefficient covers the price itself, so the net is subtracted again: 1.32 on 720 gives
    // 950.40 − 720 = 230.40, the same as a cumulated rate of 32 %.
    const Money amount = toMoney(coefficient * n - n, &note);
    w.add(QStringLiteral("Majoration"), QStringLiteral("coefficient × montant net minoré − montant net minoré"),
          QStringLiteral("%1 × %2 − %2").arg(figure(coefficient), figure(net)), money(amount), note);
    return majored(std::move(w), net, amount);
}

PriceStep majorationByRate(Money net, double ratePercent)
{
    Working w = stage(QStringLiteral("Majoration par le cumul des taux de majoration"), kNetAfterMinoration, net);
    w.given(QStringLiteral("Cumul des taux de majoration"), percent(ratePercent));
    const Money amount = rateStep(w, QStringLiteral("Majoration"), ratePercent, net, QStringLiteral("montant net minoré"));
    return majored(std::move(w), net, amount);
}

SellingPrice sellingPriceOf(double coefficient, Money netAfterMajoration)
{
    QString note;
    // toMoney fills the note here, before the step below uses it.
    SellingPrice price{toMoney(coefficient * netAfterMajoration.toNumber(), &note), {}};
    Working &w = price.working;
    w.title = QStringLiteral("Prix de vente HT");
    w.given(kNetAfterMajoration, money(netAfterMajoration));
    w.add(QStringLiteral("Prix de vente HT"), QStringLiteral("coefficient × montant net majoré"),
          QStringLiteral("%1 × %2").arg(figure(coefficient), figure(netAfterMajoration)), money(price.exclTax),
          note);
    return price;
}

Markup markupOf(double coefficient, Money netAfterMajoration)
{
    // Reusing sellingPriceOf keeps the rounding of the price identical in both results and puts
    // its step first in the working.
    SellingPrice selling = sellingPriceOf(coefficient, netAfterMajoration);
    // Braced initialisers run left to right, and the move touches the working alone, so both reads
    // of exclTax are valid.
    Markup markup{selling.exclTax, selling.exclTax - netAfterMajoration, std::move(selling.working)};
    markup.working.title = QStringLiteral("Taux de marque");
    markup.working.add(QStringLiteral("Montant de marque"), QStringLiteral("prix de vente HT − montant net majoré"),
                       QStringLiteral("%1 − %2").arg(figure(markup.sellingPriceExclTax), figure(netAfterMajoration)),
                       money(markup.markupAmount));
    return markup;
}

SellingTax sellingTaxOf(Money priceExclTax, double ratePercent)
{
    QString note;
    const Money vat = toMoney((priceExclTax.toNumber() * ratePercent) / 100, &note);
    // The stored tax is added, so the total matches its parts: 1 900.80 + 104.544 = 2 005.344.
    SellingTax tax{vat, priceExclTax + vat, {}};
    Working &w = tax.working;
    w.title = QStringLiteral("TVA sur le prix de vente");
    w.given(QStringLiteral("Prix de vente HT"), money(priceExclTax));
    w.given(QStringLiteral("Taux de TVA"), percent(ratePercent));
    w.add(QStringLiteral("Montant de TVA"), QStringLiteral("prix de vente HT × taux ÷ 100"),
          QStringLiteral("%1 × %2 ÷ 100").arg(figure(priceExclTax), figure(ratePercent)), money(vat), note);
    w.add(QStringLiteral("Prix de vente TTC"), QStringLiteral("prix de vente HT + montant de TVA"),
          QStringLiteral("%1 + %2").arg(figure(priceExclTax), figure(vat)), money(tax.inclTax));
    return tax;
}

} // namespace kalmora::commercial
