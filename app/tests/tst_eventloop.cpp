// The program runs on Qt's own event loop unless the user asked for GLib's,
// and the programs it starts do not inherit that choice.
#include "app/setup.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace kalmora;

namespace {

constexpr char kNoGlib[] = "QT_NO_GLIB";
constexpr char kChildArg[] = "--event-loop-child";

// An unset variable and one set to nothing both read as an empty array from qgetenv; the optional
// keeps them apart, and the "set and empty" row depends on that.
std::optional<QByteArray> noGlib()
{
    if (!qEnvironmentVariableIsSet(kNoGlib))
        return std::nullopt;
    return qgetenv(kNoGlib);
}

// No value removes the variable; writing an empty one instead would leave it set.
void setNoGlib(const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(kNoGlib, *value);
    else
        qunsetenv(kNoGlib);
}

// Started as the program starts: prints the loop it got and what a program
// it starts would find in its environment.
int runChild(int argc, char **argv)
{
    // Must come before the QApplication, whose construction creates the event dispatcher and reads
    // the variable on the way.
    chooseEventLoop();
    QApplication app(argc, argv);
    // Asked by class name, so no private Qt header is needed, and a platform's dispatcher derived
    // from the GLib one counts as well.
    const bool glib = QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib");
    // Runs before the printing, so that "set" or "unset" is the state left for programs started
    // later.
    setUpApplication(app);
    std::printf("%s %s\n", glib ? "glib" : "qt", qEnvironmentVariableIsSet(kNoGlib) ? "set" : "unset");
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TstEventLoop : public QObject {
    Q_OBJECT
private slots:
    // What the user set is the user's; what the program set is taken back.
    void choiceInTheEnvironment_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("before");
        QTest::addColumn<std::optional<QByteArray>>("chosen");
        QTest::addColumn<std::optional<QByteArray>>("afterSetUp");
        const std::optional<QByteArray> unset;
        // Traced: unset before, "1" once chooseEventLoop has run, unset again after
        // setUpApplication.
        QTest::newRow("nothing asked: Qt's loop, then taken back") << unset << std::optional(QByteArray("1")) << unset;
        QTest::newRow("set and empty: GLib's loop kept") << std::optional(QByteArray()) << std::optional(QByteArray())
                                                         << std::optional(QByteArray());
        QTest::newRow("the user's own value kept") << std::optional(QByteArray("yes"))
                                                   << std::optional(QByteArray("yes"))
                                                   << std::optional(QByteArray("yes"));
    }
    void choiceInTheEnvironment()
    {
        QFETCH(std::optional<QByteArray>, before);
        QFETCH(std::optional<QByteArray>, chosen);
        QFETCH(std::optional<QByteArray>, afterSetUp);
        // Both readings are taken and the saved value put back before anything is compared: a
        // failing QCOMPARE returns at once and would leave this row's value to the next.
        const std::optional<QByteArray> saved = noGlib();
        setNoGlib(before);
        // The test's own QApplication already has its loop, so only the variable is observed here;
        // the loop itself needs a new process.
        chooseEventLoop();
        const std::optional<QByteArray> gotChosen = noGlib();
        setUpApplication(*qApp);
        const std::optional<QByteArray> gotAfter = noGlib();
        setNoGlib(saved);
        QCOMPARE(gotChosen, chosen);
        QCOMPARE(gotAfter, afterSetUp);
    }

    // The loop a process really gets, seen from a child started as the
    // program starts.
    void loopTheProgramGets_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("userValue");
        QTest::addColumn<QString>("printed");
        QTest::newRow("nothing asked") << std::optional<QByteArray>() << QStringLiteral("qt unset");
        QTest::newRow("GLib kept by the user") << std::optional(QByteArray()) << QStringLiteral("glib set");
    }
    void loopTheProgramGets()
    {
        QFETCH(std::optional<QByteArray>, userValue);
        QFETCH(QString, printed);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Drops whatever the test run itself inherited, so that only the row's value, if it has
        // one, reaches the child.
        environment.remove(QString::fromLatin1(kNoGlib));
        if (userValue)
            environment.insert(QString::fromLatin1(kNoGlib), QString::fromLatin1(*userValue));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArg)});
        // Also fails when the child could not be started, or is still running after 30 seconds.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), printed);
    }
};

int main(int argc, char **argv)
{
    // Tested before this process builds its QApplication, because the child must choose its loop
    // first; QTest never sees the argument.
    if (argc > 1 && std::strcmp(argv[1], kChildArg) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TstEventLoop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventloop.moc"
