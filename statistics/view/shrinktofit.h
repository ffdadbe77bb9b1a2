// Captions written for narrower fonts than ours.
#pragma once

namespace kalmora {
class ClickLabel;
}

namespace kalmora::statistics {

// Gives a one-line label a smaller font, as little smaller as needed (down
// to 8 pixels), when its caption is wider than the label.
void shrinkToFit(ClickLabel *label);

} // namespace kalmora::statistics
