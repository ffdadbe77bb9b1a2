#include "money.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kalmora {

namespace {

// A decimal value: sign, digits (no leading zeros, "0" for zero) and the
// power of ten of the last digit.
struct Digits {
    bool negative = false;
    std::string digits = "0";
    int scale = 0;
};

// The value taken to 15 significant digits. to_chars ignores the C locale,
// so the text always has the form "-d.dddddddddddddde+xx".
Digits significant15(double value)
{
    Digits d;
    if (value == 0)
        return d;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits.clear();
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    int exponent = 0; // after "e": a sign and at least two digits
    if (p != res.ptr && ++p != res.ptr && *p == '+')
        ++p;
    std::from_chars(p, res.ptr, exponent);
    d.scale = exponent - int(d.digits.size()) + 1;
    return d;
}

// Rounds to a multiple of 10^target, halves to even.
void roundHalfEvenAt(Digits &d, int target)
{
    if (d.scale >= target)
        return;
    const std::size_t drop = std::size_t(target - d.scale);
    d.scale = target;
    if (drop > d.digits.size()) { // below a tenth of the unit
        d.digits.assign(1, '0'); // not = "0": g++ 12 -Wrestrict false positive
        d.negative = false;
        return;
    }
    std::string kept = d.digits.substr(0, d.digits.size() - drop);
    const std::string dropped = d.digits.substr(d.digits.size() - drop);
    const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
    const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    const bool up = dropped[0] > '5' || (dropped[0] == '5' && (restNonZero || lastOdd));
    if (up) {
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[std::size_t(i)];
    }
    const auto first = kept.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.assign(1, '0');
        d.negative = false;
    } else {
        d.digits = kept.substr(first);
    }
}

// Exact value back to the nearest double; a text without a decimal point
// reads the same in every C locale.
double toDouble(const Digits &d)
{
    if (d.digits == "0")
        return 0.0;
    const std::string text = (d.negative ? "-" : "") + d.digits + 'e' + std::to_string(d.scale);
    double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v)) // 15 digits of the largest double round above it
        v = std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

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
    Digits d = significant15(value);
    roundHalfEvenAt(d, -4);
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
    if (__builtin_sub_overflow(std::int64_t(0), m_raw, &r))
        throw Overflow();
    return Money(r);
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    Digits d = significant15(value);
    roundHalfEvenAt(d, -clampDecimals(decimals));
    return toDouble(d);
}

std::int16_t roundToInteger(double value)
{
    requireFinite(value);
    const double r = roundHalfEven(value, 0);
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
    return r == 0 ? 0.0 : r; // no negative zero
}

double floorNumber(double value)
{
    const double r = std::floor(value);
    return r == 0 ? 0.0 : r;
}

} // namespace kalmora
