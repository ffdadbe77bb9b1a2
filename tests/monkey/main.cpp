// kalmora-monkey --seed S --actions N [--replay FILE] [--hang SECONDS] [--ahead]
// Sends N random but plausible actions of a person to the five calculator
// windows and the menus, and looks at every open window after each one. It
// prints the seed and the number of actions done; it exits 0 when nothing
// failed, and 1 after writing the round that failed as a scenario file
// (monkey-replay-S.scn in the current folder unless --replay says where),
// whose path is the last line printed. With --ahead the windows are built
// ahead of their commands in idle time, as for the program's users.
#include "monkey.h"

#include "startup.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {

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
    const std::unique_ptr<scenarios::GuardedApplication> app = scenarios::startUp(argc, argv);
    monkey::Options options;
    if (!parse(app->arguments(), options)) {
        std::fprintf(stderr, "usage: kalmora-monkey --seed S --actions N [--replay FILE] [--hang SECONDS] [--ahead]\n");
        return 2;
    }
    return monkey::run(options);
}
