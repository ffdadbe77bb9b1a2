// The date answered in the loan tab's input box: a date read is a real day,
// written back the way the tab shows it, and read again to the same day.
#include "fuzztarget.h"

#include "common/core/format.h"
#include "finance/calc/entrydate.h"

KALMORA_FUZZ_TARGET(entrydate)
{
    const QString text = fuzz::textOf(data, size);
    const std::optional<QDate> date = kalmora::finance::readDate(text);
    if (!date)
        return 0;
    FUZZ_CHECK(date->isValid(), text);
    const QString shown = kalmora::formatDate(*date, QStringLiteral("dd mmmm yyyy"));
    FUZZ_CHECK(!shown.isEmpty(), text);
    const std::optional<QDate> again = kalmora::finance::readDate(shown);
    FUZZ_CHECK(again && *again == *date, shown);
    for (int months : {1, 12, 479})
        FUZZ_CHECK(kalmora::finance::addCalendarMonths(*date, months).isValid(), text);
    return 0;
}
