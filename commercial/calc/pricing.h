// From a gross purchase price to the selling price including tax: a
// minoration, a majoration, the markup rate and the value-added tax.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <QStringList>
#include <optional>

namespace kalmora::commercial {

// The markup rates offered in the counter, in their order.
QStringList markupRateItems();
// The coefficient a markup rate (in percent) selects: 100 / (100 − rate) to
// six decimals, except 33,33 % which selects exactly 1,5. nullopt for a rate
// that is not in the table. `working`, when given, receives the rate and the
// coefficient it selects.
std::optional<double> markupCoefficientOf(double ratePercent, Working *working = nullptr);

// An amount taken off or added to a price, and the price it gives.
struct PriceStep {
    Money amount;
    Money net;
    Working working;
};

// Every function below throws Overflow when a value leaves the money range.

// Minorations of the gross price: by a typed amount, by the coefficient of
// minorations (amount = gross − coefficient × gross), by the cumulated rate
// (amount = rate × gross / 100); net = gross − amount.
PriceStep minorationByAmount(Money gross, Money amount);
PriceStep minorationByCoefficient(Money gross, double coefficient);
PriceStep minorationByRate(Money gross, double ratePercent);

// Majorations of the net after minoration: by a typed amount, by the
// coefficient of majorations (amount = coefficient × net − net), by the
// cumulated rate (amount = rate × net / 100); net = net + amount.
PriceStep majorationByAmount(Money net, Money amount);
PriceStep majorationByCoefficient(Money net, double coefficient);
PriceStep majorationByRate(Money net, double ratePercent);

// The selling price excluding tax, coefficient × net after majoration.
struct SellingPrice {
    Money exclTax;
    Working working;
};
SellingPrice sellingPriceOf(double coefficient, Money netAfterMajoration);

struct Markup {
    Money sellingPriceExclTax;
    Money markupAmount;   // selling price − net after majoration
    Working working;
};
Markup markupOf(double coefficient, Money netAfterMajoration);

struct SellingTax {
    Money vat;        // (price excluding tax × r) / 100
    Money inclTax;    // price excluding tax + vat, exactly
    Working working;
};
SellingTax sellingTaxOf(Money priceExclTax, double ratePercent);

} // namespace kalmora::commercial
