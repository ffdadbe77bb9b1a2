// Amounts in the working of a financial table. The calculations keep money to
// the ten-thousandth of a franc and the fields show it to the centime: the
// figures of a step give each amount as it is kept, so that they make its
// value, and a value shown with fewer decimals than it keeps says so.
#pragma once

#include "common/core/format.h"
#include "common/core/money.h"
#include "common/core/working.h"

namespace kalmora::finance {

// "1 422,2222 F", or "2 000,00 F" when the centimes say all.
inline QString heldMoney(Money m) { return formatMoney(m, QStringLiteral("#,##0.00## F")); }

// "arrondi au centime (1 422,2222 F gardés)", or nothing when the field shows
// the whole amount.
inline QString centimeNote(Money m)
{
    if (m.raw() % 100 == 0)
        return {};
    return QStringLiteral("%1 (%2 gardés)").arg(kRoundedToCentime, heldMoney(m));
}

// A factor of a formula (a rate, 1 + i, a divisor), to six decimals at most.
inline QString factorText(double x) { return plainText(roundHalfEven(x, 6)); }

} // namespace kalmora::finance
