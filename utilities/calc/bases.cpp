/*
 * Turns the text of an entry field into a number and a number back into text, and filters what may
 * be typed. Hexadecimal and octal readings share one digit run, which gathers an unsigned value
 * within 32 bits whose bits are then taken as a signed number. Writing goes the other way: round
 * to a whole number, take its 32 bits as unsigned, divide by the base until nothing is left.
 * Decimal bypasses both and uses the lenient reader and the plain number text. The optional
 * working only records the steps; the result is the same without it.
 */
#include "utilities/calc/bases.h"

#include "common/core/format.h"
#include "common/core/money.h"
#include "common/core/readers.h"
#include "utilities/calc/figures.h"

#include <QStringList>
#include <cstdint>

namespace kalmora::utilities {

namespace {

// Anything but octal gives 16, Decimal included, so callers deal with decimal before they come
// here.
int radixOf(Base base) { return base == Base::Octal ? 8 : 16; }

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The digits of `radix` from `i` on, blanks among them skipped, as an
// unsigned value; stops before a digit that would go past 32 bits. `count`
// receives the number of digits read, `cut` whether a digit was left out for
// that reason; `digits` and `stop` (when given) the digits read and where the
// reading stopped.
std::uint64_t radixRun(const QString &text, qsizetype i, int radix, int &count, bool &cut,
                       QList<int> *digits = nullptr, qsizetype *stop = nullptr)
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
        // The value is at most 0xFFFFFFFF before this step, so times 16 plus 15 it still fits
        // easily in 64 bits and the test below sees the true result.
        const std::uint64_t next = value * std::uint64_t(radix) + std::uint64_t(d);
        if (next > 0xFFFFFFFFu) {
            cut = true;
            break;
        }
        value = next;
        // Leading zeros count as digits too, although the value stays 0.
        ++count;
        if (digits)
            digits->append(d);
    }
    // After a cut this is the position of the digit left out; after a complete reading it is the
    // size of the text.
    if (stop)
        *stop = i;
    return value;
}

qsizetype firstNonBlank(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// Keeps the 32 bits and changes only their meaning: 2147483647 stays as it is, 2147483648 becomes
// -2147483648.
double signed32(std::uint64_t value) { return double(std::int32_t(std::uint32_t(value))); }

QString radixName(int radix)
{
    switch (radix) {
    case 8: return QStringLiteral("octal");
    case 10: return QStringLiteral("décimal");
    }
    return QStringLiteral("hexadécimal");
}

int radixOfWriting(Base base) { return base == Base::Decimal ? 10 : radixOf(base); }

// The digits of `text` from `from` on read in `radix` as a signed 32-bit value,
// with the working of the reading: each digit times its power of the radix.
double readRadix(const QString &text, qsizetype from, int radix, Working *working)
{
    int count = 0;
    bool cut = false;
    QList<int> digits;
    qsizetype stop = 0;
    // The digits are gathered only when a working will show them.
    const std::uint64_t value = radixRun(text, from, radix, count, cut, working ? &digits : nullptr, &stop);
    const double number = signed32(value);
    if (!working)
        return number;
    QString note;
    // The cut is tested first: it too stops before the end of the text, and the other note would
    // then call a valid digit foreign to the base.
    if (cut)
        note = QStringLiteral("lecture arrêtée avant de dépasser 32 bits");
    else if (stop < text.size())
        note = QStringLiteral("lecture arrêtée à « %1 », qui n'est pas un chiffre de la base %2")
                   .arg(text[stop])
                   .arg(radix);
    QStringList terms;
    // The first digit has the highest power: 1F gives the digits 1 and 15, with powers 1 and 0, so
    // 16 + 15 = 31.
    for (qsizetype i = 0; i < digits.size(); ++i)
        terms << QStringLiteral("%1 × %2").arg(digits[i]).arg(powerText(radix, int(digits.size() - 1 - i)));
    working->given(QStringLiteral("Nombre écrit en %1").arg(radixName(radix)), text.mid(from).trimmed());
    working->add(QStringLiteral("Valeur"), QStringLiteral("somme des chiffres × puissances de %1").arg(radix),
                 terms.isEmpty() ? QStringLiteral("aucun chiffre") : terms.join(QStringLiteral(" + ")),
                 QString::number(value), note);
    // The two differ only when the top bit is set: FFFFFFFE is 4294967294 unsigned, and less
    // 4294967296 it is -2.
    if (number != double(value))
        working->add(QStringLiteral("Valeur sur 32 bits signés"), QStringLiteral("valeur − %1").arg(powerText(2, 32)),
                     QStringLiteral("%1 − 4294967296").arg(value), plainText(number));
    return number;
}

} // namespace

