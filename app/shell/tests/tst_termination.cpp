// The program ended by a signal (SIGTERM from the session's end or from
// kill, SIGINT and SIGHUP from a terminal) quits as when the user quits:
// this test starts itself as a small program that shows a linked workbook
// whose picture is being made by a script standing for LibreOffice
// (tests/support/fakeconverter.h), sends it the signal, and looks for the
// converter's processes and its temporary folder, which must be gone.
#include "app/shell/termination.h"
#include "statistics/view/linkedview.h"

#include "fakeconverter.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace kalmora;
using namespace kalmora::testing;

namespace {

const char *const ChildArgument = "--show-workbook";

// The small program: the documents folder and the converter as arguments.
int runChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quitOnTermination();
    statistics::useDocumentsFolder(QString::fromLocal8Bit(argv[2]));
    statistics::useConverter(QString::fromLocal8Bit(argv[3]));
    QWidget page;
    statistics::addLinkedView(&page, statistics::LinkedWorkbook::TableauxStatistiques);
    page.show();
    return app.exec();
}

} // namespace

class TstTermination : public QObject {
    Q_OBJECT
private slots:
    void aSignalQuitsCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aSignalQuitsCleanly()
    {
        QFETCH(int, signal);
        QTemporaryDir documents;
        QTemporaryDir scratch;
        QFile workbook(QDir(documents.path()).filePath(QStringLiteral("Tableaux statistiques.xls")));
        QVERIFY(workbook.open(QIODevice::WriteOnly));
        workbook.close();
        const FakeConverter fake = writeFakeConverter(scratch.path());

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(ChildArgument), documents.path(), fake.program});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.report), 20000);
        const ConverterReport report = readConverterReport(fake);
        QVERIFY(report.child > 0);
        const auto leftovers = qScopeGuard([&report] { endLeftovers(report); });
        QVERIFY(QFileInfo(report.folder).isDir());

        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(report.folder));
        QTRY_VERIFY(processEnded(report.converter));
        QTRY_VERIFY(processEnded(report.child));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], ChildArgument) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TstTermination test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_termination.moc"
