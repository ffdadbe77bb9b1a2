// The frame shared by every window that reaches for one window: must not build.
#include "bank/window/bancairewindow.h"
