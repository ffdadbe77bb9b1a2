#include "utilities/calc/bases.h"

#include "common/core/format.h"
#include "common/core/money.h"
#include "common/core/readers.h"

#include <cstdint>

namespace kalmora::utilities {

namespace {

int radixOf(Base base) { return base == Base::Octal ? 8 : 16; }

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The digits of `radix` from `i` on, blanks among them skipped, as an
// unsigned value; stops before a digit that would go past 32 bits. `count`
// receives the number of digits read, `cut` whether a digit was left out for
// that reason.
std::uint64_t radixRun(const QString &text, qsizetype i, int radix, int &count, bool &cut)
{
    std::uint64_t value = 0;
    count = 0;
    cut = false;
    for (; i < text.size(); ++i) {
        if (isBlank(text[i]))
            continue;
        const int d = radixDigit(text[i], radix);
        if (d < 0)
            break;
        const std::uint64_t next = value * std::uint64_t(radix) + std::uint64_t(d);
        if (next > 0xFFFFFFFFu) {
            cut = true;
            break;
        }
        value = next;
        ++count;
    }
    return value;
}

qsizetype firstNonBlank(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

double signed32(std::uint64_t value) { return double(std::int32_t(std::uint32_t(value))); }

} // namespace

double readInBase(const QString &text, Base base)
{
    const qsizetype start = firstNonBlank(text);
    int count = 0;
    bool cut = false;
    if (base != Base::Decimal)
        return signed32(radixRun(text, start, radixOf(base), count, cut));

    // A pasted text may itself carry the prefix of another base.
    const QString rest = text.mid(start);
    if (rest.size() >= 2 && rest[0] == u'&') {
        const QChar kind = rest[1].toUpper();
        if (kind == u'H' || kind == u'O')
            return signed32(radixRun(rest, 2, kind == u'H' ? 16 : 8, count, cut));
        return 0.0;
    }
    QString decimal = rest;
    decimal.replace(u',', u'.');
    return lenientRead(decimal);
}

std::optional<QString> textInBase(std::optional<double> number, Base base)
{
    if (base == Base::Decimal)
        return number ? plainText(*number) : QString();
    if (!number)
        return QStringLiteral("0");
    std::int32_t whole = 0;
    try {
        whole = roundToLong(*number);
    } catch (const Overflow &) {
        return std::nullopt;
    }
    return QString::number(std::uint32_t(whole), radixOf(base)).toUpper();
}

bool keyAccepted(QChar typed, Base base)
{
    const char16_t k = typed.unicode();
    if (k < u'0')
        return false;
    switch (base) {
    case Base::Octal: return k <= u'7';
    case Base::Decimal: return k <= u'9';
    case Base::Hexadecimal: return k <= u'9' || (k >= u'A' && k <= u'F') || (k >= u'a' && k <= u'f');
    case Base::None: return true;
    }
    return false;
}

bool fitsTyping(const QString &text, Base base)
{
    if (base == Base::Decimal)
        return true;
    const qsizetype start = firstNonBlank(text);
    int count = 0;
    bool cut = false;
    radixRun(text, start, radixOf(base), count, cut);
    if (base == Base::Octal)
        return !cut;
    // Hexadecimal: the digits themselves are counted, leading zeros included.
    int digits = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (isBlank(text[i]))
            continue;
        if (radixDigit(text[i], 16) < 0)
            break;
        ++digits;
    }
    return digits <= 8;
}

} // namespace kalmora::utilities
