#include "common/core/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kalmora::decimal {

namespace {

// The value is unchanged: "1500" at scale -2 becomes "15" at scale 0. One digit must remain.
void dropTrailingZeros(Decimal &d)
{
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.scale;
    }
}

void setZero(Decimal &d)
{
    d.digits.assign(1, '0'); // not = "0": g++ 12 -Wrestrict false positive
    d.negative = false;
}

} // namespace

Decimal significant15(double value)
{
    Decimal d;
    if (value == 0)
        return d;
    // to_chars ignores the C locale: the text is always "-d.dddddddddddddde+xx".
    char buf[40];
    // One digit before the point and 14 after it make the 15.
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
    // from_chars accepts a minus but no plus, so the plus is stepped over.
    if (p != res.ptr && ++p != res.ptr && *p == '+')
        ++p;
    std::from_chars(p, res.ptr, exponent);
    // For 125 the text holds 15 digits and exponent 2, giving scale -12; dropping twelve zeros
    // leaves "125" at scale 0.
    d.scale = exponent - int(d.digits.size()) + 1;
    dropTrailingZeros(d);
    return d;
}

Decimal exactDigits(Money value)
{
    Decimal d;
    const std::int64_t raw = value.raw();
    if (raw == 0)
        return d;
    d.negative = raw < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    const std::uint64_t magnitude = d.negative ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
    d.digits = std::to_string(magnitude);
    d.scale = -4;
    dropTrailingZeros(d);
    return d;
}

void roundAt(Decimal &d, int target, Halves halves)
{
    if (d.scale >= target)
        return;
    const std::size_t drop = std::size_t(target - d.scale);
    d.scale = target;
    // With 0.04 rounded to units, two places go but there is one digit: zero. With 0.6 the counts
    // are equal, `kept` is empty and the carry below can still make "1".
    if (drop > d.digits.size()) { // below a tenth of the unit
        setZero(d);
        return;
    }
    std::string kept = d.digits.substr(0, d.digits.size() - drop);
    const std::string dropped = d.digits.substr(d.digits.size() - drop);
    // 2.665 to two decimals keeps "266" and drops "5": ToEven stays at 2.66, AwayFromZero gives
    // 2.67. Any nonzero digit after the 5 rounds up in both modes.
    bool up = dropped[0] > '5';
    if (dropped[0] == '5') {
        const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
        const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        up = halves == Halves::AwayFromZero || restNonZero || lastOdd;
    }
    if (up) {
        int i = int(kept.size()) - 1;
        // The carry turns trailing nines to zeros; when it runs off the front, "999" becomes
        // "1000".
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[std::size_t(i)];
    }
    const auto first = kept.find_first_not_of('0');
    if (first == std::string::npos)
        setZero(d);
    else
        d.digits = kept.substr(first);
}

double toDouble(const Decimal &d)
{
    if (d.isZero())
        return 0.0;
    // A text without a decimal point reads the same in every C locale.
    const std::string text = (d.negative ? "-" : "") + d.digits + 'e' + std::to_string(d.scale);
    double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v)) // 15 digits of the largest double round above it
        v = std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

} // namespace kalmora::decimal
