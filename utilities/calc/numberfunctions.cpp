#include "utilities/calc/numberfunctions.h"

#include "common/core/money.h"

#include <cmath>
#include <cstdint>

namespace kalmora::utilities {

std::optional<double> greatestCommonDivisor(double a, double b)
{
    if (a * b == 0)
        return a + b;
    try {
        for (;;) {
            // 64 bits, so that -2147483648 mod -1 stays defined.
            const std::int64_t dividend = roundToLong(a);
            const std::int64_t divisor = roundToLong(b);
            if (divisor == 0)
                return std::nullopt;
            const std::int64_t r = dividend % divisor;
            a = b;
            b = double(r);
            if (r == 0)
                return a;
        }
    } catch (const Overflow &) {
        return std::nullopt;
    }
}

std::optional<double> squareRoot(double x)
{
    if (!(x >= 0) || !std::isfinite(x))
        return std::nullopt;
    return std::sqrt(x);
}

} // namespace kalmora::utilities
