#pragma once

#include "app/frame/windowdesigns.h"

namespace kalmora {

class CalcWindow;

// Builds a new calculator window of that kind, in its initial state.
CalcWindow *createCalcWindow(CalcKind kind);

} // namespace kalmora
