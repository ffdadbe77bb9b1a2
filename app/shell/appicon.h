// The program's icon, drawn at any size: the drawing of data/kalmora.svg,
// which the desktop entry uses.
#pragma once

#include <QIcon>

namespace kalmora {

QIcon appIcon();

} // namespace kalmora
