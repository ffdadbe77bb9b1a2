/*
 * Measures the gap between two dates in six units, each taken as later minus earlier, and explains
 * each count in a working. Both dateCounts overloads end in counted; the one for picks composes
 * real dates first and also hands over the picks, so that the working can tell when a day was
 * carried. Months, quarters and years compare calendar positions, weeks compare Mondays, and hours
 * follow from the days. The field texts are filled before the steps, which read them.
 */
#include "utilities/calc/datecounts.h"

#include "common/core/format.h"

namespace kalmora::utilities {

namespace {

// Julian day of the Monday that starts the date's week.
qint64 weekMonday(const QDate &date) { return date.toJulianDay() - (date.dayOfWeek() - 1); }
// Numbers the months without a break at the year's end: December 2023 is 24288 and January 2024 is
// 24289.
qint64 monthPosition(const QDate &date) { return 12 * qint64(date.year()) + date.month(); }
// The integer division groups the months by three: March gives 2 / 3 + 1 = 1, April 3 / 3 + 1 = 2,
// December 11 / 3 + 1 = 4.
int quarterOf(const QDate &date) { return (date.month() - 1) / 3 + 1; }
qint64 quarterPosition(const QDate &date) { return 4 * qint64(date.year()) + quarterOf(date); }

QString shortDate(const QDate &date) { return formatDate(date, QStringLiteral("dd/mm/yyyy")); }

// The date a pick gives; a day the month does not have says where it carried.
void dateStep(Working &w, const QString &what, const QDate &date, const DatePick *pick)
{
    const QString shown = formatDate(date, QStringLiteral("dddd d mmmm yyyy"));
    // Comparing the day alone is enough: a pick that carries has a day of 29 to 31 and lands on
    // day 1 to 3 of the next month. Without a pick there is nothing to compare.
    if (pick && date.day() != pick->day)
        w.add(what, QStringLiteral("jours en trop reportés sur le mois suivant"),
              QStringLiteral("%1/%2/%3").arg(pick->day).arg(pick->month).arg(pick->year), shown);
    else
        w.given(what, shown);
}

// The picks serve the working alone and may be null; the counts come from the two dates.
DateCounts counted(const QDate &earlier, const QDate &later, const DatePick *earlierPick, const DatePick *laterPick)
{
    DateCounts c;
    c.earlier = earlier;
    c.later = later;
    c.days = earlier.daysTo(later);
    // 31 January to 1 February counts one month, 1 to 31 January none.
    c.months = monthPosition(later) - monthPosition(earlier);
    c.years = later.year() - earlier.year();
    c.quarters = quarterPosition(later) - quarterPosition(earlier);
    const QDate earlierMonday = QDate::fromJulianDay(weekMonday(earlier));
    const QDate laterMonday = QDate::fromJulianDay(weekMonday(later));
    // A multiple of 7 whatever its sign, so the division below is exact. A Sunday and the Monday
    // after it are one day apart but count one week.
    const qint64 mondaysApart = earlierMonday.daysTo(laterMonday);
    c.weeks = mondaysApart / 7;
    c.hours = 24 * c.days;

    const QString grouped = QStringLiteral("#,###");
    // The order is that of the indexes given to add below; moving one text means moving its index
    // too.
    c.texts = {formatNumber(double(c.days), grouped),   formatNumber(double(c.months), grouped),
               formatNumber(double(c.years), grouped),  plainText(double(c.quarters)),
               formatNumber(double(c.weeks), grouped),  formatNumber(double(c.hours), grouped)};

    Working &w = c.working;
    w.title = QStringLiteral("Écart entre deux dates");
    dateStep(w, QStringLiteral("Date antérieure"), earlier, earlierPick);
    dateStep(w, QStringLiteral("Date postérieure"), later, laterPick);
    // A count of 0 leaves its field empty: the working still says 0.
    const auto add = [&](int i, const QString &what, const QString &formula, const QString &figures, qint64 count,
                         const QString &note = {}) {
        const bool empty = c.texts[std::size_t(i)].isEmpty();
        QString notes = note;
        if (empty)
            notes += (notes.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("le champ reste vide");
        // The step shows the field's own text when there is one, so that the working and the field
        // agree.
        w.add(what, formula, figures, empty ? QString::number(count) : c.texts[std::size_t(i)], notes);
    };
    add(0, QStringLiteral("Nombre de jours"), QStringLiteral("date postérieure − date antérieure"),
        QStringLiteral("%1 − %2").arg(shortDate(later), shortDate(earlier)), c.days);
    add(1, QStringLiteral("Nombre de mois"), QStringLiteral("(12 × année + mois) postérieurs − antérieurs"),
        QStringLiteral("(12 × %1 + %2) − (12 × %3 + %4)")
            .arg(later.year()).arg(later.month()).arg(earlier.year()).arg(earlier.month()),
        c.months, QStringLiteral("les jours ne comptent pas"));
    add(2, QStringLiteral("Nombre d'années"), QStringLiteral("année postérieure − année antérieure"),
        QStringLiteral("%1 − %2").arg(later.year()).arg(earlier.year()), c.years);
    add(3, QStringLiteral("Nombre de trimestres"), QStringLiteral("(4 × année + trimestre) postérieurs − antérieurs"),
        QStringLiteral("(4 × %1 + %2) − (4 × %3 + %4)")
            .arg(later.year()).arg(quarterOf(later)).arg(earlier.year()).arg(quarterOf(earlier)),
        c.quarters);
    add(4, QStringLiteral("Nombre de semaines"),
        QStringLiteral("(lundi de la semaine postérieure − lundi de la semaine antérieure) ÷ 7"),
        QStringLiteral("(%1 − %2) ÷ 7 = %3 ÷ 7")
            .arg(shortDate(laterMonday), shortDate(earlierMonday))
            .arg(mondaysApart),
        c.weeks, QStringLiteral("les semaines commencent le lundi"));
    add(5, QStringLiteral("Nombre d'heures"), QStringLiteral("24 × nombre de jours"),
        QStringLiteral("24 × %1").arg(c.days), c.hours);
    return c;
}

} // namespace

// Starts from the 1st, which every month has, and adds the rest as days. 31 February 1997 becomes
// 1 February plus 30 days, 3 March, where QDate(1997, 2, 31) would be an invalid date.
QDate composedDate(int year, int month, int day) { return QDate(year, month, 1).addDays(day - 1); }

DateCounts dateCounts(const QDate &earlier, const QDate &later) { return counted(earlier, later, nullptr, nullptr); }

DateCounts dateCounts(const DatePick &earlier, const DatePick &later)
{
    return counted(composedDate(earlier.year, earlier.month, earlier.day),
                   composedDate(later.year, later.month, later.day), &earlier, &later);
}

} // namespace kalmora::utilities
