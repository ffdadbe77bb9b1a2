// kalmora-scenarios FILE_OR_DIR... [-k TEXT] [--shots DIR] [--watch]
// Plays scenario files against the real windows and prints one line per case,
// then "N passed, N failed". With --watch, every open window is also looked
// at after each line, as the monkey does (watch.h): that is how a round the
// monkey wrote replays what it found.
#include "driver.h"
#include "recorder.h"
#include "scenariofile.h"
#include "startup.h"
#include "watch.h"

#include "app/shell/calcwindows.h"
#include "app/shell/kalmora.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

using namespace scenarios;

namespace {

// Flushed at once, so the results already printed stay readable if a later case crashes or hangs.
void print(const QString &line) { std::printf("%s\n", line.toUtf8().constData()); std::fflush(stdout); }

// Folders are searched at every depth for *.scn, while a file named outright is taken whatever its
// extension. A path that does not exist clears ok and the rest are still listed. ok is never set
// to true here, so the caller must start it so.
QStringList scenarioFiles(const QStringList &paths, bool &ok)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList found;
            QDirIterator it(path, {QStringLiteral("*.scn")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
            // QDirIterator promises no order; sorting makes the cases of a folder play in the same
            // order on each run. The arguments themselves keep their command-line order.
            found.sort();
            files << found;
        } else if (info.isFile()) {
            files << path;
        } else {
            std::fprintf(stderr, "kalmora-scenarios: %s: no such file or folder\n", path.toUtf8().constData());
            ok = false;
        }
    }
    return files;
}

// Makes a case name fit for a file name: "a b/c" becomes "a_b_c". The extension is added
// afterwards, or its dot would be replaced too.
QString safeName(QString text)
{
    for (QChar &c : text)
        if (!c.isLetterOrNumber())
            c = u'_';
    return text;
}

struct Options {
    QStringList paths;
    QString filter;
    QString shots;
    bool watch = false;
};

// False when no path was given or an option is unknown. A trailing -k or --shots without its value
// fails its own test, falls through to the dash test and is refused as well.
bool parseOptions(const QStringList &args, Options &options)
{
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == u"-k" && i + 1 < args.size())
            options.filter = args.at(++i);
        else if (args.at(i) == u"--shots" && i + 1 < args.size())
            options.shots = args.at(++i);
        else if (args.at(i) == u"--watch")
            options.watch = true;
        else if (args.at(i).startsWith(u'-'))
            return false;
        else
            options.paths << args.at(i);
    }
    return !options.paths.isEmpty();
}

// Plays one case on a fresh main window; true when it passed.
bool playCase(const ScenarioFile &file, const Case &scenario, Recorder &recorder, const Options &options)
{
    recorder.reset();
    // Declared before the window and destroyed after its delete below, so what the window saves
    // while it goes still lands in the case's own folder.
    const CaseSettings settings;
    auto *main = new kalmora::Kalmora;
    main->restoreZoom();
    // Every window is built by its command, at a known moment: a case plays
    // the same however long it takes.
    main->calcWindows()->setBuildingAhead(false);
    main->resize(800, 600);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    settle();
    Driver driver(*main, recorder);
    Watch watch(*main);
    std::optional<Failure> failure;
    // Stays null when every line passed and the failure came from finish(); the report then names
    // the line of the case itself.
    const Command *failed = nullptr;
    for (const Command &command : scenario.commands) {
        failure = driver.run(command);
        // The watch looks only after a line that passed, so it cannot replace that line's own
        // failure.
        if (!failure && options.watch)
            if (const std::optional<Finding> found = watch.after(command))
                failure = found->failure;
        if (failure) {
            failed = &command;
            break;
        }
    }
    if (!failure)
        failure = driver.finish();
    const QString id = QStringLiteral("%1:%2").arg(file.path, scenario.name);
    // Taken for passed and failed cases alike, while the window still exists.
    if (!options.shots.isEmpty())
        main->grab().save(QDir(options.shots).filePath(safeName(QFileInfo(file.path).baseName() + u'-' + scenario.name) + ".png"));
    // The window goes before the verdict is printed, and settling runs its pending deletions so
    // that they do not spill into the next case.
    delete main;
    settle();
    if (!failure) {
        print(QStringLiteral("PASS %1").arg(id));
        return true;
    }
    const QString where = failed ? QStringLiteral("line %1: %2").arg(failed->line).arg(failed->source)
                                 : QStringLiteral("line %1: end of case").arg(scenario.line);
    print(QStringLiteral("FAIL %1\n    %2\n    expected: %3\n    found:    %4")
              .arg(id, where, failure->expected, failure->found));
    return false;
}

} // namespace

// Returns 0 when nothing failed, 1 when something did and 2 for a wrong command line.
int main(int argc, char *argv[])
{
    const std::unique_ptr<GuardedApplication> app = startUp(argc, argv);
    Options options;
    if (!parseOptions(app->arguments(), options)) {
        std::fprintf(stderr, "usage: kalmora-scenarios FILE_OR_DIR... [-k TEXT] [--shots DIR] [--watch]\n");
        return 2;
    }
    if (!options.shots.isEmpty())
        QDir().mkpath(options.shots);
    bool ok = true;
    const QStringList files = scenarioFiles(options.paths, ok);
    Recorder recorder;
    // Installed before the first window is built and taken out again before the recorder, a local,
    // is destroyed.
    kalmora::MessageService::install(&recorder);
    // Missing paths count as one failure together: two of them beside three passing cases give "3
    // passed, 1 failed".
    int passed = 0, failed = ok ? 0 : 1;
    for (const QString &path : files) {
        const ScenarioFile file = parseScenarioFile(path);
        // A file that cannot be parsed is one failure, and none of its cases play.
        if (!file.error.isEmpty()) {
            print(QStringLiteral("FAIL %1\n    line %2: %3").arg(path).arg(file.errorLine).arg(file.error));
            ++failed;
            continue;
        }
        for (const Case &scenario : file.cases) {
            // The filter is a case-sensitive part of the case name, not of the path; cases left
            // out are not counted.
            if (!options.filter.isEmpty() && !scenario.name.contains(options.filter))
                continue;
            (playCase(file, scenario, recorder, options) ? passed : failed)++;
        }
    }
    kalmora::MessageService::install(nullptr);
    print(QStringLiteral("%1 passed, %2 failed").arg(passed).arg(failed));
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
