// kalmora-bench: times Kalmora 96 beside a bare Qt program (kalmora-bare: a
// QMainWindow with a QMdiArea) in the same run, and prints one line per
// figure: the medians of both over repeated rounds and their ratio.
//
// Start-up and the first opening of each window need a fresh process per
// round; every other step is repeated inside a few processes of each
// program, taken in turns.
// Runs on the offscreen platform unless a display is there or
// QT_QPA_PLATFORM chooses another.
#include "bench/kalmorasteps.h"
#include "bench/paintclock.h"
#include "bench/scripts.h"

#include "app/shell/firstpaint.h"
#include "app/shell/setup.h"
#include "app/frame/windowdesigns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

using kalmora::CalcKind;

// Odd counts give a median that is one measured sample, not the mean of two.
constexpr int kStartUpRounds = 21;   // a start-up is short and varies most from one process to the next
constexpr int kProcessRounds = 7;    // the first opening of each window
constexpr int kMemoryRounds = 3;
constexpr int kStepRounds = 15;     // steps repeated inside the processes below, in all
constexpr int kStepProcesses = 3;   // each program's, taken in turns: one process's luck weighs less

// One of these is kept per program, keyed by figure name. The times hold milliseconds, except for
// the memory figure, whose samples are in KiB. Samples of one figure from several processes simply
// add up in the same list.
struct Samples {
    QMap<QString, QVector<double>> times;
    QMap<QString, QVector<double>> paints;
    QStringList absent;
    QMap<QString, QString> errors;   // figure: why it was not timed
};

// Takes its list by value because sorting must not disturb the caller's samples. An even count
// gives the mean of the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The programs are looked for beside this executable, whatever the current directory. The
// application object must exist before this is called.
QString sibling(const char *name) { return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name)); }

