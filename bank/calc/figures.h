// How the bank calculations write the figures of their working: the same
// French conventions as the fields, with the exact factors a reader needs to
// redo the sums by hand.
#pragma once

#include <QString>

namespace kalmora::bank {

// A plain number grouped by thousands, with up to six decimals and no
// trailing zeros: "36 000", "14,412", "5 142,857143".
QString numberText(double value);

// An amount not stored as money yet: two decimals at least, up to six
// ("360,30 F", "360,123457 F").
QString francsText(double value);

// A rate typed in a "##,## %" field: "12,00 %".
QString rateText(double ratePercent);

// A figure written after an operator: a negative one in parentheses,
// "1 000,00 F − (-25,00 F)".
QString operand(const QString &figure);

} // namespace kalmora::bank
