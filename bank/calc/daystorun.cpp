#include "bank/calc/daystorun.h"

namespace kalmora::bank {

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

int daysToRun(int billDay, int billMonth, int dueDay, int dueMonth, bool leapYear)
{
    const int gap = dueMonth - billMonth;
    if (gap == 0)
        return dueDay - billDay;
    const int monthsAhead = gap > 0 ? gap : gap + 12;
    int days = monthLength(billMonth, leapYear) - billDay + dueDay;
    for (int step = 1; step < monthsAhead; ++step)
        days += monthLength((billMonth - 1 + step) % 12 + 1, leapYear);
    return days;
}

} // namespace kalmora::bank
