/*
 * Brings doubles into exact form and back. Conversions go through a Decimal cut to 15 significant
 * digits, so that binary noise does not decide a tie, and are then rounded half to even. Results
 * that do not fit the target type end in Overflow.
 */
#include "common/core/money.h"
#include "common/core/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kalmora {

namespace {

using namespace decimal;

// Beyond these powers of ten every double keeps all its digits or loses them all.
int clampDecimals(int decimals)
{
    return std::clamp(decimals, -400, 400);
}

void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw Overflow();
}

} // namespace

Money Money::fromNumber(double value)
{
    requireFinite(value);
    // 12.5 has the digits 125 and scale -1; three zeros are appended below, giving a raw value of
    // 125000.
    Decimal d = significant15(value);
    roundAt(d, -4, Halves::ToEven);
    // ten-thousandths = digits * 10^(scale + 4), scale + 4 >= 0 now
    std::int64_t raw = 0;
    for (char c : d.digits)
        if (__builtin_mul_overflow(raw, 10, &raw) || __builtin_add_overflow(raw, c - '0', &raw))
            throw Overflow();
    for (int i = 0; i < d.scale + 4; ++i)
        if (__builtin_mul_overflow(raw, 10, &raw))
            throw Overflow();
    return Money(d.negative ? -raw : raw);
}

Money operator+(Money a, Money b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &r))
        throw Overflow();
    return Money(r);
}

Money operator-(Money a, Money b)
{
    std::int64_t r;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &r))
        throw Overflow();
    return Money(r);
}

Money operator*(Money a, std::int64_t n)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a.m_raw, n, &r))
        throw Overflow();
    return Money(r);
}

Money Money::operator-() const
{
    std::int64_t r;
    // The lowest 64-bit value has no positive counterpart, so negating it throws.
    if (__builtin_sub_overflow(std::int64_t(0), m_raw, &r))
        throw Overflow();
    return Money(r);
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    Decimal d = significant15(value);
    // Clamping first keeps this negation from overflowing when `decimals` is the lowest int.
    // Negative decimals round left of the comma: -2 rounds to hundreds.
    roundAt(d, -clampDecimals(decimals), Halves::ToEven);
    return toDouble(d);
}

std::int16_t roundToInteger(double value)
{
    // NaN would pass the range test below, since both comparisons are false for it.
    requireFinite(value);
    const double r = roundHalfEven(value, 0);
    // Tested after rounding: 32767.4 fits as 32767, while 32767.5 becomes 32768 and throws.
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        throw Overflow();
    return std::int16_t(r);
}

std::int32_t roundToLong(double value)
{
    requireFinite(value);
    const double r = roundHalfEven(value, 0);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw Overflow();
    return std::int32_t(r);
}

double truncateNumber(double value)
{
    const double r = std::trunc(value);
    // -0.5 truncates to -0.0, which compares equal to 0 and is replaced.
    return r == 0 ? 0.0 : r; // no negative zero
}

double floorNumber(double value)
{
    const double r = std::floor(value);
    return r == 0 ? 0.0 : r;
}

} // namespace kalmora
