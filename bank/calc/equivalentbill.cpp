#include "bank/calc/equivalentbill.h"
#include "bank/calc/discount.h"

#include <cmath>

namespace kalmora::bank {

EquivalentBill equivalentBill(Money nominal, double days, double realRate, double newDays)
{
    EquivalentBill result;
    const double v = nominal.toNumber();
    result.realDiscount = v * realRate * days / kYearDaysPercent;
    result.realPresentValue = v - result.realDiscount;
    if (newDays == 0)
        return result;
    result.newRateFactor = kYearDaysPercent / newDays;
    const double spread = result.newRateFactor - realRate;
    if (spread == 0)
        return result;
    const double value = result.realPresentValue * result.newRateFactor / spread;
    if (!std::isnan(value))
        result.newNominalValue = Money::fromNumber(value);
    return result;
}

} // namespace kalmora::bank
