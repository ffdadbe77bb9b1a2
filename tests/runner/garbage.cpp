/*
 * Scans a text for three kinds of garbage and describes the first kind found. garbageIn prefers a
 * non-finite word, then a negative zero, then an exponent; each scan reads from the left and stops
 * at its first hit. An empty result means that nothing was found.
 */
#include "garbage.h"

namespace scenarios {

// "inf", "nan" and their longer spellings, as words.
QString nonFiniteWord(const QString &text)
{
    const QString lower = text.toLower();
    qsizetype i = 0;
    while (i < lower.size()) {
        if (!lower.at(i).isLetter()) {
            ++i;
            continue;
        }
        // The whole run of letters is compared, so "1.#INF" gives the word "inf", while
        // "information" matches nothing.
        qsizetype end = i;
        while (end < lower.size() && lower.at(end).isLetter())
            ++end;
        const QString word = lower.mid(i, end - i);
        if (word == u"inf" || word == u"nan" || word == u"infinity" || word == u"infini")
            return QStringLiteral("\"%1\"").arg(text.mid(i, end - i));
        i = end;
    }
    return QString();
}

namespace {

// A minus before a zero that no other digit follows: "-0", "-0,00", "-0,00 F".
QString negativeZero(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'-' || text.at(i + 1) != u'0')
            continue;
        // A minus straight after a digit or a comma is not taken as a sign: "10-0" passes.
        if (i > 0 && (text.at(i - 1).isDigit() || text.at(i - 1) == u','))
            continue;
        qsizetype j = i + 2;
        if (j < text.size() && text.at(j) == u',') {
            ++j;
            while (j < text.size() && text.at(j) == u'0')
                ++j;
        }
        // "-0,05" stops at the 5 and is skipped; "-0,00 F" stops at the space and is reported as
        // "-0,00".
        if (j < text.size() && (text.at(j).isDigit() || text.at(j) == u','))
            continue;
        return QStringLiteral("a negative zero \"%1\"").arg(text.mid(i, j - i));
    }
    return QString();
}

// "1,5E+20 F": an exponent where an amount belongs.
QString exponentInAmount(const QString &text)
{
    if (!text.trimmed().endsWith(QStringLiteral(" F")))
        return QString();
    // In "1,5E+20 F" the E at index 3 has a digit before it and "+2" after it; the loop bounds
    // keep these neighbours inside the text.
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c == u'E' || c == u'e') && (text.at(i - 1).isDigit() || text.at(i - 1) == u',')
            && (text.at(i + 1) == u'+' || text.at(i + 1) == u'-') && text.at(i + 2).isDigit())
            return QStringLiteral("an exponent in the amount \"%1\"").arg(text);
    }
    return QString();
}

} // namespace

QString garbageIn(const QString &text)
{
    for (const QString &found : {nonFiniteWord(text), negativeZero(text), exponentInAmount(text)})
        if (!found.isEmpty())
            return found;
    return QString();
}

} // namespace scenarios
