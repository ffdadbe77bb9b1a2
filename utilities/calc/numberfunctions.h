// The greatest common divisor of two numbers by repeated remainders, and the
// square root.
#pragma once

#include "common/core/working.h"

#include <optional>

namespace kalmora::utilities {

// A result, none when the calculation has none, with its working.
struct NumberResult {
    std::optional<double> value;
    Working working;
};

// When either number is 0 the result is the other one (their sum, decimals
// kept). Otherwise r := a mod b, a := b, b := r until r is 0, the result
// being the last a; the remainder takes each operand as a signed 32-bit whole
// number (nearest, halves to even) and keeps the sign of the dividend, so
// 12 and -18 give -6. No result when an operand does not fit in 32 bits, or
// when a divisor becomes 0 once taken as a whole number (0.4). The working
// gives each division of Euclid's algorithm and its remainder.
NumberResult greatestCommonDivisor(double a, double b);

// No result for a negative number.
NumberResult squareRoot(double x);

} // namespace kalmora::utilities
