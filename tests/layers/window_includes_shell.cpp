// A calculator window that reaches for the main window: must not build.
#include "app/shell/kalmora.h"
