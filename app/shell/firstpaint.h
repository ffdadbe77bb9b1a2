// For the benchmark: started with KALMORA_BENCH_FIRST_PAINT in its
// environment, a program prints the moment its main window's first paint was
// done ("first-paint" and the monotonic clock in nanoseconds) and quits, so
// that the time from its start to the first painted screen can be measured
// from outside. Without the variable nothing happens.
#pragma once

#include <QtGlobal>

class QWidget;

namespace kalmora {

// Nanoseconds of the system's monotonic clock, the same in every process.
qint64 monotonicNanoseconds();

// Watches `window` when the benchmark asked for it.
void quitAfterFirstPaintIfAsked(QWidget *window);

} // namespace kalmora
