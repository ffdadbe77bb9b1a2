// A result of the interest calculations with the working that produced it,
// and how that working writes its figures: amounts as the windows show them,
// rates with two decimals, intermediate factors to six decimals.
#pragma once

#include "common/core/format.h"
#include "common/core/money.h"
#include "common/core/working.h"

#include <cmath>

namespace kalmora::finance {

template <typename T>
struct Worked {
    T value;
    Working working;
};

namespace figures {

inline QString money(Money m) { return formatMoney(m, QStringLiteral("#,##0.00 F")); }
inline QString rate(double percent) { return formatNumber(percent, QStringLiteral("0.00")) + QStringLiteral(" %"); }
// A factor or a sum in the middle of a calculation: the calculation keeps
// every decimal, the working shows six at most.
inline QString factor(double x) { return factorText(x); }

// Whether showing `x` with `decimals` decimals rounds it: 125 shown as
// 125,00 F is exact, 16 288,9463 is not.
inline bool roundedAt(double x, int decimals)
{
    const double scaled = x * std::pow(10.0, decimals);
    return std::abs(scaled - std::round(scaled)) > 1e-6;
}

// A whole number shown by a pattern without decimals ("##", "##,###") gives
// the empty text for 0; the working says 0.
inline QString wholeOrZero(const QString &shown) { return shown.isEmpty() ? QStringLiteral("0") : shown; }

inline const QString kNoResult = QStringLiteral("sans résultat : ");

// The step that ends on an amount worked out as `exact`: the amount kept,
// written as its field shows it, with its rounding said.
inline Money amountStep(Working &w, const QString &what, const QString &formula, const QString &substituted,
                        double exact)
{
    const Money value = Money::fromNumber(exact);
    w.add(what, formula, substituted, money(value), centimeNote(value));
    return value;
}

} // namespace figures

} // namespace kalmora::finance
