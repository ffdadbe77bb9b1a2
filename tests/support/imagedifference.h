// How far apart two pictures of the same drawing are: smoothed edges and
// glyphs blended on a clear picture first, then laid over their ground, may
// round one step of a colour channel apart from the same drawn on the ground.
#pragma once

#include <QImage>

#include <algorithm>

namespace kalmora::testing {

// The largest difference of one colour channel between two images; 256
// when their sizes differ.
inline int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace kalmora::testing
