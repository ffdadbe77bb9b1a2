// The 8-bit character code page of the French Windows settings
// (Windows-1252): Latin-1, with printable characters in 128 to 159 where
// Latin-1 has control codes.
#pragma once

#include "common/core/working.h"

#include <QChar>

namespace kalmora::utilities {

// The character of an 8-bit code (0 to 255). The five codes that the code
// page leaves undefined (129, 141, 143, 144, 157) give the replacement
// character U+FFFD; a code outside 0 to 255 gives it too.
QChar codePageCharacter(int code);

// A code and its character, with the working of the look-up: asked for the
// code of a character, or for the character of a code.
enum class LookUp { CodeOfCharacter, CharacterOfCode };
struct CodePageEntry {
    int code = 0;
    QChar character;
    Working working;
};
CodePageEntry codePageEntry(int code, LookUp lookUp);

} // namespace kalmora::utilities
