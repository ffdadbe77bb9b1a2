// What the shell's tests do around a main window: a clean application set up
// as the program's, a main window shown and exposed, and a calculator window
// opened by its menu entry (the QAction named after its design).
#pragma once

#include "app/frame/windowdesigns.h"
#include "app/shell/kalmora.h"
#include "app/shell/setup.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace kalmora::testing {

// The program's translations, font and style, with settings of a test folder
// that start empty.
inline void setUpShellTest()
{
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication(*qApp);
    QSettings().clear();
}

// Shows the main window at that size, makes it the active window and waits
// until it is exposed; false if it never was.
[[nodiscard]] inline bool showMain(Kalmora &main, QSize size = {900, 650})
{
    main.resize(size);
    main.show();
    QApplication::setActiveWindow(&main);
    return QTest::qWaitForWindowExposed(&main);
}

// Triggers the calculator's menu entry and lets the sub-window show.
inline void openByMenu(Kalmora &main, CalcKind kind)
{
    main.findChild<QAction *>(windowDesign(kind).menuName)->trigger();
    QApplication::processEvents();
}

} // namespace kalmora::testing
