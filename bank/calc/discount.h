// Discounting a bill of exchange: the discount at a yearly rate, the VAT on
// the bank's commissions and the real rate of all the charges, on the
// 360-day commercial year.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <optional>

namespace kalmora::bank {

// 360 days times 100 for rates in percent.
inline constexpr double kYearDaysPercent = 36000.0;
// VAT charged on the commissions, at 20,6 %.
inline constexpr double kCommissionVatFactor = 0.206;

// The title of the working of the whole chain, from the discount or the
// fees to the real rate.
inline const QString kRealRateTitle = QStringLiteral("Taux réel de l'escompte d'un effet");

struct Discount {
    Money valueAfterDiscount;   // the nominal value less the discount
    Money discountAmount;       // the discount itself
    Working working;            // the bill's figures, the value after discount and the discount
};

// The value left after discounting `nominal` at `ratePercent` a year over
// `days` is computed as a number and stored as money; the discount is the
// exact difference. Throws Overflow.
Discount discountBill(Money nominal, double days, double ratePercent);

// What the bank takes from the nominal value first: the fees on the value
// date, or the discount at a yearly rate.
enum class Deduction { Fees, Discount };

// The VAT on the commissions, stored as money. Throws Overflow.
// Each step of the chain appends its own line to `working` when given one.
Money commissionVat(Money commissions, Working *working = nullptr);

// The steps from the nominal value to what the bill is worth once every
// charge is paid, in exact money arithmetic; each throws Overflow.
// `deducted` is the fees or the discount, as `kind` says.
Money grossAmount(Money nominal, Money deducted, Deduction kind, Working *working = nullptr);
Money feesAndCommissions(Money deducted, Money commissions, Deduction kind, Working *working = nullptr);
Money agiosTotal(Money feesAndCommissions, Money commissionVat, Working *working = nullptr);
Money presentValue(Money nominal, Money agios, Working *working = nullptr);

struct RealRate {
    double rateBase = 0;          // nominal times days / 36000
    std::optional<double> rate;   // percent a year; no value when the base is 0
    Working working;              // the base, then the rate as the "#0.00" field shows it
};

// The charges related to the nominal value over the bill's days.
RealRate realRate(Money agios, Money nominal, double days);

} // namespace kalmora::bank
