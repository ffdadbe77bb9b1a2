// A screen colour mixed from its red, green and blue components.
#pragma once

#include <QString>

namespace kalmora::utilities {

// red + 256 x green + 65536 x blue: red in the low byte, blue in the high one.
int colourNumber(int red, int green, int blue);

// The colour number in upper-case hexadecimal, no leading zeros ("0" for
// black): pure red is FF, pure blue FF0000.
QString colourHexText(int red, int green, int blue);

} // namespace kalmora::utilities
