#include "commercial/calc/coefficients.h"

namespace kalmora::commercial {

double minorationCoefficientOf(double t1, double t2)
{
    return (100 - t1) / 100 * (100 - t2) / 100;
}

double majorationCoefficientOf(double t1, double t2)
{
    return (100 + t1) / 100 * (100 + t2) / 100;
}

double cumulatedMinorationRateOf(double t1, double t2)
{
    return (t1 + t2) - (t1 * t2) / 100;
}

double cumulatedMajorationRateOf(double t1, double t2)
{
    return (t1 + t2) + (t1 * t2) / 100;
}

GrossRate grossRateOf(double rateOnNet)
{
    if (rateOnNet > kMaxRateOnNet)
        return {};
    return {true, (rateOnNet * 100) / (100 - rateOnNet), 100 / (100 - rateOnNet)};
}

} // namespace kalmora::commercial