double readInBase(const QString &text, Base base, Working *working)
{
    const qsizetype start = firstNonBlank(text);
    if (base != Base::Decimal)
        return readRadix(text, start, radixOf(base), working);

    // A pasted text may itself carry the prefix of another base.
    const QString rest = text.mid(start);
    // &H1F pasted in decimal is read from its third character as hexadecimal and gives 31; &
    // followed by a character other than H or O gives 0. A lone & goes on to the decimal reading.
    if (rest.size() >= 2 && rest[0] == u'&') {
        const QChar kind = rest[1].toUpper();
        if (kind == u'H' || kind == u'O')
            return readRadix(rest, 2, kind == u'H' ? 16 : 8, working);
        if (working)
            working->given(QStringLiteral("Nombre écrit en décimal"), QStringLiteral("0"));
        return 0.0;
    }
    QString decimal = rest;
    decimal.replace(u',', u'.');
    const double number = lenientRead(decimal);
    if (working)
        working->given(QStringLiteral("Nombre écrit en décimal"), plainText(number));
    return number;
}

std::optional<QString> textInBase(std::optional<double> number, Base base, Working *working)
{
    const int radix = radixOfWriting(base);
    const QString written = QStringLiteral("Écriture en %1").arg(radixName(radix));
    if (working)
        working->title = QStringLiteral("Conversion en %1").arg(radixName(radix));
    const QString none = QStringLiteral("aucun nombre tapé");
    if (base == Base::Decimal) {
        const QString text = number ? plainText(*number) : QString();
        if (working)
            working->add(written, number ? QString() : none, {}, text);
        return text;
    }
    if (!number) {
        if (working)
            working->add(written, none, {}, QStringLiteral("0"));
        return QStringLiteral("0");
    }
    std::int32_t whole = 0;
    try {
        // The overflow is caught here and becomes an empty optional, which callers can tell from
        // the "0" of a number never set.
        whole = roundToLong(*number);
    } catch (const Overflow &) {
        if (working)
            working->add(written, {}, {}, QStringLiteral("impossible"), QStringLiteral("le nombre dépasse 32 bits"));
        return std::nullopt;
    }
    if (working && double(whole) != *number)
        working->add(QStringLiteral("Nombre entier"), {}, plainText(*number), QString::number(whole),
                     QStringLiteral("arrondi à l'unité"));
    // The conversion wraps modulo 2^32, so -1 becomes 4294967295. The divisions then work on a
    // value that is not negative, and each remainder is a valid digit.
    std::uint32_t rest = std::uint32_t(whole);
    if (working && whole < 0)
        working->add(QStringLiteral("Complément à deux sur 32 bits"),
                     QStringLiteral("%1 + nombre").arg(powerText(2, 32)),
                     QStringLiteral("4294967296 − %1").arg(-qint64(whole)), QString::number(rest));
    // The remainders of the successive divisions by the base are the digits,
    // the last one first.
    QString digits;
    // The test comes last so that zero still yields one digit. 300 in hexadecimal: 300 ÷ 16 = 18
    // remainder 12 (C), 18 ÷ 16 = 1 remainder 2, 1 ÷ 16 = 0 remainder 1, hence 12C.
    do {
        const std::uint32_t quotient = rest / std::uint32_t(radix);
        const std::uint32_t remainder = rest % std::uint32_t(radix);
        const QString digit = QString::number(remainder, radix).toUpper();
        if (working)
            working->add(QStringLiteral("%1 ÷ %2").arg(rest).arg(radix), {}, {},
                         QStringLiteral("%1 reste %2").arg(quotient).arg(remainder),
                         remainder >= 10 ? QStringLiteral("chiffre ") + digit : QString());
        digits.prepend(digit);
        rest = quotient;
    } while (rest != 0);
    if (working)
        working->add(written, QStringLiteral("les restes lus du dernier au premier"), {}, digits);
    return digits;
}

bool keyAccepted(QChar typed, Base base)
{
    const char16_t k = typed.unicode();
    // With everything below 0 refused here, the cases only have to check upper limits and the gaps
    // between digits and letters.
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
    // Only the cut flag matters here: 40000000000 in octal is 2^32 and is cut, while leading zeros
    // before 37777777777 do no harm.
    radixRun(text, start, radixOf(base), count, cut);
    if (base == Base::Octal)
        return !cut;
    // Hexadecimal: the digits themselves are counted, leading zeros included.
    int digits = 0;
    // The value alone would let 000000001 through, since it is only 1; counting the digits refuses
    // it as the ninth is typed.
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
