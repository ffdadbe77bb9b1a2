// Value-added tax contained in an amount that includes it.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

namespace kalmora::commercial {

inline constexpr double kStandardVatRate = 20.6;
inline constexpr double kReducedVatRate = 5.5;

struct VatSplit {
    Money exclTax;   // the amount excluding tax
    Money vat;       // the tax contained
    Working working;
};

// Each part comes from the amount including tax through its own factor,
// 100 / (100 + r) and r / (100 + r), and its own rounding to money; the tax
// is not the difference of the two. Throws Overflow.
VatSplit splitInclusiveAmount(Money inclTax, double ratePercent);

} // namespace kalmora::commercial
