#include "utilities/calc/colourmixer.h"

namespace kalmora::utilities {

int colourNumber(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

QString colourHexText(int red, int green, int blue)
{
    return QString::number(colourNumber(red, green, blue), 16).toUpper();
}

} // namespace kalmora::utilities
