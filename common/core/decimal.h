// Exact decimal digits of a number, for the rounding rules of money and of
// the format patterns: a double is first taken to 15 significant digits, then
// rounded on its decimal digits, so that 0.00015 and 2.675 round as written.
#pragma once

#include "common/core/money.h"

#include <string>

namespace kalmora::decimal {

// Sign, digits (no leading zeros, "0" for zero) and the power of ten of the
// last digit.
struct Decimal {
    bool negative = false;
    std::string digits = "0";
    int scale = 0;
    bool isZero() const { return digits == "0"; }
};

// The value taken to 15 significant digits, trailing zeros dropped.
Decimal significant15(double value);
// The exact value of a money amount, from its ten-thousandths.
Decimal exactDigits(Money value);

enum class Halves { ToEven, AwayFromZero };
// Rounds to a multiple of 10^target; zero loses its sign.
void roundAt(Decimal &d, int target, Halves halves);

// Back to the nearest double (the largest finite double at most).
double toDouble(const Decimal &d);

} // namespace kalmora::decimal
