// Whole numbers in hexadecimal, octal and decimal notation, as the base
// converter reads and writes them, and the key filter of its entry field.
#pragma once

#include "common/core/working.h"

#include <QChar>
#include <QString>
#include <optional>

namespace kalmora::utilities {

// The selected base option; None while no option was ever chosen (the field
// is then read as hexadecimal).
enum class Base { None, Hexadecimal, Octal, Decimal };

// The number a text of the entry field stands for under `base`. Leading
// blanks are ignored. Hexadecimal (also with no base chosen) and octal read
// their digits as a signed 32-bit value (FFFFFFFF is -1, 37777777777 is -1),
// up to the first character that is no digit of the base; a digit that would
// carry the value past 32 bits ends the number too. Decimal reads the leading
// number of the text, the point or the comma as decimal mark (the comma
// because the decimal text the converter writes uses it). An empty text, or
// one that starts with no digit, reads as 0.
// With `working`, adds how the text was read: each hexadecimal or octal digit
// times its power of the base, and the 32-bit sign when it applies.
double readInBase(const QString &text, Base base, Working *working = nullptr);

// The text of a number in `base`, as the options write it back:
// hexadecimal upper-case digits or octal digits without leading zeros, a
// negative number in two's complement on 32 bits; decimal as the plain text
// of the number. A number never set gives "0" in hexadecimal and octal and
// the empty text in decimal. No text (std::nullopt) when a number does not
// fit in 32 bits for hexadecimal or octal.
// With `working`, sets its title and adds how the text was written: the
// two's complement of a negative number, the successive divisions by the
// base whose remainders are the digits.
std::optional<QString> textInBase(std::optional<double> number, Base base, Working *working = nullptr);

// The key filter: whether a typed character may enter the field. Below the
// digit 0 nothing passes (blank, signs, point, Backspace...); octal takes 0 to
// 7, decimal 0 to 9, hexadecimal 0 to 9 and A to F in either case; with no
// base chosen every character from the digit 0 on passes.
bool keyAccepted(QChar typed, Base base);

// Whether a text that typing would produce still fits the 32-bit reading:
// at most eight hexadecimal digits (also with no base chosen), an octal
// value of at most 37777777777. Decimal text always fits.
bool fitsTyping(const QString &text, Base base);

} // namespace kalmora::utilities