// Runs a program to its end and returns what it printed, line by line.
QStringList run(const QString &program, const QStringList &args, bool firstPaint = false,
                qint64 *startedNs = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (firstPaint)
        env.insert(QStringLiteral("KALMORA_BENCH_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    // Standard error stays apart, so that a warning from the child cannot mix with the lines to be
    // parsed.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Read just before the launch, so that creating the process and loading its libraries count as
    // part of the start-up.
    if (startedNs)
        *startedNs = kalmora::monotonicNanoseconds();
    process.start(program, args);
    // False comes back after 60 seconds or when the program could not start. A hung child is
    // killed and waited for, and the lines it had already printed are still returned.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Reads "FIGURE<tab>MS<tab>PAINTS", "FIGURE<tab>absent", "FIGURE<tab>error<tab>WHY"
// and "memory<tab>KIB" lines.
void collect(const QStringList &lines, Samples &samples)
{
    for (const QString &line : lines) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() < 2)
            continue;
        if (parts[1] == u"absent") {
            if (!samples.absent.contains(parts[0]))
                samples.absent << parts[0];
            continue;
        }
        // A later error for the same figure replaces the earlier reason.
        if (parts[1] == u"error") {
            samples.errors.insert(parts[0], parts.value(2));
            continue;
        }
        samples.times[parts[0]] << parts[1].toDouble();
        // printSample writes -1 when paints were not counted, and such a line adds a time but no
        // paint count.
        if (parts.size() > 2 && parts[2].toInt() >= 0)
            samples.paints[parts[0]] << parts[2].toDouble();
    }
}

void startUp(Samples &kalmora, Samples &bare)
{
    auto once = [](const QString &program, Samples &samples) {
        qint64 started = 0;
        const QStringList lines = run(program, {}, true, &started);
        // What follows the 12 characters of "first-paint " is a clock reading in nanoseconds, not
        // a duration. The difference means something only if both processes read the same clock:
        // started at 5 000 000 000 and painted at 5 180 000 000 gives 180 ms.
        for (const QString &line : lines)
            if (line.startsWith(u"first-paint "))
                samples.times[QStringLiteral("startup")] << double(line.mid(12).toLongLong() - started) / 1e6;
    };
    once(sibling("kalmora"), kalmora);   // warm-up: the libraries into the page cache
    once(sibling("kalmora-bare"), bare);
    // Drops the warm-up samples. This empties every time collected so far, so startUp has to come
    // before the other measurements.
    kalmora.times.clear();
    bare.times.clear();
    // The two programs alternate, so that a slow spell of the machine weighs on both rather than
    // on one.
    for (int r = 0; r < kStartUpRounds; ++r) {
        once(sibling("kalmora"), kalmora);
        once(sibling("kalmora-bare"), bare);
    }
}

void firstOpenings(Samples &kalmora, Samples &bare)
{
    for (int r = 0; r < kProcessRounds; ++r) {
        collect(run(sibling("kalmora-bare"), {QStringLiteral("--first")}), bare);
        // Each window and each mode gets a process of its own, since a window opens for the first
        // time only once per process. The bare program needs one process per round: its single
        // figure serves for all the windows.
        for (CalcKind kind : kalmora::kAllKinds)
            for (const char *mode : {"--first", "--first-on-demand"})
                collect(run(sibling("kalmora-bench"), {QLatin1String(mode), kalmora::windowDesign(kind).name}),
                        kalmora);
    }
}

void memory(Samples &kalmora, Samples &bare)
{
    for (int r = 0; r < kMemoryRounds; ++r) {
        collect(run(sibling("kalmora-bench"), {QStringLiteral("--memory")}), kalmora);
        collect(run(sibling("kalmora-bare"), {QStringLiteral("--memory")}), bare);
    }
}

// One line of the report. The entries are filled by position in figures(), so the order of these
// fields matters.
struct Figure {
    QString title;
    QString kalmora;   // sample names
    QString bare;
    // Ratio compares the limit with Kalmora's median divided by the bare one, Milliseconds with
    // Kalmora's median alone. With None the limit is ignored.
    enum Goal { None, Ratio, Milliseconds } goal = None;
    double limit = 0;
    bool showPaints = false;
    bool memory = false;
};

QVector<Figure> figures()
{
    QVector<Figure> list;
    list.append({QStringLiteral("start-up to the first painted screen"), QStringLiteral("startup"),
                 QStringLiteral("startup"), Figure::Ratio, 1.10});
    // Adds one line per window. Kalmora's sample name carries the window ("front:" and the
    // design's name) while the bare name does not, so every window is set beside the same bare
    // median.
    auto each = [&list](const char *title, const char *figure, Figure::Goal goal, double limit, bool paints) {
        for (CalcKind kind : kalmora::kAllKinds) {
            const kalmora::WindowDesign &design = kalmora::windowDesign(kind);
            list.append({QStringLiteral("%1, %2").arg(QLatin1String(title), design.menuCaption),
                         QStringLiteral("%1:%2").arg(QLatin1String(figure), design.name), QLatin1String(figure), goal,
                         limit, paints});
        }
    };
    each("first opening", "open-first", Figure::Ratio, 2.0, true);
    // The same, in a program that was given no time to build its windows ahead.
    for (CalcKind kind : kalmora::kAllKinds) {
        const kalmora::WindowDesign &design = kalmora::windowDesign(kind);
        list.append({QStringLiteral("first opening built on demand, %1").arg(design.menuCaption),
                     QStringLiteral("open-on-demand:") + design.name, QStringLiteral("open-first"), Figure::None, 0,
                     true});
    }
    each("later opening", "open-later", Figure::Ratio, 2.0, true);
    each("brought to the front", "front", Figure::None, 0, true);
    // Keystrokes must stay under 2 ms and the table of 1 188 rows under 30 ms. The other tables
    // also receive 30 as their limit, but their goal is None and they are printed without a
    // verdict.
    for (const bench::ScriptedStep &step : bench::scriptedStepList()) {
        const bool key = step.figure.startsWith(u"key:");
        const bool bigLoan = step.figure == u"table:loan-1188";
        list.append({step.title, step.figure, step.bare, key || bigLoan ? Figure::Milliseconds : Figure::None,
                     key ? 2.0 : 30.0});
    }
    each("full repaint", "repaint", Figure::None, 0, true);
    list.append({QStringLiteral("memory, all five windows open"), QStringLiteral("memory"), QStringLiteral("memory"),
                 Figure::Ratio, 1.5, false, true});
    return list;
}

// Arguments go straight to printf, so strings must be passed as C strings and match the format.
// Flushing shows the heading at once, even through a pipe, while the long rounds run.
void print(const char *format, auto... values)
{
    std::printf(format, values...);
    std::fflush(stdout);
}

void report(const Samples &kalmora, const Samples &bare)
{
    print("%-52s %11s %11s %7s %7s  %s\n", "figure", "Kalmora", "bare", "ratio", "paints", "goal");
    for (const Figure &f : figures()) {
        const QByteArray title = f.title.toUtf8();
        // Pad by characters, not bytes: the titles hold accented letters.
        const QByteArray padded = title + QByteArray(std::max<qsizetype>(0, 52 - f.title.size()), ' ');
        // An error wins over any samples the figure also has, so a partly failed figure never
        // shows a median.
        if (kalmora.errors.contains(f.kalmora)) {
            print("%s %11s  %s\n", padded.constData(), "ERROR", qPrintable(kalmora.errors.value(f.kalmora)));
            continue;
        }
        // A figure nobody reported, for instance because its process died early, is printed like
        // one declared absent. One "absent" line is enough, even beside samples.
        if (kalmora.absent.contains(f.kalmora) || !kalmora.times.contains(f.kalmora)) {
            print("%s %11s\n", padded.constData(), "absent");
            continue;
        }
        const double k = median(kalmora.times.value(f.kalmora));
        const double b = median(bare.times.value(f.bare));
        const double ratio = b > 0 ? k / b : 0;
        const char *unit = f.memory ? "MiB" : "ms";
        // Memory samples come in KiB and are shown in MiB: 153600 prints as 150.00. The ratio is
        // taken before scaling and does not depend on the unit.
        const double scale = f.memory ? 1.0 / 1024 : 1.0;
        QString paints;
        if (f.showPaints && kalmora.paints.contains(f.kalmora))
            paints = QString::number(median(kalmora.paints.value(f.kalmora)));
        QString goal;
        // The ratio may equal its limit, whereas a time must stay strictly below it. The verdict
        // is only text and does not affect the exit code.
        if (f.goal == Figure::Ratio)
            goal = QStringLiteral("<= %1x %2").arg(f.limit, 0, 'f', 2).arg(ratio <= f.limit ? "ok" : "OVER");
        else if (f.goal == Figure::Milliseconds)
            goal = QStringLiteral("< %1 ms %2").arg(f.limit).arg(k < f.limit ? "ok" : "OVER");
        print("%s %8.2f %-3s%8.2f %-3s%6.2fx %7s  %s\n", padded.constData(), k * scale, unit, b * scale, unit, ratio,
              qPrintable(paints), qPrintable(goal));
    }
}

int orchestrate()
{
    QElapsedTimer clock;
    clock.start();
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    print("Kalmora 96 benchmark: platform %s, %d cores; medians of %d rounds (%d processes for start-up, %d for "
          "first openings, %d for the other steps); bare = QMainWindow + QMdiArea\n",
          qPrintable(platform), QThread::idealThreadCount(), kStepRounds, kStartUpRounds, kProcessRounds,
          kStepProcesses);
    Samples kalmora, bare;
    startUp(kalmora, bare);
    // Comes after startUp, which clears the times it is given.
    firstOpenings(kalmora, bare);
    memory(kalmora, bare);
    // Each process plays 15 / 3 = 5 rounds. The division is whole, so kStepRounds should stay a
    // multiple of kStepProcesses: 16 would still give 5 rounds each, 15 in all.
    const QString rounds = QString::number(kStepRounds / kStepProcesses);
    for (int p = 0; p < kStepProcesses; ++p) {
        collect(run(sibling("kalmora-bench"), {QStringLiteral("--steps"), rounds}), kalmora);
        collect(run(sibling("kalmora-bare"), {QStringLiteral("--steps"), rounds}), bare);
    }
    report(kalmora, bare);
    print("done in %.1f s\n", double(clock.elapsed()) / 1000);
    // Only a figure in error makes the run fail. Goals that are exceeded and absent figures still
    // return 0.
    return kalmora.errors.isEmpty() ? 0 : 1;
}

} // namespace

// The same executable plays both parts: without arguments it launches the processes and reports,
// with arguments it is one of those processes.
int main(int argc, char *argv[])
{
    // Must precede the application object, which picks its platform when constructed. The programs
    // launched by run() inherit the choice through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) {
        bench::PaintClock app(argc, argv);
        return bench::runKalmoraChild(app, app.arguments().mid(1));
    }
    // This side shows no window, so it does without the GUI application that the child needs.
    QCoreApplication app(argc, argv);
    return orchestrate();
}
