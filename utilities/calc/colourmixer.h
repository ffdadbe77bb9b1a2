// A screen colour mixed from its red, green and blue components.
#pragma once

#include "common/core/working.h"

#include <QString>

namespace kalmora::utilities {

struct MixedColour {
    int number = 0;   // red + 256 x green + 65536 x blue
    QString hex;      // the number in upper-case hexadecimal
    Working working;
};

// Red in the low byte, blue in the high one; the hexadecimal text has no
// leading zeros ("0" for black): pure red is FF, pure blue FF0000.
MixedColour mixedColour(int red, int green, int blue);

inline int colourNumber(int red, int green, int blue) { return mixedColour(red, green, blue).number; }
inline QString colourHexText(int red, int green, int blue) { return mixedColour(red, green, blue).hex; }

} // namespace kalmora::utilities
