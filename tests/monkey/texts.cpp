/*
 * Makes the random texts for the monkey's fields and input boxes out of a few small generators for
 * digits, amounts, dates, extreme values and stray characters. anyText and anyAnswer mix these by
 * a weighted draw, and clean repeats the draw until the watch's garbageIn finds nothing in the
 * text. No state is kept here: everything comes from the caller's Random, which each draw moves
 * on, so the order of the draws is part of what a seed means.
 */
#include "texts.h"

#include "watch.h"

#include <QStringList>

namespace monkey {

// low must not be above high. The standard fixes the numbers of the engine but not how the
// distribution maps them, so one seed can give other actions under another standard library.
int between(Random &random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Draws from 1 to 100, so 0 is never true and 100 always is.
bool chance(Random &random, int percent) { return between(random, 1, 100) <= percent; }

namespace {

QChar pick(Random &random, const QString &from) { return from.at(between(random, 0, int(from.size()) - 1)); }

QString digits(Random &random, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + between(random, 0, 9));
    return out;
}

// "1 234,56", "-12,5", "1500": an amount or a rate written the French way.
QString regionalNumber(Random &random)
{
    QString whole = digits(random, between(random, 1, 13));
    // Leading zeros go, but the last digit stays: 0042 becomes 42 and 000 becomes 0.
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    // Spaces go in from the right, so an insertion does not shift the places still to come:
    // 1234567 becomes 1234 567, then 1 234 567. Stopping above 0 keeps a space from the front of
    // 123.
    if (chance(random, 40))
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u' ');
    QString out = chance(random, 15) ? QStringLiteral("-") + whole : whole;
    if (chance(random, 60))
        out += u',' + digits(random, between(random, 1, 4));
    return out;
}

QString dateText(Random &random)
{
    static const QStringList months = {QStringLiteral("janvier"), QStringLiteral("février"), QStringLiteral("mars"),
                                       QStringLiteral("AVRIL"),   QStringLiteral("mai"),     QStringLiteral("juin"),
                                       QStringLiteral("juil."),   QStringLiteral("août"),    QStringLiteral("sept"),
                                       QStringLiteral("oct"),     QStringLiteral("nov."),    QStringLiteral("déc")};
    // The ranges reach one past the valid days and months at both ends, so impossible dates such
    // as 32/13/0 are among the texts.
    const int day = between(random, 0, 32), month = between(random, 0, 13), year = between(random, 0, 2100);
    switch (between(random, 0, 3)) {
    case 0: return QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year);
    // Two digits each: day 5, month 3 and year 1907 give 05/03/07.
    case 1: return QStringLiteral("%1/%2/%3").arg(day, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')).arg(year % 100);
    // The month's name is drawn afresh, as the number drawn above may be 0 or 13 and has no name.
    case 2: return QStringLiteral("%1 %2 %3").arg(day == 1 ? QStringLiteral("1er") : QString::number(day))
                                           .arg(months.at(between(random, 0, 11))).arg(year);
    default: return QStringLiteral("%1-%2-%3").arg(day).arg(month).arg(year);
    }
}

// The largest and smallest values people try.
QString extremeNumber(Random &random)
{
    static const QStringList extremes = {
        QStringLiteral("999999999999999"), QStringLiteral("9999999999"), QStringLiteral("0"),
        QStringLiteral("0,0001"),          QStringLiteral("1E+300"),     QStringLiteral("1,5E-300"),
        QStringLiteral("32767"),           QStringLiteral("32768"),      QStringLiteral("2147483648"),
        QStringLiteral("-32769"),          QStringLiteral("65535"),      QStringLiteral("1e308"),
        QStringLiteral("&HFFFF"),          QStringLiteral("&O777"),      QStringLiteral("99999999999999999999"),
        QStringLiteral("4E+15"),           QStringLiteral("1D+10"),      QStringLiteral("100"),
        QStringLiteral("360"),             QStringLiteral("1"),          QStringLiteral("-1"),
        QStringLiteral("12"),              QStringLiteral("480"),        QStringLiteral("0,5")};
    return extremes.at(between(random, 0, int(extremes.size()) - 1));
}

QString strayText(Random &random, int length)
{
    // The comma, point, minus, plus and space stand twice, so each is drawn twice as often as any
    // other character.
    static const QString characters = QStringLiteral("0123456789,,..--++  eEdDhHoO&abcxyzAFéàç%/*()'\"\\$:;=");
    QString out;
    for (int i = 0; i < length; ++i)
        out += pick(random, characters);
    return out;
}

QString anyText(Random &random)
{
    switch (between(random, 0, 9)) {
    case 0: case 1: return digits(random, between(random, 1, 6));
    case 2: case 3: return regionalNumber(random);
    case 4: return extremeNumber(random);
    case 5: return dateText(random);
    case 6: return strayText(random, between(random, 1, 12));
    case 7: return digits(random, between(random, 15, 60));   // a long string
    case 8: return strayText(random, between(random, 20, 80));
    default: return QString(pick(random, QStringLiteral("0123456789,-+ .&eE")));
    }
}

// Texts that hold garbage themselves would be taken for the program's.
QString clean(Random &random, QString (*make)(Random &))
{
    // Ends only when a text passes, so the generator handed in must be able to make one without
    // garbage. Each rejected text has still used up draws.
    for (;;) {
        QString text = make(random);
        if (scenarios::garbageIn(text).isEmpty())
            return text;
    }
}

QString maskedText(Random &random)
{
    if (chance(random, 15))
        return clean(random, anyText);
    // The upper bound is drawn first: 20 digits one time in five, otherwise 6, so some texts are
    // far longer than usual.
    return digits(random, between(random, 1, chance(random, 20) ? 20 : 6));
}

} // namespace

QString typedText(Random &random, bool masked) { return masked ? maskedText(random) : clean(random, anyText); }

QString pastedText(Random &random, bool masked) { return typedText(random, masked); }

QString composedText(Random &random, bool masked)
{
    // The full-width and Arabic-Indic digits are decimal digits to Unicode, and so to
    // QChar::isDigit, without being 0 to 9; the superscript and the fraction are not.
    static const QStringList composed = {QStringLiteral("ê"), QStringLiteral("é"), QStringLiteral("ç"),
                                         QStringLiteral("œ"), QStringLiteral("１２３"), QStringLiteral("٤٥"),
                                         QStringLiteral("²"), QStringLiteral("½")};
    if (chance(random, 40))
        return composed.at(between(random, 0, int(composed.size()) - 1));
    return typedText(random, masked);
}

namespace {

// An empty answer is one of the six cases. It is still an answer, apart from the cancel that
// topUpAnswers queues.
QString anyAnswer(Random &random)
{
    switch (between(random, 0, 5)) {
    case 0: return regionalNumber(random);
    case 1: return dateText(random);
    case 2: return extremeNumber(random);
    case 3: return digits(random, between(random, 1, 4));
    case 4: return QString();
    default: return anyText(random);
    }
}

} // namespace

QString answerText(Random &random) { return clean(random, anyAnswer); }

} // namespace monkey
