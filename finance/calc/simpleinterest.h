// Simple interest on the 360-day commercial year: interest = capital x rate x
// days / 36000, solved for one unknown at a time, and the average rate of
// several placements. Each result comes with its working.
#pragma once

#include "common/core/money.h"
#include "finance/calc/worked.h"

#include <optional>
#include <span>

namespace kalmora::finance {

// ((capital x rate) x days) / 36000, rounded to money. Throws Overflow.
Worked<Money> simpleInterest(Money capital, double ratePercent, double days);
// The capital that produced `interest`: (36000 x interest) / (rate x days);
// no value when rate x days is 0. Throws Overflow.
Worked<std::optional<Money>> capitalPlaced(Money interest, double ratePercent, double days);
// The capital that grows to `estimatedValue` in `days` at the rate:
// q = 36000 / days, (value x q) / (rate + q); no value for 0 days. Throws Overflow.
Worked<std::optional<Money>> capitalToPlace(Money estimatedValue, double ratePercent, double days);
// Days for `capital` to produce `interest`: (36000 x interest) / (capital x
// rate), a number of days that is not rounded; no value when capital x rate
// is 0. The working shows the days as the window does, "##,###". Throws
// Overflow.
Worked<std::optional<double>> placementDays(Money capital, double ratePercent, Money interest);

// Days as years, months and days of the 360-day year of twelve 30-day months.
struct DaysBreakdown {
    double years = 0, months = 0, days = 0;
    bool plural = false;   // "années": 360 days or more
    Working working;
};
DaysBreakdown breakDownDays(double days);

struct Placement {
    Money capital;
    double ratePercent = 0;
    double days = 0;
};
// The interest of placement `number` (1 to 5) of the average rate, as
// simpleInterest computes it, its working a single step. Throws Overflow.
Worked<Money> placementInterest(const Placement &placement, int number);
// The sum of the placements' interests, as money values. Throws Overflow.
Worked<Money> totalInterest(std::span<const Money> interests);
// The rates' mean weighted by capital x days, from the stored capitals, rates
// and days: N / W with N = sum of (C x t) x d / 36000 and W = sum of
// C x d / 36000; no value when W is 0. The working shows the rate with two
// decimals, as the window does.
Worked<std::optional<double>> averageRate(std::span<const Placement> placements);

} // namespace kalmora::finance
