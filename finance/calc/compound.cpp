#include "finance/calc/compound.h"

#include <cmath>

namespace kalmora::finance {

namespace {

std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

Money acquiredValue(Money initialCapital, double ratePercent, double years)
{
    return Money::fromNumber(initialCapital.toNumber() * std::pow(1 + ratePercent / 100, years));
}

Money initialCapitalFor(Money finalCapital, double ratePercent, double years)
{
    return Money::fromNumber(finalCapital.toNumber() / std::pow(1 + ratePercent / 100, years));
}

std::optional<double> placementDuration(Money finalCapital, Money initialCapital, double ratePercent)
{
    if (initialCapital.isZero())
        return std::nullopt;
    const double ratio = finalCapital.toNumber() / initialCapital.toNumber();
    const double growth = 1 + ratePercent / 100;
    if (!(ratio > 0) || !(growth > 0))
        return std::nullopt;
    const double divisor = std::log(growth);
    if (divisor == 0)
        return std::nullopt;
    return finite(std::log(ratio) / divisor);
}

std::optional<double> placementRate(Money finalCapital, Money initialCapital, double years)
{
    if (initialCapital.isZero() || years == 0)
        return std::nullopt;
    const double ratio = finalCapital.toNumber() / initialCapital.toNumber();
    return finite(100 * (std::pow(ratio, 1 / years) - 1));
}

std::optional<Money> annuityCapital(Money payment, double ratePercent, double years)
{
    const double i = ratePercent / 100;
    if (i == 0)
        return std::nullopt;
    return Money::fromNumber((std::pow(1 + i, years) - 1) * (payment.toNumber() * (1 + i) / i));
}

std::optional<Money> growthCapital(Money initialCapital, double periods)
{
    if (periods == 0)
        return std::nullopt;
    return Money::fromNumber(std::pow(1 + 1 / periods, periods) * initialCapital.toNumber());
}

} // namespace kalmora::finance
