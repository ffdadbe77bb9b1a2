#include "utilities/calc/datecounts.h"

#include "common/core/format.h"

namespace kalmora::utilities {

QDate composedDate(int year, int month, int day) { return QDate(year, month, 1).addDays(day - 1); }

DateCounts dateCounts(const QDate &earlier, const QDate &later)
{
    // In UTC, so that no clock change of the local time zone shifts midnight.
    const QDateTime from(earlier, QTime(0, 0), Qt::UTC);
    const QDateTime to(later, QTime(0, 0), Qt::UTC);
    auto count = [&](const char *unit) { return dateDiff(QString::fromLatin1(unit), from, to, Qt::Monday); };
    return {count("d"), count("m"), count("yyyy"), count("q"), count("ww"), count("h")};
}

} // namespace kalmora::utilities
