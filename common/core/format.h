// Number and date to text, with the French conventions: decimal comma and an
// ordinary space (U+0020) as the thousands separator, the currency's sign
// after amounts (" F" or " €", common/core/currency.h).
#pragma once

#include "common/core/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kalmora {

// Up to 15 significant digits, decimal comma, no grouping, no leading space,
// whole values without decimals (90 stays 90, 90.5 gives 90,5), an exponent
// for very large or very small magnitudes (1,5E+20). Infinite and NaN values
// give the empty text: no field ever shows "Inf" or "NaN".
QString plainText(double value);

// A value formatted with a pattern: "Currency", "Percent", or a numeric
// pattern made of 0 # . , and literal characters ("#,##0.00 F", "#0.00",
// "0.00####", "0.######", "#.####", "#,###", "##,##", "#,#0#", "## ans"...).
// The value is taken to 15 significant digits, then rounded to the pattern's
// decimals, halves away from zero. Infinite and NaN values give the empty text.
// The money sign of a pattern ("Currency", the "F" of "#,##0.00 F") is shown
// as the current currency's: "1 234,50 F" or "1 234,50 €".
QString formatNumber(double value, const QString &pattern);
QString formatMoney(Money value, const QString &pattern = QStringLiteral("Currency"));

// Date patterns: d dd ddd dddd m mm mmm mmmm yy yyyy, and for times h hh n nn
// s ss; other characters are literal. French day and month names.
QString formatDate(const QDate &date, const QString &pattern);
QString formatDateTime(const QDateTime &dateTime, const QString &pattern);

// Boundaries of a unit crossed from `from` to `to`: "d" days, "ww" weeks (a
// boundary is each `firstDay` passed), "m" months, "q" quarters, "yyyy" years,
// "h" hours. Negative when `to` is earlier.
qint64 dateDiff(const QString &unit, const QDateTime &from, const QDateTime &to,
                Qt::DayOfWeek firstDay = Qt::Sunday);

} // namespace kalmora
