// The printed pages read back from the PDF they make (Poppler's pdftotext):
// the title block, the headings on every page, the page numbers and the day
// it was made; the kind of file a save writes follows the name given.
#include "common/ui/tablecommands.h"
#include "common/ui/tableprint.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kalmora;

namespace {

// A loan of `months` rows as the grid shows it.
TableDocument loanDocument(int months)
{
    TableDocument document;
    document.title = QStringLiteral("Tableau de remboursement du prêt");
    document.facts = {{QStringLiteral("Montant emprunté"), QStringLiteral("100 000,00 F")},
                      {QStringLiteral("Mensualité"), QStringLiteral("1 266,76 F")}};
    document.headings = {QStringLiteral("Périodes"), QStringLiteral(" Bases"), QStringLiteral(" Intérêts"),
                         QStringLiteral(" Amortissements"), QStringLiteral(" Capitaux"), QStringLiteral("Mois")};
    for (int m = 1; m <= months; ++m)
        document.rows << QStringList{QStringLiteral("15/03/97"), QStringLiteral("%1 000,00 F").arg(m),
                                     QStringLiteral("750,00 F"), QStringLiteral("516,76 F"),
                                     QStringLiteral("99 483,24 F"), QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))};
    document.made = QDate(2026, 12, 15);
    return document;
}

// The text of each page, as pdftotext lays it out.
QStringList pdfPages(const QString &path)
{
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(poppler.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

class TstTablePrint : public QObject {
    Q_OBJECT
private slots:
    void pagesCarryTheirHeadingsAndNumbers_data()
    {
        QTest::addColumn<int>("months");
        QTest::newRow("a year's loan on one page") << 12;
        QTest::newRow("the 99-year loan") << 1188;
    }
    void pagesCarryTheirHeadingsAndNumbers()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        QFETCH(int, months);
        const TableDocument document = loanDocument(months);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("prêt.pdf"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(writePdf(document, path));
        // Under a second even unoptimised (the optimised build takes a
        // fraction of it); the sanitizers' build is left out of the timing.
#ifndef __SANITIZE_ADDRESS__
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
#endif
        const QStringList pages = pdfPages(path);
        const int count = pageCount(document);
        QCOMPARE(pages.size(), count);
        QVERIFY(pages.first().contains(QStringLiteral("Tableau de remboursement du prêt")));
        QVERIFY(pages.first().contains(QStringLiteral("Mensualité : 1 266,76 F")));
        int rowsSeen = 0;
        for (int p = 0; p < count; ++p) {
            const QString &page = pages.at(p);
            QVERIFY2(page.contains(QStringLiteral("Amortissements")), qPrintable(QStringLiteral("page %1").arg(p + 1)));
            QVERIFY(page.contains(QStringLiteral("Page %1 / %2").arg(p + 1).arg(count)));
            QVERIFY(page.contains(QStringLiteral("Établi le 15/12/2026")));
            rowsSeen += int(page.count(QStringLiteral("99 483,24 F")));
        }
        QCOMPARE(rowsSeen, months);   // every row once, none cut between pages
        QVERIFY(pages.last().contains(QStringLiteral("%1 000,00 F").arg(months)));
    }

    // An amount stands at the right of its column, as on the screen: the
    // short "750,00 F" ends where the longer "99 483,24 F" above it ends.
    void amountsAreRightAligned()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        TableDocument document = loanDocument(2);
        document.rows[1][4] = QStringLiteral("750,00 F");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("prêt.pdf"));
        QVERIFY(writePdf(document, path));
        const QStringList lines = pdfPages(path).value(0).split(u'\n');
        int longEnd = -1, shortEnd = -1;
        for (const QString &line : lines) {
            if (line.contains(QStringLiteral("99 483,24 F")) && longEnd < 0)
                longEnd = int(line.indexOf(QStringLiteral("99 483,24 F")) + 11);
            else if (line.contains(QStringLiteral("516,76 F")) && line.count(QStringLiteral("750,00 F")) == 2)
                shortEnd = int(line.lastIndexOf(QStringLiteral("750,00 F")) + 8);
        }
        QVERIFY(longEnd > 0);
        // pdftotext places characters on a grid: one column either way;
        // left-aligned, the short amount would end three columns early.
        QVERIFY2(qAbs(shortEnd - longEnd) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(shortEnd).arg(longEnd)));
    }

    void theFileKindFollowsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        const QStringList filters = saveFilters();
        QTest::newRow("a PDF named so") << "prêt.pdf" << filters.at(1) << "prêt.pdf" << int(SavedKind::Pdf);
        QTest::newRow("a workbook in capitals") << "PRÊT.XLSX" << filters.at(0) << "PRÊT.XLSX" << int(SavedKind::Xlsx);
        QTest::newRow("no extension takes the filter's") << "prêt" << filters.at(2) << "prêt.csv" << int(SavedKind::Csv);
        QTest::newRow("another extension is kept, the filter's added")
            << "prêt.txt" << filters.at(1) << "prêt.txt.xlsx" << int(SavedKind::Xlsx);
    }
    void theFileKindFollowsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, path);
        QFETCH(int, kind);
        const SaveTarget target = saveTarget(name, filter);
        QCOMPARE(target.path, path);
        QCOMPARE(int(target.kind), kind);
    }

    // A PDF that cannot be written leaves the file that was there whole.
    void aFailedWriteKeepsTheOldFile()
    {
        QTemporaryDir folder;
        QVERIFY(!writePdf(loanDocument(3), folder.filePath(QStringLiteral("absent/prêt.pdf"))));
        const QString kept = folder.filePath(QStringLiteral("prêt.pdf"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("ancien");
        old.close();
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool written = writePdf(loanDocument(3), kept);
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (written)
            QSKIP("the folder's rights do not hold for this user (root)");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("ancien"));
    }
};

QTEST_MAIN(TstTablePrint)
#include "tst_tableprint.moc"
