// Compound interest with yearly compounding, solved six ways. Rates are in
// per cent a year; the years are whole numbers. Each result comes with its
// working.
#pragma once

#include "common/core/money.h"
#include "finance/calc/worked.h"

#include <optional>

namespace kalmora::finance {

// A capital and the interest that separates it from the other capital.
struct CompoundCapital {
    Money capital;
    Money interest;
    Working working;
};

// C0 x (1 + t / 100)^n, rounded to money, and its interest, the value less
// C0. Throws Overflow.
CompoundCapital acquiredValue(Money initialCapital, double ratePercent, double years);
// Cn / (1 + t / 100)^n, rounded to money, and the interest to come, Cn less
// that capital. Throws Overflow.
CompoundCapital initialCapitalFor(Money finalCapital, double ratePercent, double years);
// ln(Cn / C0) / ln(1 + t / 100), in years; no value when a logarithm is
// undefined or the divisor is 0 (C0 or Cn of 0, a rate of 0). The working
// shows the years as the window does, "##" and " années".
Worked<std::optional<double>> placementDuration(Money finalCapital, Money initialCapital, double ratePercent);
// 100 x ((Cn / C0)^(1 / n) - 1); no value for C0 or n of 0. The working shows
// the rate as the window does, "##,##" and " %".
Worked<std::optional<double>> placementRate(Money finalCapital, Money initialCapital, double years);
// n yearly payments made at the start of each year: ((1 + i)^n - 1) x
// (C0 x (1 + i) / i) with i = t / 100; no value for a rate of 0. Throws Overflow.
Worked<std::optional<Money>> annuityCapital(Money payment, double ratePercent, double years);
// (1 + 1 / n)^n x C0: interest at 100 % over the period compounded n times;
// no value for 0 periods. Throws Overflow.
Worked<std::optional<Money>> growthCapital(Money initialCapital, double periods);

} // namespace kalmora::finance
