#include "finance/calc/simpleinterest.h"

#include <cmath>

namespace kalmora::finance {

Money simpleInterest(Money capital, double ratePercent, double days)
{
    return Money::fromNumber(((capital.toNumber() * ratePercent) * days) / 36000);
}

std::optional<Money> capitalPlaced(Money interest, double ratePercent, double days)
{
    const double divisor = ratePercent * days;
    if (divisor == 0)
        return std::nullopt;
    return Money::fromNumber((interest * 36000).toNumber() / divisor);
}

std::optional<Money> capitalToPlace(Money estimatedValue, double ratePercent, double days)
{
    if (days == 0)
        return std::nullopt;
    const double q = 36000 / days;
    const double s = ratePercent + q;
    if (s == 0)
        return std::nullopt;
    return Money::fromNumber((estimatedValue.toNumber() * q) / s);
}

std::optional<double> placementDays(Money capital, double ratePercent, Money interest)
{
    const double divisor = capital.toNumber() * ratePercent;
    if (divisor == 0)
        return std::nullopt;
    const double days = (interest * 36000).toNumber() / divisor;
    if (!std::isfinite(days))
        return std::nullopt;
    return days;
}

DaysBreakdown breakDownDays(double days)
{
    DaysBreakdown b;
    b.years = std::trunc(days / 360);
    b.plural = !(days < 360);
    b.months = std::trunc((days - 360 * b.years) / 30);
    b.days = std::trunc(days - 360 * b.years - 30 * b.months);
    return b;
}

std::optional<double> averageRate(std::span<const Placement> placements)
{
    double n = 0, w = 0;
    for (const Placement &p : placements) {
        const double c = p.capital.toNumber();
        n += ((c * p.ratePercent) * p.days) / 36000;
        w += (c * p.days) / 36000;
    }
    if (w == 0)
        return std::nullopt;
    return n / w;
}

} // namespace kalmora::finance
