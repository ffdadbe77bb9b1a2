// The distance between two dates counted in days, months, years, quarters,
// weeks and hours.
#pragma once

#include "common/core/working.h"

#include <QDate>
#include <array>

namespace kalmora::utilities {

// The date of a day, month and year picked in the counters; a day beyond the
// month's last one carries into the next month (31 February 1997 is 3 March
// 1997). Months 1 to 12, days 1 to 31.
QDate composedDate(int year, int month, int day);

struct DatePick {
    int year = 0, month = 0, day = 0;
};

struct DateCounts {
    QDate earlier, later;
    qint64 days = 0;
    qint64 months = 0;     // 12 x years + months, the days ignored
    qint64 years = 0;      // the difference of the years
    qint64 quarters = 0;   // 4 x years + quarters
    qint64 weeks = 0;      // the Mondays after the earlier date up to the later one
    qint64 hours = 0;      // 24 a day
    // The six counts as their fields show them, days to hours: "#,###"
    // (nothing for 0), the quarters as plain text.
    std::array<QString, 6> texts;
    Working working;
};

// Each count is the later date's position minus the earlier one's: negative
// when the later date comes first.
DateCounts dateCounts(const QDate &earlier, const QDate &later);
// The same between two dates picked in the counters, composed first.
DateCounts dateCounts(const DatePick &earlier, const DatePick &later);

} // namespace kalmora::utilities
