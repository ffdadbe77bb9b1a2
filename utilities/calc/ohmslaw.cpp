#include "utilities/calc/ohmslaw.h"

namespace kalmora::utilities {

double voltageOf(double resistance, double current) { return resistance * current; }

std::optional<double> resistanceOf(double voltage, double current)
{
    if (current == 0)
        return std::nullopt;
    return voltage / current;
}

std::optional<double> currentOf(double voltage, double resistance)
{
    if (resistance == 0)
        return std::nullopt;
    return voltage / resistance;
}

double powerOf(double voltage, double current) { return voltage * current; }

} // namespace kalmora::utilities
