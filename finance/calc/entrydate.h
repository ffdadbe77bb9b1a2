// Dates typed by the user the French way, day first, and the calendar-month
// steps of a loan's periods.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kalmora::finance {

// Day, month and year, in this order: "1/1/96", "01/01/1996", "15-3-97",
// "01 janvier 1996", "1er août 1996", "15 SEPT. 1997". The month is its
// number or its French name (any case, accents optional, or the first
// letters of the name as long as they name one month); the parts are
// separated by "/", "-", "." or blanks. A one- or two-digit year is of the
// 1900s (96 is 1996). No value for anything else or a day the month does not have.
std::optional<QDate> readDate(const QString &text);

// `date` plus `months` calendar months; a day the target month does not have
// becomes its last day (31 January plus one month is 28 or 29 February).
QDate addCalendarMonths(const QDate &date, int months);

} // namespace kalmora::finance
