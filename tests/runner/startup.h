// What the scenario runner and the monkey do before their first window: the
// offscreen platform unless QT_QPA_PLATFORM names another, a message handler
// that drops the platform's notices, the application object with the
// program's own set-up, and the linked workbooks' folder of the build.
#pragma once

#include "guardedapp.h"

#include <QTemporaryDir>
#include <memory>

namespace scenarios {

// argc must outlive the application object (QApplication keeps a reference).
std::unique_ptr<GuardedApplication> startUp(int &argc, char **argv);

// Settings of a case's own, made before its main window: QSettings read and
// write a folder of their own, for the user's and the system's scopes alike,
// which goes with the case. Nothing a user saved reaches the case, nothing
// the case saves reaches the next, and the zoom is saved as 100 % so that
// the main window starts at it.
class CaseSettings {
public:
    CaseSettings();
    CaseSettings(const CaseSettings &) = delete;
    CaseSettings &operator=(const CaseSettings &) = delete;
private:
    QTemporaryDir m_folder;
};

} // namespace scenarios
