// Ohm's law and the power, from the voltage, resistance and current typed.
#pragma once

#include <optional>

namespace kalmora::utilities {

double voltageOf(double resistance, double current);
std::optional<double> resistanceOf(double voltage, double current);   // none for a current of 0
std::optional<double> currentOf(double voltage, double resistance);   // none for a resistance of 0
double powerOf(double voltage, double current);

} // namespace kalmora::utilities
