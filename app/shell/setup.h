// What the program and its test runner set up before the first window.
#pragma once

class QApplication;

namespace kalmora {

// True when a graphical display can be reached (or a platform was chosen).
bool displayAvailable();
// Qt's French translations for the standard buttons, the program's font,
// style and icon.
void setUpApplication(QApplication &app);

} // namespace kalmora
