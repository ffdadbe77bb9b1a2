/*
 * Reads the lock lights from the X server through the connection Qt already holds. Without X11
 * support or such a connection, the states come back with `known` false.
 */
#include "app/keylocks.h"

#include <QGuiApplication>

#ifdef KALMORA_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#endif

namespace kalmora {

#ifdef KALMORA_HAVE_X11
namespace {
bool indicatorOn(Display *display, const char *name)
{
    // True looks up an existing atom without creating one; an unknown name gives None and counts
    // as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None)
        return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on;
}
} // namespace
#endif

LockStates readLockStates()
{
    LockStates states;
#ifdef KALMORA_HAVE_X11
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return states;
    states.known = true;
    states.num = indicatorOn(display, "Num Lock");
    states.caps = indicatorOn(display, "Caps Lock");
    states.scroll = indicatorOn(display, "Scroll Lock");
#endif
    return states;
}

} // namespace kalmora
