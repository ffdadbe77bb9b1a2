// What the program and its test runner set up before the first window.
#pragma once

class QApplication;

namespace kalmora {

// True when a graphical display can be reached (or a platform was chosen).
bool displayAvailable();
// Qt's own event loop rather than GLib's, unless QT_NO_GLIB is set already
// (set and empty keeps GLib's). Called before the application object is
// made; setUpApplication then takes the choice back out of the environment,
// so that the programs this one starts keep their own loop.
void chooseEventLoop();
// Qt's French translations for the standard buttons, the program's font,
// style and icon.
void setUpApplication(QApplication &app);

} // namespace kalmora
