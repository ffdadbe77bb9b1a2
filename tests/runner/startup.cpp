#include "startup.h"

#include "app/frame/calcwindow.h"
#include "app/shell/setup.h"
#include "statistics/view/linkedview.h"

#include <QSettings>
#include <cstdio>

namespace scenarios {

namespace {

// The offscreen platform's notices about window size hints, the runtime
// folder and what it does not support say nothing about the program: keep
// the output to the results.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")) || message.contains(QStringLiteral("XDG_RUNTIME_DIR"))
        || message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::unique_ptr<GuardedApplication> startUp(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    auto app = std::make_unique<GuardedApplication>(argc, argv);
    kalmora::setUpApplication(*app);
    // The linked workbooks are looked for in a folder of the build, never in
    // the user's documents: "Tableaux statistiques.xls" is there,
    // "Pensions alimentaires.xls" is not.
    kalmora::statistics::useDocumentsFolder(QStringLiteral(KALMORA_SCENARIO_DOCUMENTS));
    return app;
}

CaseSettings::CaseSettings()
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, m_folder.filePath(QStringLiteral("user")));
        QSettings::setPath(format, QSettings::SystemScope, m_folder.filePath(QStringLiteral("system")));
    }
    // The key the main window keeps its zoom under.
    QSettings().setValue(QStringLiteral("zoom"), kalmora::CalcWindow::kSmallestZoom);
}

} // namespace scenarios
