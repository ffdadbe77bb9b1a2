// The masked readings: the digits of a masked field as an amount, a rate or
// a count, and as an exact money value, for every divisor a mask can have
// (and some it cannot).
#include "fuzztarget.h"

#include "common/core/money.h"
#include "common/core/readers.h"

#include <cmath>

KALMORA_FUZZ_TARGET(masked)
{
    using namespace kalmora;
    if (size == 0)
        return 0;
    static const int divisors[] = {1, 10, 100, 1000, 10000, 0, 3, -100};
    const int divisor = divisors[data[0] % 8];
    const QString digits = fuzz::textOf(data + 1, size - 1);
    const double reading = maskedAmountReading(digits, divisor);
    FUZZ_CHECK(!std::isnan(reading) && reading >= 0, digits);
    try {
        const Money money = maskedMoneyReading(digits, divisor);
        FUZZ_CHECK(money.raw() >= 0, digits);
        // Both are the same digits; the number value has a double's precision
        // only (a step of 0,0156 near 1E+14).
        if (std::isfinite(reading) && reading < 1e15)
            FUZZ_CHECK(std::fabs(money.toNumber() - reading) <= 0.0001 + reading * 1e-14, digits);
    } catch (const Overflow &) {
        // a value beyond money, or a divisor no mask has: the overflow box
    }
    return 0;
}
