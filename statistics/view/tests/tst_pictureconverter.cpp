// The fresh picture of a workbook is made by LibreOffice in a temporary
// folder; here a script stands for it (tests/support/fakeconverter.h).
// Closing the view ends the converter and everything it started, even what
// ignores SIGTERM, and removes the folder; a converter that ends by itself
// leaves nothing running either.
#include "statistics/view/linkedview.h"

#include "fakeconverter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace kalmora;
using namespace kalmora::statistics;
using namespace kalmora::testing;

Q_DECLARE_METATYPE(Stubborn)

class TstPictureConverter : public QObject {
    Q_OBJECT
private slots:
    void theViewLeavesNothingBehind_data()
    {
        QTest::addColumn<Stubborn>("stubborn");
        QTest::addColumn<bool>("closed");   // the view closed while the converter runs
        QTest::newRow("closed, every process ends on SIGTERM") << Stubborn::Nobody << true;
        QTest::newRow("closed, the child ignores SIGTERM") << Stubborn::Child << true;
        QTest::newRow("closed, the converter ignores SIGTERM") << Stubborn::Converter << true;
        QTest::newRow("the converter ends by itself, its child still asleep") << Stubborn::Leaves << false;
    }
    void theViewLeavesNothingBehind()
    {
        QFETCH(Stubborn, stubborn);
        QFETCH(bool, closed);
        QTemporaryDir documents;
        QTemporaryDir scratch;
        QFile workbook(QDir(documents.path()).filePath(QStringLiteral("Tableaux statistiques.xls")));
        QVERIFY(workbook.open(QIODevice::WriteOnly));
        workbook.close();
        const FakeConverter fake = writeFakeConverter(scratch.path(), stubborn);
        useDocumentsFolder(documents.path());
        useConverter(fake.program);

        auto page = std::make_unique<QWidget>();
        addLinkedView(page.get(), LinkedWorkbook::TableauxStatistiques);
        page->show();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.report), 10000);
        const ConverterReport report = readConverterReport(fake);
        QVERIFY(report.child > 0);
        const auto leftovers = qScopeGuard([&report] { endLeftovers(report); });
        if (closed) {
            // The converter leads a session and a process group of its own.
            QCOMPARE(qint64(::getsid(pid_t(report.converter))), report.converter);
            QCOMPARE(qint64(::getpgid(pid_t(report.child))), report.converter);
            QVERIFY(QFileInfo(report.folder).isDir());
            page.reset();
        }
        QTRY_VERIFY(processEnded(report.converter));
        QTRY_VERIFY(processEnded(report.child));
        QTRY_VERIFY(!QFileInfo::exists(report.folder));
    }
};

QTEST_MAIN(TstPictureConverter)
#include "tst_pictureconverter.moc"
