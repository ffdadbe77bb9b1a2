// kalmora-bare: the bare program the benchmark sets every figure beside, a
// QMainWindow with a QMdiArea and a menu command that opens an empty
// maximised sub-window, nothing of Kalmora 96's own. Its modes are those of
// the benchmark's children: none (start-up, with KALMORA_BENCH_FIRST_PAINT),
// "--first", "--steps ROUNDS" and "--memory".
#include "bench/paintclock.h"
#include "bench/scripts.h"

#include "app/shell/firstpaint.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

namespace {

using bench::PaintClock;
using bench::printSample;

// The menu action is kept in m_open so that the steps can trigger it, as a user choosing the
// command would, rather than call open() directly.
class BareWindow : public QMainWindow {
public:
    BareWindow() : m_mdi(new QMdiArea(this))
    {
        setCentralWidget(m_mdi);
        m_open = menuBar()->addAction(QStringLiteral("Ouvrir"));
        connect(m_open, &QAction::triggered, this, [this] { open(new QWidget); });
    }

    QAction *openCommand() const { return m_open; }
    QMdiArea *mdi() const { return m_mdi; }

    QMdiSubWindow *open(QWidget *content)
    {
        // Without this a plain child QWidget fills no background of its own.
        content->setAutoFillBackground(true);
        QMdiSubWindow *sub = m_mdi->addSubWindow(content);
        // Closing then deletes the sub-window and its content, so pointers to either must not be
        // used after closeAllSubWindows.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
        m_mdi->setActiveSubWindow(sub);
        return sub;
    }

private:
    QMdiArea *m_mdi;
    QAction *m_open;
};

// Activates the window and waits until it is exposed before settling, so that the first timed step
// does not include the window's own appearance.
void show(PaintClock &app, BareWindow &window)
{
    window.showMaximized();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    app.settle();
}

void windowSteps(PaintClock &app, BareWindow &window, int rounds)
{
    QAction *open = window.openCommand();
    open->trigger();   // the first opening in this process: not counted
    app.settle();
    for (int r = 0; r < rounds; ++r) {
        // Closed outside the timed call, so that the figure holds the opening alone.
        window.mdi()->closeAllSubWindows();
        app.settle();
        const double ms = app.timeToPainted([open] { open->trigger(); });
        printSample(QStringLiteral("open-later"), ms, app.paintsOf(window.mdi()->activeSubWindow()->widget()));
    }
    // The window left open by the last round. A second one is needed because activating a window
    // already in front would change nothing.
    QMdiSubWindow *first = window.mdi()->activeSubWindow();
    QMdiSubWindow *second = window.open(new QWidget);
    app.settle();
    for (int r = 0; r < rounds; ++r) {
        window.mdi()->setActiveSubWindow(second);
        app.settle();
        const double ms = app.timeToPainted([&] { window.mdi()->setActiveSubWindow(first); });
        printSample(QStringLiteral("front"), ms, app.paintsOf(first->widget()));
    }
    // The last round above left `first` in front, so its content is the one exposed again.
    for (int r = 0; r < rounds; ++r) {
        QWidget *content = first->widget();
        const double ms = app.timeToPainted([content] { bench::exposeAgain(content); });
        printSample(QStringLiteral("repaint"), ms, app.paintsOf(content));
    }
    window.mdi()->closeAllSubWindows();
    app.settle();
}

void keySteps(PaintClock &app, BareWindow &window, int rounds)
{
    auto *page = new QWidget;
    auto *field = new QLineEdit(page);
    field->setGeometry(20, 20, 120, 20);
    window.open(page);
    app.settle();
    for (int r = 0; r < rounds; ++r) {
        field->clear();
        // Typed before the clock starts, so that each sample is the same keystroke: the 6 that
        // turns "1," into "1,6".
        QTest::keyClicks(field, QStringLiteral("1,"));
        app.settle();
        const double ms = app.timeToPainted([field] { QTest::keyClick(field, '6'); });
        printSample(QStringLiteral("key"), ms, -1);
    }
    window.mdi()->closeAllSubWindows();
    app.settle();
}

// A plain table widget filled with as many cells as the program's table.
void tableSteps(PaintClock &app, BareWindow &window, int rounds)
{
    QStringList sizes;
    // Several scripted steps may name the same size; each distinct one is measured once.
    for (const bench::ScriptedStep &step : bench::scriptedStepList())
        if (step.bare.startsWith(u"table:") && !sizes.contains(step.bare))
            sizes << step.bare;
    for (const QString &figure : sizes) {
        // For instance "table:12x5" gives the size "12x5", so 12 rows and 5 columns.
        const QString size = figure.section(u':', 1);
        const int rows = size.section(u'x', 0, 0).toInt();
        const int columns = size.section(u'x', 1, 1).toInt();
        auto *table = new QTableWidget;
        window.open(table);
        app.settle();
        for (int r = 0; r < rounds; ++r) {
            // Removing the rows deletes their items, so each round fills an empty table again;
            // this part is not timed.
            table->setRowCount(0);
            app.settle();
            const double ms = app.timeToPainted([&] {
                table->setColumnCount(columns);
                table->setRowCount(rows);
                // The table takes ownership of the items. Row 2, column 3 gets "5 266,76 F".
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < columns; ++column)
                        table->setItem(row, column,
                                       new QTableWidgetItem(QStringLiteral("%1 266,76 F").arg(row + column)));
            });
            printSample(figure, ms, -1);
        }
        window.mdi()->closeAllSubWindows();
        app.settle();
    }
}

int child(int argc, char *argv[])
{
    PaintClock app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    BareWindow window;
    show(app, window);
    if (mode == u"--first") {
        QAction *open = window.openCommand();
        const double ms = app.timeToPainted([open] { open->trigger(); });
        printSample(QStringLiteral("open-first"), ms, app.paintsOf(window.mdi()->activeSubWindow()->widget()));
    } else if (mode == u"--memory") {
        // The five windows stay open together while the memory is read.
        for (int i = 0; i < 5; ++i)
            window.openCommand()->trigger();
        app.settle();
        std::printf("memory\t%ld\n", bench::residentKib());
    } else if (mode == u"--steps") {
        // A missing or unreadable count converts to 0 and is raised to 1, so that each step runs
        // at least one round.
        const int rounds = std::max(1, args.value(1).toInt());
        windowSteps(app, window, rounds);
        keySteps(app, window, rounds);
        tableSteps(app, window, rounds);
    } else {
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // With an argument, child() makes its own application object, and a process may hold only one;
    // so the QApplication below is made on the plain start-up path alone.
    if (argc > 1)
        return child(argc, argv);
    QApplication app(argc, argv);
    BareWindow window;
    kalmora::quitAfterFirstPaintIfAsked(&window);
    window.showMaximized();
    return app.exec();
}
