/*
 * Counts the days between two dates given as day and month, and writes out the sum that leads to
 * them. daysToRun takes a plain difference within one month; otherwise it adds the rest of the
 * bill's month, the whole months between and the due day. Both ways end in addCount, which writes
 * the final line of the working. Days are not checked against the length of their month.
 */
#include "bank/calc/daystorun.h"

#include "common/core/format.h"

#include <QStringList>

namespace kalmora::bank {

namespace {

// A number outside 1 to 12 is shown as digits, which keeps the table lookup within bounds.
QString monthName(int month)
{
    static const char *const names[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString::number(month);
}

// The count as the "###" field shows it; zero shows as an empty field, so
// the working says it.
void addCount(Working &w, const QString &formula, const QString &figures, int days)
{
    // The reference returned by add lets the value and the note of this same step be changed after
    // formatting.
    Step &count = w.add(QStringLiteral("Jours à courir"), formula, figures, formatNumber(days, QStringLiteral("###")));
    if (days == 0) {
        count.value = QStringLiteral("0");
        count.note = QStringLiteral("le champ reste vide");
    } else if (days < 0) {
        count.note = QStringLiteral("l'échéance précède la date de l'effet");
    }
}

} // namespace

int monthLength(int month, bool leapYear)
{
    switch (month) {
    case 2: return leapYear ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

DayCount daysToRun(int billDay, int billMonth, int dueDay, int dueMonth, bool leapYear)
{
    DayCount result;
    Working &w = result.working;
    w.title = QStringLiteral("Jours à courir");
    w.given(QStringLiteral("Date de l'effet"), QStringLiteral("%1 %2").arg(billDay).arg(monthName(billMonth)));
    w.given(QStringLiteral("Échéance"), QStringLiteral("%1 %2").arg(dueDay).arg(monthName(dueMonth)));
    w.given(QStringLiteral("Année bissextile"), leapYear ? QStringLiteral("oui") : QStringLiteral("non"));

    const int gap = dueMonth - billMonth;
    // Within one month the year is taken to be the same, so 25 March to 10 March gives −15, not
    // almost a year.
    if (gap == 0) {
        result.days = dueDay - billDay;
        addCount(w, QStringLiteral("Jour d'échéance − jour de l'effet"),
                 QStringLiteral("%1 − %2").arg(dueDay).arg(billDay), result.days);
        return result;
    }
    // A negative gap wraps into the next year: November to February is 2 − 11 = −9, hence 3 months
    // ahead. At most 11 months lie ahead, so the span meets February once at most and one leap
    // year flag is enough.
    const int monthsAhead = gap > 0 ? gap : gap + 12;
    const int billMonthLength = monthLength(billMonth, leapYear);
    // Leaves out the bill's own day: 20 November leaves 30 − 20 = 10 days.
    const int rest = billMonthLength - billDay;
    w.add(QStringLiteral("Jours restants en ") + monthName(billMonth), QStringLiteral("Jours du mois − jour de l'effet"),
          QStringLiteral("%1 − %2").arg(billMonthLength).arg(billDay), QString::number(rest));
    int days = rest + dueDay;
    QStringList names, lengths;
    // Visits the months strictly between the two dates; the modulo works on months counted from 0
    // so that December leads to January. From 20 November to 10 February it adds 31 and 31 to 10 +
    // 10, giving 82 days.
    for (int step = 1; step < monthsAhead; ++step) {
        const int month = (billMonth - 1 + step) % 12 + 1;
        const int length = monthLength(month, leapYear);
        days += length;
        names << monthName(month);
        lengths << QString::number(length);
    }
    result.days = days;
    // Neighbouring months have no whole month between them, so the formula drops that term: 20
    // January to 10 February is 11 + 10 = 21.
    if (names.isEmpty()) {
        addCount(w, QStringLiteral("Jours restants + jour d'échéance"),
                 QStringLiteral("%1 + %2").arg(rest).arg(dueDay), days);
    } else {
        addCount(w,
                 QStringLiteral("Jours restants + mois entiers (%1) + jour d'échéance")
                     .arg(names.join(QStringLiteral(", "))),
                 QStringLiteral("%1 + %2 + %3").arg(rest).arg(lengths.join(QStringLiteral(" + "))).arg(dueDay), days);
    }
    return result;
}

} // namespace kalmora::bank
