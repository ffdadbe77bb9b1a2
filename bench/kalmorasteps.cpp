/*
 * Times the real program's windows: opening, coming back to the front, repainting, and scripted
 * clicks and keys. runKalmoraChild picks the mode and builds a Session, which holds a main window,
 * the recorder of its messages and the driver that plays scenario lines on it. The steps then
 * bring the session to a known state, time one action to painted and print a sample line under the
 * figure's name. A scripted step gets a session of its own, so the window state it leaves does not
 * reach the next.
 */
#include "bench/kalmorasteps.h"
#include "bench/paintclock.h"
#include "bench/scripts.h"

#include "app/frame/calcwindow.h"
#include "app/shell/calcwindows.h"
#include "app/shell/kalmora.h"
#include "app/shell/setup.h"
#include "common/ui/messages.h"

#include "driver.h"
#include "recorder.h"
#include "scenariofile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

namespace bench {

using kalmora::CalcKind;
using kalmora::CalcWindow;
using kalmora::Kalmora;

namespace {

QString kindName(CalcKind kind) { return kalmora::windowDesign(kind).name; }

// Matches the design's name exactly; an unknown name gives no value, which the callers turn into
// an exit code or a null control.
std::optional<CalcKind> kindNamed(const QString &name)
{
    for (CalcKind kind : kalmora::kAllKinds)
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

// A fresh main window, shown as the program shows it, its messages recorded.
class Session {
public:
    // With `ahead`, the program builds its windows ahead of their menu
    // commands, as it does for its users, and is given the time to.
    explicit Session(PaintClock &app, bool ahead = true) : m_app(app)
    {
        // Installed before the main window is made, so that a message shown while it starts is
        // recorded too.
        kalmora::MessageService::install(&m_recorder);
        m_main = std::make_unique<Kalmora>();
        m_main->calcWindows()->setBuildingAhead(ahead);
        m_main->showMaximized();
        m_main->activateWindow();
        QApplication::setActiveWindow(m_main.get());
        (void)QTest::qWaitForWindowExposed(m_main.get());
        m_app.settle();
        waitForReadyWindows();
        m_driver = std::make_unique<scenarios::Driver>(*m_main, m_recorder);
    }
    // The driver refers to the main window and the recorder, so it goes first. The recorder is
    // uninstalled last, so that a message sent while the main window goes away still has a
    // receiver.
    ~Session()
    {
        m_driver.reset();
        m_main.reset();
        kalmora::MessageService::install(nullptr);
    }

    Kalmora &main() { return *m_main; }
    QAction *menu(CalcKind kind) const
    {
        return m_main->findChild<QAction *>(kalmora::windowDesign(kind).menuName);
    }
    // Opens the window by its menu and times it to painted.
    double open(CalcKind kind, int *paints = nullptr)
    {
        QAction *action = menu(kind);
        const double ms = m_app.timeToPainted([action] { action->trigger(); });
        if (paints)
            *paints = m_app.paintsOf(m_main->calcWindow(kind));
        return ms;
    }
    void close(CalcKind kind)
    {
        if (QMdiSubWindow *sub = m_main->subWindow(kind))
            sub->close();
        m_app.settle();
        waitForReadyWindows();
    }
    // The pause of a user between two commands, long enough for the program
    // to finish what it does in idle time; the bare program has nothing to do then.
    void waitForReadyWindows()
    {
        const kalmora::CalcWindows *windows = m_main->calcWindows();
        // Stops after 3000 / 5 = 600 waits, about three seconds, so that a build that does not
        // finish cannot hang the run.
        for (int waited = 0; windows->isBuildingPending() && waited < 3000; waited += 5)
            QTest::qWait(5);
        m_app.settle();
    }
    // Plays scenario lines; false at the first one that fails.
    bool play(const QString &lines)
    {
        if (lines.isEmpty())
            return true;
        // A case header is put in front, so that the lines form the one case played below.
        const scenarios::ScenarioFile file =
            scenarios::parseScenarioText(QStringLiteral("bench"), QStringLiteral("case \"bench\"\n") + lines);
        if (!file.error.isEmpty() || file.cases.isEmpty())
            return false;
        for (const scenarios::Command &command : file.cases.first().commands)
            if (m_driver->run(command))
                return false;
        // Clears what this play recorded, so that messages do not pile up from one round to the
        // next.
        m_recorder.reset();
        return true;
    }
    // The control a "Window.Control" target names, or nullptr.
    QWidget *control(const QString &target) const
    {
        // "Bancaire.Text14" splits into the window "Bancaire" and the control "Text14". The
        // control part is everything after the first dot, so it may hold dots itself. The window
        // has to exist already, since this looks it up and does not open it.
        const QString window = target.section(u'.', 0, 0);
        const std::optional<CalcKind> kind = kindNamed(window);
        CalcWindow *calc = kind ? m_main->calcWindow(*kind) : nullptr;
        return calc ? calc->findChild<QWidget *>(target.section(u'.', 1)) : nullptr;
    }

private:
    PaintClock &m_app;
    scenarios::Recorder m_recorder;
    std::unique_ptr<Kalmora> m_main;
    std::unique_ptr<scenarios::Driver> m_driver;
};

// The other window brought in front of `kind` before it comes back.
CalcKind otherThan(CalcKind kind) { return kind == CalcKind::Bancaire ? CalcKind::Commercial : CalcKind::Bancaire; }

void windowSteps(PaintClock &app, Session &session, int rounds)
{
    for (CalcKind kind : kalmora::kAllKinds) {
        const QString name = kindName(kind);
        session.open(kind);   // the first opening in this process: not counted
        for (int r = 0; r < rounds; ++r) {
            session.close(kind);
            int paints = 0;
            const double ms = session.open(kind, &paints);
            printSample(QStringLiteral("open-later:") + name, ms, paints);
        }
        const CalcKind other = otherThan(kind);
        for (int r = 0; r < rounds; ++r) {
            // On the first round this opens the other window, later it only brings it forward. Its
            // time is dropped: the sample covers `kind` coming back.
            session.open(other);
            int paints = 0;
            const double ms = session.open(kind, &paints);
            printSample(QStringLiteral("front:") + name, ms, paints);
        }
        CalcWindow *calc = session.main().calcWindow(kind);
        for (int r = 0; r < rounds; ++r) {
            const double ms = app.timeToPainted([calc] { exposeAgain(calc); });
            printSample(QStringLiteral("repaint:") + name, ms, app.paintsOf(calc));
        }
        session.close(kind);
        session.close(other);
    }
}

void timedAction(const TimedAction &timed, QWidget *target)
{
    // A null key means a click, aimed at the middle of the target.
    if (timed.key.isNull())
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    else
        QTest::keyClick(target, timed.key.toLatin1());
}

// Gives -1 when the widget is no item view or has no model, which cannot match a real row count.
int rowsOf(const QWidget *grid)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(grid);
    return view && view->model() ? view->model()->rowCount() : -1;
}

void scriptedSteps(PaintClock &app, int rounds)
{
    for (const ScriptedStep &step : scriptedStepList()) {
        Session session(app);
        QWidget *target = nullptr;
        QWidget *grid = nullptr;
        // A step whose setup fails or whose controls are not found is reported as absent, and the
        // run goes on with the next.
        bool ready = session.play(step.setup);
        if (ready) {
            target = session.control(step.timed.target);
            grid = step.grid.isEmpty() ? nullptr : session.control(step.grid);
            ready = target && (step.grid.isEmpty() || grid);
        }
        if (!ready) {
            std::printf("%s\tabsent\n", qPrintable(step.figure));
            std::fflush(stdout);
            continue;
        }
        for (int r = 0; r < rounds; ++r) {
            if (!session.play(step.round)) {
                std::printf("%s\terror\tthe round's scenario lines failed\n", qPrintable(step.figure));
                std::fflush(stdout);
                break;
            }
            // A disabled control would ignore the click or key, and the sample would time nothing
            // happening.
            if (!target->isEnabled()) {
                std::printf("%s\terror\t%s is disabled\n", qPrintable(step.figure), qPrintable(step.timed.target));
                std::fflush(stdout);
                break;
            }
            const double ms = app.timeToPainted([&] { timedAction(step.timed, target); });
            // Checked after the timing: a row count other than the step's means the action did not
            // fill the grid as planned, so this sample is dropped and the remaining rounds are
            // skipped.
            if (grid && rowsOf(grid) != step.rows) {
                std::printf("%s\tabsent\n", qPrintable(step.figure));
                std::fflush(stdout);
                break;
            }
            printSample(step.figure, ms, -1);
        }
    }
}

} // namespace

int runKalmoraChild(PaintClock &app, const QStringList &args)
{
    kalmora::setUpApplication(app);
    const QString mode = args.value(0);
    if (mode == u"--first" || mode == u"--first-on-demand") {
        const std::optional<CalcKind> kind = kindNamed(args.value(1));
        if (!kind)
            return 2;
        const bool ahead = mode == u"--first";
        Session session(app, ahead);
        int paints = 0;
        const double ms = session.open(*kind, &paints);
        printSample(QLatin1String(ahead ? "open-first:" : "open-on-demand:") + args.value(1), ms, paints);
        return 0;
    }
    if (mode == u"--memory") {
        Session session(app);
        for (CalcKind kind : kalmora::kAllKinds)
            session.open(kind);
        app.settle();
        std::printf("memory\t%ld\n", residentKib());
        return 0;
    }
    if (mode == u"--steps") {
        const int rounds = std::max(1, args.value(1).toInt());
        {
            // The block ends this session before scriptedSteps makes its own, so that two main
            // windows do not exist at once.
            Session session(app);
            windowSteps(app, session, rounds);
        }
        scriptedSteps(app, rounds);
        return 0;
    }
    return 2;
}

} // namespace bench
