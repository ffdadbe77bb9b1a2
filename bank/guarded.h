// Money computations in the window handlers: a value that does not fit in
// money shows the overflow error box and leaves the results as they were.
#pragma once

#include "common/messages.h"
#include "common/money.h"

namespace kalmora::bank {

// Runs `compute`; false, after the overflow box, when a value overflowed.
template <class Compute>
bool computed(Compute &&compute)
{
    try {
        compute();
        return true;
    } catch (const Overflow &) {
        overflowBox();
        return false;
    }
}

} // namespace kalmora::bank
