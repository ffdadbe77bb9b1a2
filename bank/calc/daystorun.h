// Days to run from the date of a bill to its due date, both given as day and
// month, within one year or across its end.
#pragma once

#include "common/core/working.h"

namespace kalmora::bank {

// Days in `month` (1 to 12); February has 29 in a leap year.
int monthLength(int month, bool leapYear);

struct DayCount {
    int days = 0;
    Working working;   // the days left in the bill's month, the whole months, the due day
};

// The bill's day is not counted, the due day is. A due month before the
// bill's month lies in the next year; the same month counts the day
// difference, which may be zero or negative. Months are 1 to 12.
DayCount daysToRun(int billDay, int billMonth, int dueDay, int dueMonth, bool leapYear);

} // namespace kalmora::bank
