// The state of the Num Lock, Caps Lock and Scroll Lock keys, followed from
// the X server's keyboard indicator events where the platform has them: read
// once when the watch starts, then told by the server at each change, with
// no polling.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace kalmora {

struct LockStates {
    bool known = false;   // false where the platform cannot tell: all shown dimmed
    bool num = false;
    bool caps = false;
    bool scroll = false;
    friend bool operator==(const LockStates &, const LockStates &) = default;
};

class LockWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit LockWatch(QObject *parent = nullptr);
    ~LockWatch() override;

    // Reads the indicators and asks the server for their changes; nothing
    // where there is no X server.
    void start();
    LockStates states() const { return m_states; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void changed(const LockStates &states);

private:
    LockStates m_states;
    int m_xkbEvent = -1;                  // the server's first XKB event code
    unsigned m_numMask = 0, m_capsMask = 0, m_scrollMask = 0;   // indicator bits
};

} // namespace kalmora
