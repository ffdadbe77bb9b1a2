// kalmora-monkey --seed S --actions N [--replay FILE] [--hang SECONDS] [--ahead]
// Sends N random but plausible actions of a person to the five calculator
// windows and the menus, and looks at every open window after each one. It
// prints the seed and the number of actions done; it exits 0 when nothing
// failed, and 1 after writing the round that failed as a scenario file
// (monkey-replay-S.scn in the current folder unless --replay says where),
// whose path is the last line printed. With --ahead the windows are built
// ahead of their commands in idle time, as for the program's users.
#include "monkey.h"

#include "guardedapp.h"

#include "app/shell/setup.h"
#include "statistics/view/linkedview.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {

// The offscreen platform's notices say nothing about the program.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")) || message.contains(QStringLiteral("XDG_RUNTIME_DIR"))
        || message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool parse(const QStringList &args, monkey::Options &options)
{
    bool seedGiven = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == u"--ahead") {
            options.ahead = true;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        bool ok = false;
        const QString value = args.at(++i);
        if (arg == u"--seed") {
            options.seed = value.toULongLong(&ok);
            seedGiven = true;
        } else if (arg == u"--actions") {
            options.actions = value.toLongLong(&ok);
            ok = ok && options.actions >= 0;
        } else if (arg == u"--replay") {
            options.replayPath = value;
            ok = !value.isEmpty();
        } else if (arg == u"--hang") {
            options.hangSeconds = value.toInt(&ok);
            ok = ok && options.hangSeconds > 0;
        }
        if (!ok)
            return false;
    }
    if (options.replayPath.isEmpty())
        options.replayPath = QDir::current().absoluteFilePath(QStringLiteral("monkey-replay-%1.scn").arg(options.seed));
    return seedGiven;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    scenarios::GuardedApplication app(argc, argv);
    kalmora::setUpApplication(app);
    monkey::Options options;
    if (!parse(app.arguments(), options)) {
        std::fprintf(stderr, "usage: kalmora-monkey --seed S --actions N [--replay FILE] [--hang SECONDS] [--ahead]\n");
        return 2;
    }
    // The linked workbooks are looked for where the scenarios look for them.
    kalmora::statistics::useDocumentsFolder(QStringLiteral(KALMORA_SCENARIO_DOCUMENTS));
    return monkey::run(options);
}
