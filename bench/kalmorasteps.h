// The benchmark's steps played on Kalmora 96 itself, in a child process:
// "--first KIND" (the first opening of a window in a fresh program),
// "--steps ROUNDS" (every step that can be repeated in one process) and
// "--memory" (all five windows open). Each prints its samples.
#pragma once

#include <QStringList>

namespace bench {

class PaintClock;

int runKalmoraChild(PaintClock &app, const QStringList &args);

} // namespace bench
