// Discounting a bill of exchange: the discount at a yearly rate, the VAT on
// the bank's commissions and the real rate of all the charges, on the
// 360-day commercial year.
#pragma once

#include "common/core/money.h"

#include <optional>

namespace kalmora::bank {

// 360 days times 100 for rates in percent.
inline constexpr double kYearDaysPercent = 36000.0;
// VAT charged on the commissions, at 20,6 %.
inline constexpr double kCommissionVatFactor = 0.206;

struct Discount {
    Money valueAfterDiscount;   // the nominal value less the discount
    Money discountAmount;       // the discount itself
};

// The value left after discounting `nominal` at `ratePercent` a year over
// `days` is computed as a number and stored as money; the discount is the
// exact difference. Throws Overflow.
Discount discountBill(Money nominal, double days, double ratePercent);

// The VAT on the commissions, stored as money. Throws Overflow.
Money commissionVat(Money commissions);

// The steps from the nominal value to what the bill is worth once every
// charge is paid, in exact money arithmetic; each throws Overflow.
// `deducted` is the fees (fees on the value date) or the discount.
Money grossAmount(Money nominal, Money deducted);
Money feesAndCommissions(Money deducted, Money commissions);
Money agiosTotal(Money feesAndCommissions, Money commissionVat);
Money presentValue(Money nominal, Money agios);

struct RealRate {
    double rateBase = 0;          // nominal times days / 36000
    std::optional<double> rate;   // percent a year; no value when the base is 0
};

// The charges related to the nominal value over the bill's days.
RealRate realRate(Money agios, Money nominal, double days);

} // namespace kalmora::bank
