// The base class of the calculator windows (app/frame) reaching for one
// window: must not build.
#include "bank/window/bancairewindow.h"
