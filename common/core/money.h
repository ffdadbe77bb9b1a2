// Exact money values and the rounding rules shared by every calculator.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace kalmora {

// Thrown when a value does not fit the type it is stored into (money beyond
// about 922 337 203 685 477 francs, an integer beyond 16 bits, a long beyond
// 32 bits, or a value that is not a finite number). Window code catches it in
// its handler and shows the overflow error box.
class Overflow : public std::overflow_error {
public:
    Overflow() : std::overflow_error("valeur hors limites") {}
};

// An amount in francs held as a signed 64-bit count of ten-thousandths.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    // Rounds to the nearest ten-thousandth, halves to even, on the value taken
    // to 15 significant digits (0.00015 gives 0.0002). Throws Overflow.
    static Money fromNumber(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    double toNumber() const { return double(m_raw) / 10000.0; }
    constexpr bool isZero() const { return m_raw == 0; }

    // Exact arithmetic; each throws Overflow instead of wrapping.
    friend Money operator+(Money a, Money b);
    friend Money operator-(Money a, Money b);
    friend Money operator*(Money a, std::int64_t n);
    Money operator-() const;
    Money &operator+=(Money b) { return *this = *this + b; }
    Money &operator-=(Money b) { return *this = *this - b; }

    friend constexpr bool operator==(Money a, Money b) { return a.m_raw == b.m_raw; }
    friend constexpr auto operator<=>(Money a, Money b) { return a.m_raw <=> b.m_raw; }

private:
    constexpr explicit Money(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// The value taken to 15 significant digits, then to `decimals` decimal places,
// halves to even. Non-finite values are returned unchanged.
double roundHalfEven(double value, int decimals);

// Storing into a 16-bit integer or a 32-bit long: nearest whole number, halves
// to even (2.5 gives 2, 3.5 gives 4). Throw Overflow outside the type's range.
std::int16_t roundToInteger(double value);
std::int32_t roundToLong(double value);

// Drops the fraction toward zero (-2.7 gives -2) / largest whole number not
// above the value (-2.7 gives -3).
double truncateNumber(double value);
double floorNumber(double value);

} // namespace kalmora
