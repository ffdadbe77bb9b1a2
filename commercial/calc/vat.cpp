#include "commercial/calc/vat.h"

namespace kalmora::commercial {

VatSplit splitInclusiveAmount(Money inclTax, double ratePercent)
{
    const double exclFactor = 100.0 / (100.0 + ratePercent);
    const double vatFactor = ratePercent / (100.0 + ratePercent);
    return {Money::fromNumber(exclFactor * inclTax.toNumber()), Money::fromNumber(vatFactor * inclTax.toNumber())};
}

} // namespace kalmora::commercial
