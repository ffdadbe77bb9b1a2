// Turning typed text into numbers.
#pragma once

#include "common/core/money.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kalmora {

// The value of one digit of base `radix` (up to 16, letters in either case),
// or -1 when `c` is not one.
int radixDigit(QChar c, int radix);

// The leading number of a text, "." as the only decimal separator, optional
// exponent (E or D), blanks inside the number skipped; "&H" and "&O" prefixes
// read hexadecimal and octal whole numbers (up to four hex / six octal digits
// as a signed 16-bit value, longer ones as a signed 32-bit value).
// Never fails: a text without a leading number reads as 0.
double lenientRead(const QString &text);

// The whole text (blanks around it aside) as a number written the French way:
// optional sign, digits with optional space thousands separators, the decimal
// comma, optional exponent. std::nullopt on an empty or non-numeric text.
std::optional<double> regionalRead(const QString &text);
std::optional<Money> regionalReadMoney(const QString &text);      // nullopt also on overflow
std::optional<std::int16_t> regionalReadInteger(const QString &text);
std::optional<std::int32_t> regionalReadLong(const QString &text);
bool isNumeric(const QString &text);

// The answer typed into an input box: the regional reading, except that a
// text with one point "." and no comma takes the point for the decimal
// comma, as a keypad's decimal key or an English habit writes it ("9.5"
// reads as 9,5). Masked fields and text fields keep the regional reading.
std::optional<double> answerRead(const QString &text);
std::optional<Money> answerReadMoney(const QString &text);   // nullopt also on overflow

// The typed digits of a masked field, taken as one whole number and divided
// by `divisor` (100 for two-decimal masks, 1000 for three). An empty digit
// string reads as zero.
double maskedAmountReading(const QString &digits, int divisor);
// The same reading as an exact money value (the digits are a whole number of
// hundredths or thousandths, so nothing is rounded). Throws Overflow when
// the amount does not fit a money value, or the divisor is not 1, 10, 100,
// 1000 or 10000.
Money maskedMoneyReading(const QString &digits, int divisor);

} // namespace kalmora
