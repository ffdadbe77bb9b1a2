/*
 * Follows the lock keys through the X server's XKB indicators. start() finds which bit of the
 * indicator state belongs to each lock, reads its present state and installs the object as a
 * native event filter. nativeEventFilter() then applies those bits to each notification and emits
 * changed() when the result differs. Without KALMORA_HAVE_X11, start() does nothing and the states
 * stay unknown.
 */
#include "app/shell/keylocks.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef KALMORA_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#endif

#include <cstdint>

namespace kalmora {

namespace {

#ifdef KALMORA_HAVE_X11
// The indicator's bit in the server's indicator state, 0 when it has none
// of that name; `on` gets its state.
unsigned indicatorMask(Display *display, const char *name, bool &on)
{
    // True looks up existing atoms only: a name the server has never seen gives None, hence no
    // mask.
    const Atom atom = XInternAtom(display, name, True);
    int index = -1;
    Bool state = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, &state, nullptr, nullptr) || index < 0
        || index > 31)
        return 0;
    on = state;
    // Index 1, say, gives mask 2; the range check above keeps the shift within 32 bits.
    return 1u << index;
}

// An XKB indicator state notification as the server sends it: 32 bytes.
struct IndicatorStateNotify {
    std::uint8_t type;      // the XKB event code
    std::uint8_t xkbType;   // XkbIndicatorStateNotify
    std::uint16_t sequence;
    std::uint32_t time;
    std::uint8_t device;
    std::uint8_t pad[3];
    std::uint32_t state;    // one bit per indicator, lit or not
    std::uint32_t changed;
};
#endif

} // namespace

LockWatch::LockWatch(QObject *parent) : QObject(parent) {}

LockWatch::~LockWatch()
{
    // m_xkbEvent leaves -1 only when the filter is installed; the application object may already
    // be gone.
    if (m_xkbEvent >= 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void LockWatch::start()
{
#ifdef KALMORA_HAVE_X11
    if (m_xkbEvent >= 0)
        return;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!display || !XkbQueryExtension(display, &opcode, &event, &error, &major, &minor))
        return;
    LockStates states;
    states.known = true;
    m_numMask = indicatorMask(display, "Num Lock", states.num);
    m_capsMask = indicatorMask(display, "Caps Lock", states.caps);
    m_scrollMask = indicatorMask(display, "Scroll Lock", states.scroll);
    XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
    // Xlib buffers requests: the flush sends the selection now, not with some later call.
    XFlush(display);
    m_xkbEvent = event;
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_states = states;
    emit changed(m_states);
#endif
}

bool LockWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef KALMORA_HAVE_X11
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const IndicatorStateNotify *>(message);
    // The top bit marks events sent by a client and is masked off. XKB events share one code, so
    // the subtype is tested too.
    if ((event->type & 0x7f) != m_xkbEvent || event->xkbType != XkbIndicatorStateNotify)
        return false;
    LockStates states;
    states.known = true;
    // A lock without an indicator has mask 0 and reads as off.
    states.num = event->state & m_numMask;
    states.caps = event->state & m_capsMask;
    states.scroll = event->state & m_scrollMask;
    if (states != m_states) {
        m_states = states;
        emit changed(m_states);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;   // the toolkit handles the event as well
}

} // namespace kalmora
