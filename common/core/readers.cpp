/*
 * Both text readers gather whole and decimal digits in one string and fold the separator into the
 * exponent, so 12,5 becomes 125e-1 before conversion. The lenient route stops at the first
 * character it cannot use and keeps what it has; the regional route requires the whole text to be
 * a number and otherwise gives nullopt. The money and integer variants add the rounding of money.h
 * and turn its Overflow into nullopt. Masked fields bypass both routes and supply bare digits with
 * a divisor.
 */
#include "common/core/readers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kalmora {

namespace {

// Exponents are clamped here: far beyond any double, small enough to add to.
constexpr int ExponentLimit = 100000;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of `digits` x 10^exponent, +-inf when too large, 0 when too small.
// The text has no decimal point, so strtod reads it the same in every C locale.
double decimalValue(bool negative, const std::string &digits, long exponent)
{
    const auto first = digits.find_first_not_of('0');
    // Digits that are all zeros return here whatever the sign or exponent, so "-0" gives plain 0
    // and not negative zero.
    if (first == std::string::npos)
        return 0.0;
    const std::string text = digits.substr(first) + 'e' + std::to_string(exponent);
    const double v = std::strtod(text.c_str(), nullptr);
    return negative ? -v : v;
}

bool isLenientBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Reads the exponent digits from `i` up to `end`, blanks skipped when
// `skipBlanks`. False when no digit is there.
bool readExponentDigits(const QString &text, qsizetype &i, qsizetype end, bool skipBlanks, int &exponent)
{
    bool any = false;
    exponent = 0;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (skipBlanks && isLenientBlank(c))
            continue;
        if (!isDigit(c))
            break;
        any = true;
        // Past the limit further digits are still consumed but no longer added, so `i` ends after
        // the whole exponent and the value stays below one million.
        if (exponent < ExponentLimit)
            exponent = exponent * 10 + (c.unicode() - u'0');
    }
    return any;
}

// ---- lenient reading -------------------------------------------------------

// "&H" / "&O" whole numbers. Short ones (up to 4 hex or 6 octal digits whose
// value fits 16 bits) are signed 16-bit values, so &HFFFF is -1; longer ones
// are signed 32-bit values. A digit that would carry the value past 32 bits
// ends the number, like any other character that does not fit.
double readRadix(const QString &text, qsizetype i, int radix)
{
    const int shortDigits = radix == 16 ? 4 : 6;
    std::uint64_t value = 0;
    int count = 0;
    for (; i < text.size(); ++i) {
        if (isLenientBlank(text[i]))
            continue;
        const int d = radixDigit(text[i], radix);
        // The test runs on 64 bits before `value` changes, so the sum cannot wrap. With
        // &HFFFFFFFFF the ninth F is refused and the first eight give -1.
        if (d < 0 || value * std::uint64_t(radix) + std::uint64_t(d) > 0xFFFFFFFFu)
            break;
        value = value * std::uint64_t(radix) + std::uint64_t(d);
        ++count;
    }
    // Both conditions count: &HFFFF is -1, but &H0FFFF has five digits and gives 65535, and
    // &O200000 has six digits but is 65536, too large for 16 bits. A prefix without digits reads
    // as 0.
    if (count <= shortDigits && value <= 0xFFFFu)
        return std::int16_t(std::uint16_t(value));
    return std::int32_t(std::uint32_t(value));
}

// ---- regional reading ------------------------------------------------------

bool isRegionalBlank(QChar c)
{
    return isLenientBlank(c) || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isGroupSeparator(QChar c)
{
    // Narrower than isRegionalBlank: tabs and line ends may surround a number but not group its
    // digits.
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

} // namespace

int radixDigit(QChar c, int radix)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    // The letters are decoded up to 15 whatever the base, so this test is what refuses 8 in octal.
    return d < radix ? d : -1;
}

double lenientRead(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isLenientBlank(text[i]))
        ++i;

    // The prefix is looked for before the sign, so "-&H10" skips this branch, finds no digit after
    // the minus and reads as 0.
    if (i + 1 < n && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        if (kind == u'H')
            return readRadix(text, i + 2, 16);
        if (kind == u'O')
            return readRadix(text, i + 2, 8);
        return 0.0;
    }

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    std::string digits;
    long fractionDigits = 0;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isLenientBlank(c))
            continue;
        if (isDigit(c)) {
            digits += char(c.unicode());
            if (seenPoint)
                ++fractionDigits;
        } else if (c == u'.' && !seenPoint) {
            // A second point falls to the branch below and ends the number: "1.2.3" reads as 1.2.
            // A comma ends it too, so "12,5" reads as 12.
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return 0.0;

    long exponent = 0;
    if (i < n) {
        const QChar marker = text[i].toUpper();
        if (marker == u'E' || marker == u'D') {
            // Works on a copy of the position. When no digit follows the marker the exponent stays
            // 0, so "12 E" reads as 12.
            qsizetype j = i + 1;
            while (j < n && isLenientBlank(text[j]))
                ++j;
            bool expNegative = false;
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                expNegative = text[j] == u'-';
                ++j;
            }
            int e = 0;
            if (readExponentDigits(text, j, n, true, e))
                exponent = expNegative ? -e : e;
        }
    }

    // "1.5D3" has digits 15, one decimal and exponent 3, hence 15e2 = 1500.
    const double v = decimalValue(negative, digits, exponent - fractionDigits);
    if (std::isinf(v)) // an absurd exponent reads as the largest number
        return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

