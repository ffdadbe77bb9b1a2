// A bill replaced by a new one with another number of days to run and the
// same present value at the same real discount rate, on the 360-day year.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <optional>

namespace kalmora::bank {

struct EquivalentBill {
    double realDiscount = 0;        // nominal x rate x days / 36000
    double realPresentValue = 0;    // nominal less that discount
    double newRateFactor = 0;       // 36000 / new days
    std::optional<Money> newNominalValue;   // no value without a real rate, for 0 new days or a factor equal to the rate
    Working working;
};

// A bill without a real rate (its days or its nominal value were 0) is
// taken at the rate 0 for the numbers, and gives the new bill no value.
// Throws Overflow when the new nominal value does not fit in money.
EquivalentBill equivalentBill(Money nominal, double days, std::optional<double> realRate, double newDays);

} // namespace kalmora::bank
