// The state of the Num Lock, Caps Lock and Scroll Lock keys, read from the X
// server's keyboard indicators where the platform has them.
#pragma once

namespace kalmora {

struct LockStates {
    bool known = false;   // false where the platform cannot tell: all shown dimmed
    bool num = false;
    bool caps = false;
    bool scroll = false;
};

LockStates readLockStates();

} // namespace kalmora