std::optional<double> regionalRead(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isRegionalBlank(text[begin]))
        ++begin;
    while (end > begin && isRegionalBlank(text[end - 1]))
        --end;

    qsizetype i = begin;
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // Whole part: a thousands separator only between two digits.
    std::string digits;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            // The accepted text is copied without its separators, and group width is not checked:
            // "1 234" and "12 34" both give 1234. Two spaces in a row stop the loop, and the text
            // is then refused by the end test. `text[i - 1]` exists because a digit has already
            // been read.
            digits += char(c.unicode());
        } else if (isGroupSeparator(c) && !digits.empty() && isDigit(text[i - 1]) && i + 1 < end
                   && isDigit(text[i + 1])) {
            continue;
        } else {
            break;
        }
    }
    long fractionDigits = 0;
    // Digits are optional on either side of the comma: ",5" reads as 0.5 and "5," as 5, while ","
    // alone fails the test for empty digits.
    if (i < end && text[i] == u',') {
        for (++i; i < end && isDigit(text[i]); ++i) {
            digits += char(text[i].unicode());
            ++fractionDigits;
        }
    }
    if (digits.empty())
        return std::nullopt;

    long exponent = 0;
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        int e = 0;
        // Unlike the lenient route, a marker without digits refuses the whole text, and blanks
        // inside the exponent are not skipped.
        if (!readExponentDigits(text, i, end, false, e))
            return std::nullopt;
        exponent = expNegative ? -e : e;
    }
    // Leftover characters refuse the text, so "12 F" is not a number here.
    if (i != end)
        return std::nullopt;

    const double v = decimalValue(negative, digits, exponent - fractionDigits);
    // A value too large for a double is refused, where lenientRead would give the largest double.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<Money> regionalReadMoney(const QString &text)
{
    const auto v = regionalRead(text);
    if (!v)
        return std::nullopt;
    try {
        return Money::fromNumber(*v);
    } catch (const Overflow &) {
        return std::nullopt;
    }
}

std::optional<std::int16_t> regionalReadInteger(const QString &text)
{
    const auto v = regionalRead(text);
    if (!v)
        return std::nullopt;
    try {
        // Fractions are rounded, not refused: "2,5" gives 2. "32768" overflows and gives nullopt.
        return roundToInteger(*v);
    } catch (const Overflow &) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> regionalReadLong(const QString &text)
{
    const auto v = regionalRead(text);
    if (!v)
        return std::nullopt;
    try {
        return roundToLong(*v);
    } catch (const Overflow &) {
        return std::nullopt;
    }
}

bool isNumeric(const QString &text)
{
    return regionalRead(text).has_value();
}

namespace {

QString withDecimalComma(const QString &text)
{
    // "1.234.567" and "1.234,5" are left as they are, and the regional reading then refuses them
    // for their points. "1 234.5" becomes "1 234,5" and reads as 1234.5.
    if (text.count(u'.') != 1 || text.contains(u','))
        return text;
    return QString(text).replace(u'.', u',');
}

} // namespace

std::optional<double> answerRead(const QString &text) { return regionalRead(withDecimalComma(text)); }

std::optional<Money> answerReadMoney(const QString &text) { return regionalReadMoney(withDecimalComma(text)); }

double maskedAmountReading(const QString &digits, int divisor)
{
    // Characters other than 0-9 (none in a well-formed mask) are ignored.
    std::string whole;
    for (QChar c : digits)
        if (isDigit(c))
            whole += char(c.unicode());
    const double value = decimalValue(false, whole, 0);
    // "12345" with divisor 100 gives 123.45. A zero or negative divisor leaves the whole number
    // undivided.
    return divisor > 0 ? value / divisor : value;
}

Money maskedMoneyReading(const QString &digits, int divisor)
{
    // The divisor must divide 10000 exactly, otherwise the step below would lose its fraction.
    // Testing for zero first also protects the remainder operation.
    if (divisor <= 0 || 10000 % divisor != 0)
        throw Overflow();
    const std::int64_t step = 10000 / divisor;   // ten-thousandths per unit of the last slot
    std::int64_t raw = 0;
    for (QChar c : digits) {
        if (!isDigit(c))
            continue;
        if (__builtin_mul_overflow(raw, std::int64_t(10), &raw)
            || __builtin_add_overflow(raw, std::int64_t(c.unicode() - u'0'), &raw))
            throw Overflow();
    }
    // "12345" with divisor 100 has step 100, so raw is 1234500, which is 123.45 francs. The digits
    // may fit 64 bits and the scaled amount not, hence this second check.
    if (__builtin_mul_overflow(raw, step, &raw))
        throw Overflow();
    return Money::fromRaw(raw);
}

} // namespace kalmora
