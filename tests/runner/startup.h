// What the scenario runner and the monkey do before their first window: the
// offscreen platform unless QT_QPA_PLATFORM names another, a message handler
// that drops the platform's notices, the application object with the
// program's own set-up, and the linked workbooks' folder of the build.
#pragma once

#include "guardedapp.h"

#include <memory>

namespace scenarios {

// argc must outlive the application object (QApplication keeps a reference).
std::unique_ptr<GuardedApplication> startUp(int &argc, char **argv);

} // namespace scenarios
