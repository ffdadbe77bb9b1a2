/*
 * Turns a date typed day first into a QDate, and steps a date by whole months. readDate has tokens
 * cut the text into runs of digits and of letters, drops the "er" of a first of the month, wants
 * three parts and finds the month by number or through monthOfName. QDate then decides whether the
 * day exists, so a helper may hand on an impossible month such as 0 or 13 and the result is still
 * empty.
 */
#include "finance/calc/entrydate.h"

#include <QStringList>

namespace kalmora::finance {

namespace {

// Lower case, without the accents that French month names carry.
QString folded(const QString &word)
{
    // Lowering comes first so that the small accented letters also cover capitals such as É. The
    // two tables match index by index: keep them equal in length and order.
    QString out = word.toLower();
    static const QString accented = QStringLiteral("éèêëàâäûüùôöîïç");
    static const QString plain = QStringLiteral("eeeeaaauuuooiic");
    for (QChar &c : out) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0)
            c = plain.at(at);
    }
    return out;
}

// 1 to 12 for a month name or the first three letters or more of exactly one.
int monthOfName(const QString &word)
{
    static const char *const names[] = {"janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
                                        "juillet", "aout",    "septembre", "octobre", "novembre", "decembre"};
    const QString w = folded(word);
    if (w.size() < 3)
        return 0;
    int found = 0;
    for (int m = 1; m <= 12; ++m) {
        const QString name = QString::fromLatin1(names[m - 1]);
        if (name == w)
            return m;
        // "jui" begins both juin and juillet and gives 0, while "juil" gives 7.
        if (name.startsWith(w)) {
            if (found)
                return 0;   // the letters name two months
            found = m;
        }
    }
    return found;
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'-' || c == u'.' || c.isSpace();
}

// Runs of digits and runs of letters; empty on any other character.
QStringList tokens(const QString &text)
{
    QStringList out;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty())
            out << current;
        current.clear();
    };
    for (QChar c : text) {
        if (isSeparator(c)) {
            flush();
        } else if (c.isDigit() || c.isLetter()) {
            // A change between digit and letter also ends a run, so "1er" gives "1" and "er", and
            // "15sept1997" gives three parts without a separator.
            if (!current.isEmpty() && current.back().isDigit() != c.isDigit())
                flush();
            current += c;
        } else {
            return {};
        }
    }
    flush();
    return out;
}

// QChar::isDigit accepts the digits of other scripts too; this keeps the numbers of a date to 0 to
// 9.
bool allAsciiDigits(const QString &word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

std::optional<QDate> readDate(const QString &text)
{
    QStringList parts = tokens(text);
    // "1er": the first of the month.
    if (parts.size() == 4 && parts.at(0) == u"1" && folded(parts.at(1)) == u"er")
        parts.removeAt(1);
    if (parts.size() != 3 || !allAsciiDigits(parts.at(0)) || !allAsciiDigits(parts.at(2)))
        return std::nullopt;
    const QString &dayText = parts.at(0), &monthText = parts.at(1), &yearText = parts.at(2);
    if (dayText.size() > 2)
        return std::nullopt;
    int month = 0;
    if (allAsciiDigits(monthText)) {
        if (monthText.size() > 2)
            return std::nullopt;
        month = monthText.toInt();
    } else {
        month = monthOfName(monthText);
    }
    int year = yearText.toInt();
    // The length of the text decides, not its value: "05" is 1905, while "0005" stays year 5 and
    // "996" is refused.
    if (yearText.size() <= 2)
        year += 1900;
    else if (yearText.size() != 4)
        return std::nullopt;
    const QDate date(year, month, dayText.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate addCalendarMonths(const QDate &date, int months)
{
    return date.addMonths(months);
}

} // namespace kalmora::finance
