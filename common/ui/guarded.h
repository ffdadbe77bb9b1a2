// Money computations in the window handlers: a value that does not fit in a
// money value shows the overflow error box, and the handler leaves its result
// fields as they were.
#pragma once

#include "common/ui/messages.h"
#include "common/core/money.h"

namespace kalmora {

// Runs `compute`; false, after the overflow box, when a value overflowed.
template <class Compute>
bool withinMoneyRange(Compute &&compute)
{
    try {
        compute();
        return true;
    } catch (const Overflow &) {
        overflowBox();
        return false;
    }
}

} // namespace kalmora
