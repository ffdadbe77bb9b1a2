/*
 * Maps an 8-bit code to its Unicode character and can wrap the pair with a working that explains
 * the look-up. Codes equal their Unicode value except for 128 to 159, which go through a table.
 */
#include "utilities/calc/codepage.h"

#include <QString>

#include <array>

namespace kalmora::utilities {

namespace {

constexpr char16_t kUndefined = 0xFFFD;

// Codes 128 to 159.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // € ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined, // ˆ ‰ Š ‹ Œ Ž
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // ‘ ’ “ ” • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,   // ˜ ™ š › œ ž Ÿ
};

} // namespace

QChar codePageCharacter(int code)
{
    // This comes first so that the table index and the narrowing to 16 bits below only meet codes
    // from 0 to 255.
    if (code < 0 || code > 255)
        return QChar(kUndefined);
    // The range holds 32 codes, one for each table entry: code 128 takes entry 0, the euro sign.
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[std::size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

CodePageEntry codePageEntry(int code, LookUp lookUp)
{
    CodePageEntry entry{code, codePageCharacter(code), {}};
    Working &w = entry.working;
    const QString character = QStringLiteral("« %1 »").arg(entry.character);
    // The test is on the character, so a code outside 0 to 255 gets the note as well.
    const QString note = entry.character == QChar(kUndefined) ? QStringLiteral("code que la page ne définit pas")
                                                              : QString();
    const QString page = QStringLiteral("page de codes Windows-1252 (8 bits)");
    // The direction changes only the title and the main step. Even when the code is what was asked
    // for, the caller has to pass it in.
    if (lookUp == LookUp::CodeOfCharacter) {
        w.title = QStringLiteral("Code du caractère %1").arg(character);
        w.add(QStringLiteral("Code"), QStringLiteral("rang du caractère dans la %1").arg(page), {},
              QString::number(code), note);
    } else {
        w.title = QStringLiteral("Caractère du code %1").arg(code);
        w.add(QStringLiteral("Caractère"), QStringLiteral("caractère de ce rang dans la %1").arg(page), {},
              QString(entry.character), note);
    }
    w.given(QStringLiteral("Code en hexadécimal"), QString::number(code, 16).toUpper());
    return entry;
}

} // namespace kalmora::utilities
