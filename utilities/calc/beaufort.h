// A wind speed in km/h turned into knots, metres per second, a pressure in
// hectopascals and its force on the Beaufort scale.
#pragma once

#include "common/core/working.h"

#include <QString>
#include <optional>

namespace kalmora::utilities {

struct Wind {
    double knots = 0;
    double metresPerSecond = 0;
    double hectopascals = 0;         // 0.013 times the square of the m/s
    std::optional<int> force;        // none from 134 km/h on
    QString forceName;               // empty from 150 km/h on
    QString remark;                  // the speed of sound or of light, else empty
    Working working;
};

Wind windOf(double kilometresPerHour);

// "3 Beaufort.", or " Beaufort." alone without a force.
QString forceCaption(const Wind &wind);
// "Terme : " followed by the name of the force.
QString termCaption(const Wind &wind);

} // namespace kalmora::utilities
