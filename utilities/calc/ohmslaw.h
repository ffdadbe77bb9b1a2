// Ohm's law and the power, from the voltage, resistance and current typed.
#pragma once

#include "utilities/calc/numberfunctions.h"

namespace kalmora::utilities {

// Each result comes with its working: the law, the figures typed, the value.
NumberResult voltageOf(double resistance, double current);
NumberResult resistanceOf(double voltage, double current);   // none for a current of 0
NumberResult currentOf(double voltage, double resistance);   // none for a resistance of 0
NumberResult powerOf(double voltage, double current);

} // namespace kalmora::utilities
