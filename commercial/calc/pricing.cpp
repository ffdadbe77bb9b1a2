#include "commercial/calc/pricing.h"

#include <array>

namespace kalmora::commercial {

namespace {

struct MarkupRow {
    const char *item;
    double rate;
    double coefficient;
};

// In the order of the counter.
constexpr std::array<MarkupRow, 10> kMarkupTable{{
    {"50,00", 50, 2},
    {"45,00", 45, 1.818182},
    {"40,00", 40, 1.666667},
    {"33,33", 33.33, 1.5},
    {"30,00", 30, 1.428571},
    {"25,00", 25, 1.333333},
    {"20,00", 20, 1.25},
    {"15,00", 15, 1.176471},
    {"10,00", 10, 1.111111},
    {"5,00", 5, 1.052632},
}};

} // namespace

QStringList markupRateItems()
{
    QStringList items;
    for (const MarkupRow &row : kMarkupTable)
        items << QString::fromLatin1(row.item);
    return items;
}

std::optional<double> markupCoefficientOf(double ratePercent)
{
    for (const MarkupRow &row : kMarkupTable)
        if (row.rate == ratePercent)
            return row.coefficient;
    return std::nullopt;
}

PriceStep minorationByAmount(Money gross, Money amount)
{
    return {amount, gross - amount};
}

PriceStep minorationByCoefficient(Money gross, double coefficient)
{
    const double g = gross.toNumber();
    const Money amount = Money::fromNumber(g - coefficient * g);
    return {amount, gross - amount};
}

PriceStep minorationByRate(Money gross, double ratePercent)
{
    const Money amount = Money::fromNumber(ratePercent * gross.toNumber() / 100);
    return {amount, gross - amount};
}

PriceStep majorationByAmount(Money net, Money amount)
{
    return {amount, net + amount};
}

PriceStep majorationByCoefficient(Money net, double coefficient)
{
    const double n = net.toNumber();
    const Money amount = Money::fromNumber(coefficient * n - n);
    return {amount, net + amount};
}

PriceStep majorationByRate(Money net, double ratePercent)
{
    const Money amount = Money::fromNumber(ratePercent * net.toNumber() / 100);
    return {amount, net + amount};
}

Money sellingPriceOf(double coefficient, Money netAfterMajoration)
{
    return Money::fromNumber(coefficient * netAfterMajoration.toNumber());
}

Markup markupOf(double coefficient, Money netAfterMajoration)
{
    const Money selling = sellingPriceOf(coefficient, netAfterMajoration);
    return {selling, selling - netAfterMajoration};
}

SellingTax sellingTaxOf(Money priceExclTax, double ratePercent)
{
    const Money vat = Money::fromNumber((priceExclTax.toNumber() * ratePercent) / 100);
    return {vat, priceExclTax + vat};
}

} // namespace kalmora::commercial
