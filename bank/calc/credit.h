// A credit repaid by equal monthly drafts, each discounted at the real rate
// over its months to run (simple discount, twelve months a year), so that
// their present values add up to the credit.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <optional>

namespace kalmora::bank {

struct DraftValue {
    double rateFactor = 0;          // 1200 / rate
    double monthSum = 0;            // the months to run of all the drafts
    double draftDenominator = 0;    // rateFactor x drafts - monthSum
    std::optional<Money> value;     // no value for a rate or a denominator of 0
    Working working;                // the factor, the months, the denominator and the draft
};

// The drafts fall due one month apart, the first after `firstDueMonth`
// months; the months are summed for the draft counts 0, 1, ... up to
// `draftCount` - 1. Throws Overflow when the value does not fit in money.
DraftValue draftValue(Money credit, double ratePercent, double draftCount, double firstDueMonth);

} // namespace kalmora::bank
