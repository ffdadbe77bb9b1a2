#include "bank/calc/discount.h"

#include <cmath>

namespace kalmora::bank {

Discount discountBill(Money nominal, double days, double ratePercent)
{
    const double v = nominal.toNumber();
    const Money after = Money::fromNumber(v - ratePercent * (days * v) / kYearDaysPercent);
    return {after, nominal - after};
}

Money commissionVat(Money commissions)
{
    return Money::fromNumber(commissions.toNumber() * kCommissionVatFactor);
}

Money grossAmount(Money nominal, Money deducted) { return nominal - deducted; }

Money feesAndCommissions(Money deducted, Money commissions) { return deducted + commissions; }

Money agiosTotal(Money feesAndCommissions, Money commissionVat) { return feesAndCommissions + commissionVat; }

Money presentValue(Money nominal, Money agios) { return nominal - agios; }

RealRate realRate(Money agios, Money nominal, double days)
{
    RealRate result;
    result.rateBase = nominal.toNumber() * days / kYearDaysPercent;
    if (result.rateBase == 0 || !std::isfinite(result.rateBase))
        return result;
    const double rate = agios.toNumber() / result.rateBase;
    if (std::isfinite(rate))
        result.rate = rate;
    return result;
}

} // namespace kalmora::bank
