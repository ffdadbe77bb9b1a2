/*
 * Writes numbers, money and dates as French text, and counts intervals between dates. Numbers
 * become exact decimal digits, formatDecimal() settles named patterns and the money sign, and
 * applyPattern() rounds to the pattern's decimals and places the digits. An empty pattern goes to
 * plainText(), which chooses between plain and exponent notation. Date patterns are read as runs
 * of one letter. No result is kept between calls, but the currency chosen at that moment decides
 * the sign.
 */
#include "common/core/format.h"
#include "common/core/currency.h"
#include "common/core/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kalmora {

namespace {

// ---- exact decimal digits ----------------------------------------------------

using namespace decimal;

// The whole digits (empty for zero) and exactly `decimals` fraction digits of
// a value already rounded to that many decimals.
void splitFixed(const Decimal &d, int decimals, std::string &whole, std::string &fraction)
{
    whole.clear();
    if (d.isZero()) {
        fraction.assign(std::size_t(decimals), '0');
        return;
    }
    // Needs d.scale + decimals to be zero or more, which roundAt() ensures. 12.5 with two decimals
    // is "125" at scale -1: one zero is added, then "1250" splits into "12" and "50".
    std::string all = d.digits + std::string(std::size_t(d.scale + decimals), '0');
    // 0.05 with two decimals has the single digit "5", padded to "05"; the whole part stays empty
    // and the pattern decides whether a zero shows.
    if (all.size() <= std::size_t(decimals))
        all.insert(0, std::size_t(decimals) - all.size(), '0');
    else
        whole = all.substr(0, all.size() - std::size_t(decimals));
    fraction = all.substr(all.size() - std::size_t(decimals));
}

// ---- numeric patterns --------------------------------------------------------

bool isDigitPosition(QChar c)
{
    return c == u'0' || c == u'#';
}

// A numeric pattern: literal text before and after the digit positions, the
// whole-part and fraction-part positions (with any literals among them).
struct NumberPattern {
    QString prefix;
    QString wholePart;
    QString fractionPart;
    QString suffix;
    bool hasPoint = false;
    bool grouping = false;
    int minWholeDigits = 0; // positions from the first '0' on
    int decimals = 0;
    int minDecimals = 0; // positions up to the last '0'
};

// "#,##0.00 F" gives the whole part "#,##0", fraction part "00", suffix " F", grouping, at least
// one whole digit, and two decimals, both required.
NumberPattern parsePattern(const QString &pattern)
{
    NumberPattern p;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A "." counts wherever it stands, so literal text around the digit positions must not
        // contain one.
        if (isDigitPosition(pattern[i]) || pattern[i] == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.prefix = pattern;
        return p;
    }
    p.prefix = pattern.left(first);
    p.suffix = pattern.mid(last + 1);
    const QString section = pattern.mid(first, last - first + 1);
    const qsizetype point = section.indexOf(u'.');
    p.hasPoint = point >= 0;
    p.wholePart = p.hasPoint ? section.left(point) : section;
    p.fractionPart = p.hasPoint ? section.mid(point + 1) : QString();

    int positions = 0;
    int firstZero = -1;
    bool commaAfterDigit = false;
    for (QChar c : p.wholePart) {
        if (isDigitPosition(c)) {
            // Grouping needs a digit position on both sides of the comma: "#,##0" asks for it,
            // "0," does not.
            if (commaAfterDigit)
                p.grouping = true;
            if (c == u'0' && firstZero < 0)
                firstZero = positions;
            ++positions;
        } else if (c == u',' && positions > 0) {
            commaAfterDigit = true;
        }
    }
    // Every position from the first "0" on is required, "#" included: "0#" shows at least two
    // digits.
    p.minWholeDigits = firstZero < 0 ? 0 : positions - firstZero;

    for (QChar c : p.fractionPart) {
        if (isDigitPosition(c)) {
            ++p.decimals;
            if (c == u'0')
                p.minDecimals = p.decimals;
        }
    }
    return p;
}

QString applyPattern(Decimal d, const QString &patternText)
{
    const NumberPattern p = parsePattern(patternText);
    if (p.wholePart.isEmpty() && !p.hasPoint)
        return p.prefix; // no digit position: the text alone

    // Rounding comes before the split so that a carry can reach the whole digits: 999.995 with
    // "0.00" gives "1000,00".
    roundAt(d, -p.decimals, Halves::AwayFromZero);
    std::string whole;
    std::string fraction;
    splitFixed(d, p.decimals, whole, fraction);
    if (whole.size() < std::size_t(p.minWholeDigits))
        whole.insert(0, std::size_t(p.minWholeDigits) - whole.size(), '0');
    // Zeros go only from optional places: 2.5 with "0.0#" has the fraction "50" and keeps "5".
    while (fraction.size() > std::size_t(p.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    // Whole digits fill the positions from the right; the digits left over
    // go before the first position. Commas only ask for grouping.
    std::vector<QString> pieces; // right to left
    std::size_t left = whole.size();
    int placed = 0;
    // Takes the next digit from the right, so callers check `left` first. The blank goes in before
    // the fourth and seventh digits: 1234567 becomes "1 234 567".
    auto placeDigit = [&] {
        if (p.grouping && placed > 0 && placed % 3 == 0)
            pieces.push_back(QStringLiteral(" "));
        pieces.push_back(QString(QChar(whole[--left])));
        ++placed;
    };
    // A position with no digit left writes nothing, but literals among the positions are still
    // written.
    for (qsizetype k = p.wholePart.size() - 1; k >= 0; --k) {
        const QChar c = p.wholePart[k];
        if (isDigitPosition(c)) {
            if (left > 0)
                placeDigit();
        } else if (c != u',') {
            pieces.push_back(QString(c));
        }
    }
    while (left > 0)
        placeDigit();

    QString out;
    // The minus stands before the prefix. An amount such as -0.001 that rounds to zero shows none.
    if (d.negative && !d.isZero())
        out += u'-';
    out += p.prefix;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        out += *it;
    // The comma follows from the pattern's point, not from the digits left: 3 with "0.##" gives
    // "3,".
    if (p.hasPoint) {
        out += u',';
        std::size_t next = 0;
        for (QChar c : p.fractionPart) {
            if (isDigitPosition(c)) {
                if (next < fraction.size())
                    out += QChar(fraction[next]);
                ++next;
            } else if (c != u',') {
                out += c;
            }
        }
    }
    out += p.suffix;
    return out;
}

// Named patterns; "Percent" shows the value times 100. The money sign of a
// pattern is the currency's sign.
QString formatDecimal(Decimal d, const QString &pattern)
{
    if (pattern.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0)
        return applyPattern(d, withPatternSign(QStringLiteral("#,##0.00 F")));
    if (pattern.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0) {
        // Moving the scale multiplies by 100 without binary error: 0.055 is "55" at scale -3, then
        // at -1, and shows as "5,50%".
        if (!d.isZero())
            d.scale += 2;
        return applyPattern(d, QStringLiteral("0.00%"));
    }
    return applyPattern(d, withPatternSign(pattern));
}

// ---- dates -------------------------------------------------------------------

// Indexed by QDate::dayOfWeek() - 1 (Monday first) and month - 1.
const char *const ShortDays[] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
const char *const LongDays[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
const char *const ShortMonths[] = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                                   "juil.", "août", "sept.", "oct.", "nov.", "déc."};
const char *const LongMonths[] = {"janvier", "février", "mars", "avril", "mai", "juin",
                                  "juillet", "août", "septembre", "octobre", "novembre", "décembre"};

QString twoDigits(int n)
{
    // Two is a minimum width: a three-digit number, such as a large exponent, is written whole.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A year of the four-digit form keeps four digits (0998), as dates are read.
QString fourDigitYear(int year)
{
    return year < 0 ? QString::number(year) : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString applyDatePattern(const QDate &date, const QTime &time, const QString &pattern)
{
    QString out;
    qsizetype i = 0;
    // Each turn takes one run of a letter, in either case, up to the longest form it has; the rest
    // of the run starts the next turn. "ddddd" therefore gives the day's name, then its number.
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        qsizetype take = 0;
        if (c == u'd') {
            take = std::min<qsizetype>(run, 4);
            // One or two letters use the day of the month, three or four an index from 0 for
            // Monday.
            const int day = take <= 2 ? date.day() : date.dayOfWeek() - 1;
            out += take == 1 ? QString::number(day)
                 : take == 2 ? twoDigits(day)
                 : QString::fromUtf8(take == 3 ? ShortDays[day] : LongDays[day]);
        } else if (c == u'm') {
            // "m" is the month even after hours; minutes are "n", so a time is written "hh:nn".
            take = std::min<qsizetype>(run, 4);
            const int month = date.month();
            out += take == 1 ? QString::number(month)
                 : take == 2 ? twoDigits(month)
                 : QString::fromUtf8(take == 3 ? ShortMonths[month - 1] : LongMonths[month - 1]);
        } else if (c == u'y' && run >= 2) {
            // A lone "y" is copied as text, and "yyy" gives the two-digit year followed by a "y".
            take = run >= 4 ? 4 : 2;
            // The second remainder keeps years before 0 within 0 to 99: -5 gives 95.
            out += take == 4 ? fourDigitYear(date.year()) : twoDigits(((date.year() % 100) + 100) % 100);
        } else if (c == u'h' || c == u'n' || c == u's') {
            take = std::min<qsizetype>(run, 2);
            const int n = c == u'h' ? time.hour() : c == u'n' ? time.minute() : time.second();
            out += take == 1 ? QString::number(n) : twoDigits(n);
        } else {
            take = 1;
            out += pattern[i];
        }
        i += take;
    }
    return out;
}

// Julian day of the last `firstDay` on or before the date.
qint64 weekStart(const QDate &date, Qt::DayOfWeek firstDay)
{
    // Adding 7 keeps the remainder from going negative: for a Wednesday (3) with weeks from Sunday
    // (7), (3 - 7 + 7) % 7 goes back 3 days.
    return date.toJulianDay() - (date.dayOfWeek() - int(firstDay) + 7) % 7;
}

} // namespace

QString plainText(double value)
{
    // A value that is no number has no text: whatever a calculation lets
    // through, a field shows nothing rather than "Inf" or "NaN".
    if (!std::isfinite(value))
        return QString();
    // Fifteen digits hide binary residue: 0.1 + 0.2 is written "0,3".
    const Decimal d = significant15(value);
    if (d.isZero())
        return QStringLiteral("0");

    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const int length = int(d.digits.size());
    const int exponent = d.scale + length - 1; // power of ten of the first digit
    QString out = d.negative ? QStringLiteral("-") : QString();
    // 0.0001 is still written out, while 0.00001 becomes "1E-05"; at the other end 1E+15 is the
    // first power of ten with an exponent.
    if (exponent >= 15 || exponent < -4) {
        out += digits.front();
        if (length > 1)
            out += u',' + digits.mid(1);
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += twoDigits(std::abs(exponent));
    } else if (d.scale >= 0) {
        out += digits + QString(d.scale, u'0');
    } else if (exponent >= 0) {
        // 1234.5 is "12345" at scale -1, so the exponent is 3 and the comma goes after four
        // digits.
        out += digits.left(exponent + 1) + u',' + digits.mid(exponent + 1);
    } else {
        out += QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    }
    return out;
}

QString formatNumber(double value, const QString &pattern)
{
    // Infinities and NaN must turn off here, before significant15() reads digits from their text.
    if (!std::isfinite(value) || pattern.isEmpty())
        return plainText(value);
    return formatDecimal(significant15(value), pattern);
}

QString formatMoney(Money value, const QString &pattern)
{
    // Without a pattern the amount passes through a double and 15 digits; with one, its exact
    // ten-thousandths are used, however large it is.
    if (pattern.isEmpty())
        return plainText(value.toNumber());
    return formatDecimal(exactDigits(value), pattern);
}

QString formatDate(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    // Midnight stands in for the time, so hour, minute and second letters give zeros.
    return applyDatePattern(date, QTime(0, 0), pattern);
}

QString formatDateTime(const QDateTime &dateTime, const QString &pattern)
{
    if (!dateTime.isValid())
        return QString();
    return applyDatePattern(dateTime.date(), dateTime.time(), pattern);
}

// Counts boundaries crossed, not full units elapsed: from 31 December 23:59 to 1 January 00:01 is
// one year, one month, one day, one hour and two minutes. The result is negative when `to` falls
// in an earlier unit than `from`.
qint64 dateDiff(const QString &unit, const QDateTime &from, const QDateTime &to, Qt::DayOfWeek firstDay)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    const QDate a = from.date();
    const QDate b = to.date();
    const QTime ta = from.time();
    const QTime tb = to.time();
    const QString u = unit.toLower();

    const qint64 days = a.daysTo(b);
    // Built from days down to minutes, each step ignoring the smaller units: 10:59 to 11:00 is one
    // hour and also one minute.
    const qint64 hours = days * 24 + (tb.hour() - ta.hour());
    const qint64 minutes = hours * 60 + (tb.minute() - ta.minute());
    if (u == u"d")
        return days;
    // Both week starts fall on the same weekday, so the division leaves no remainder.
    if (u == u"ww")
        return (weekStart(b, firstDay) - weekStart(a, firstDay)) / 7;
    if (u == u"m")
        return 12 * qint64(b.year() - a.year()) + (b.month() - a.month());
    // November to the next February is 4 + (0 - 3), one quarter.
    if (u == u"q")
        return 4 * qint64(b.year() - a.year()) + ((b.month() - 1) / 3 - (a.month() - 1) / 3);
    if (u == u"yyyy")
        return b.year() - a.year();
    if (u == u"h")
        return hours;
    if (u == u"n")
        return minutes;
    if (u == u"s")
        return minutes * 60 + (tb.second() - ta.second());
    // An unknown unit gives 0, which a caller can't tell from an interval of zero.
    return 0;
}

} // namespace kalmora
