// Ends the program cleanly when the system asks it to: SIGTERM, and SIGINT
// and SIGHUP from a terminal. The signal handler only writes a byte to a
// pipe (the self-pipe way, async-signal-safe); a QSocketNotifier on its
// other end calls QCoreApplication::quit() in the event loop, so that the
// windows close and their destructors run as when the user quits: the
// temporary folders of the linked workbooks are removed and the programs
// that make their pictures are ended. A second signal ends the program at
// once, with the system's default action. A signal ignored when the
// program started (nohup) stays ignored.
#pragma once

namespace kalmora {

// Call once, after the QCoreApplication is made.
void quitOnTermination();

} // namespace kalmora
