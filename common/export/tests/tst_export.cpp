// The CSV text and the workbook read back: what a spreadsheet finds in them.
#include "common/core/currency.h"
#include "common/export/csvfile.h"
#include "common/export/xlsxfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kalmora;

namespace {

// Debian's Python, where python3-openpyxl installs, whatever else PATH finds.
const QString kDebianPython = QStringLiteral("/usr/bin/python3");

// Three months of a loan, as the grid shows them.
TableDocument loanDocument()
{
    TableDocument document;
    document.title = QStringLiteral("Tableau de remboursement du prêt");
    document.facts = {{QStringLiteral("Montant emprunté"), QStringLiteral("100 000,00 F")},
                      {QStringLiteral("Date du premier remboursement"), QStringLiteral("15/03/1997")}};
    // Some headings start with a space, which both writers trim: the expected texts below have
    // "Bases" and "Intérêts" without it.
    document.headings = {QStringLiteral("Périodes"), QStringLiteral(" Bases"), QStringLiteral(" Intérêts"),
                         QStringLiteral("Mois")};
    // The rows cross from 99 to 00, hold one negative amount and end with a number written with a
    // leading zero, so that the century, the sign and the plain number column are tested by the
    // same table.
    document.rows = {{QStringLiteral("15/12/99"), QStringLiteral("100 000,00 F"), QStringLiteral("750,00 F"), QStringLiteral("01")},
                     {QStringLiteral("15/01/00"), QStringLiteral("99 483,24 F"), QStringLiteral("-746,12 F"), QStringLiteral("02")},
                     {QStringLiteral("15/02/00"), QStringLiteral("98 962,61 F"), QStringLiteral("742,22 F"), QStringLiteral("03")}};
    document.made = QDate(2026, 12, 15);
    return document;
}

// openpyxl's reading of the first sheet: each cell's value, type and number
// format, the bold cells, the frozen cell, the column widths.
QJsonObject readWorkbook(const QString &path)
{
    // Values pass through str() because JSON has no date type; the type's name goes beside them so
    // that a number stored as text can still be told from a real one. Empty cells are left out, so
    // the tests find no entry at their coordinates.
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "cells = {}\n"
        "for row in ws.iter_rows():\n"
        "    for c in row:\n"
        "        if c.value is not None:\n"
        "            cells[c.coordinate] = [str(c.value), type(c.value).__name__, c.number_format, bool(c.font.b)]\n"
        "print(json.dumps({'cells': cells, 'freeze': ws.freeze_panes,"
        " 'widths': {k: v.width for k, v in ws.column_dimensions.items()}}))\n");
    QProcess python;
    python.start(kDebianPython, {QStringLiteral("-c"), script, path});
    // The exit code means something only once the process has finished, hence the order. A Python
    // that does not start, takes over 30 seconds or fails gives an empty object, on which the
    // comparisons of the tests fail.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

bool hasOpenpyxl()
{
    // execute() gives a negative number when the program cannot start and Python exits with a
    // non-zero code when the import fails, so 0 means that both are there.
    return QProcess::execute(kDebianPython, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) == 0;
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot ending in _data
// fills the table of rows for the slot of the same name, which then runs once per row.
class TstExport : public QObject {
    Q_OBJECT
private slots:
    void csvIsWhatAFrenchSpreadsheetOpens()
    {
        // The byte-order mark is added as raw bytes, since toUtf8() does not write one.
        const QByteArray expected = QByteArray("\xEF\xBB\xBF")
                                    + QStringLiteral("Périodes;Bases;Intérêts;Mois\r\n"
                                                     "15/12/99;100000,00;750,00;01\r\n"
                                                     "15/01/00;99483,24;-746,12;02\r\n"
                                                     "15/02/00;98962,61;742,22;03\r\n")
                                          .toUtf8();
        QCOMPARE(csvBytes(loanDocument()), expected);
    }

    void csvQuotesWhatWouldSplitAField()
    {
        TableDocument document;
        document.headings = {QStringLiteral("Terme")};
        // The first cell holds the separator and must be quoted; the second holds quotes, which
        // must be doubled inside the added ones.
        document.rows = {{QStringLiteral("u1 = 2; r = 3")}, {QStringLiteral("le \"premier\"")}};
        // mid(3) skips the three bytes of the byte-order mark.
        QCOMPARE(csvBytes(document).mid(3), QByteArray("Terme\r\n\"u1 = 2; r = 3\"\r\n\"le \"\"premier\"\"\"\r\n"));
    }

    // Two-digit years rise with the schedule: 99 then 00 is 1999 then 2000.
    void datesOfAScheduleKeepRising_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<QDate>>("dates");
        // With 30 as the turning point, 99 reads as 1999 and 00 as 2000, which already rise: no
        // century is moved.
        QTest::newRow("across the year 2000")
            << QStringList{"15/12/99", "15/01/00"} << QList<QDate>{QDate(1999, 12, 15), QDate(2000, 1, 15)};
        // 96 first reads as 1996, before the date above it, and moves on by a hundred years.
        QTest::newRow("a 99-year loan from 1997")
            << QStringList{"15/03/97", "15/02/96"} << QList<QDate>{QDate(1997, 3, 15), QDate(2096, 2, 15)};
        QTest::newRow("four-digit years as written")
            << QStringList{"01/01/1998", "31/12/1998"} << QList<QDate>{QDate(1998, 1, 1), QDate(1998, 12, 31)};
        // The cell still gives an entry, an invalid date, so the two lists have the same length.
        QTest::newRow("a cell that is no date") << QStringList{"Total"} << QList<QDate>{QDate()};
    }
    void datesOfAScheduleKeepRising()
    {
        QFETCH(QStringList, cells);
        QFETCH(QList<QDate>, dates);
        QCOMPARE(columnDates(cells), dates);
    }

    void workbookHoldsNumbersAndDates()
    {
        if (!hasOpenpyxl())
            QSKIP("python3-openpyxl is not installed");
        QTemporaryDir folder;
        // The accent in the name also puts the encoding of the path to the test.
        const QString path = folder.filePath(QStringLiteral("prêt.xlsx"));
        QVERIFY(writeXlsx(loanDocument(), path));
        const QJsonObject book = readWorkbook(path);
        const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
        // A cell that is not in the workbook gives an empty array, whose entries read as empty
        // text, zero or false: the check fails without a crash.
        auto cell = [&](const char *at) { return cells.value(QLatin1String(at)).toArray(); };
        QCOMPARE(cell("A1").at(0).toString(), QStringLiteral("Tableau de remboursement du prêt"));
        // Entry 3 is the bold flag, after the value, its type and its number format.
        QVERIFY(cell("A1").at(3).toBool());
        auto number = [&](const char *at) { return cell(at).at(0).toString().toDouble(); };
        // Row 1 holds the title, rows 2 and 3 the two facts, row 4 is blank, row 5 has the
        // headings and the loan's first month is on row 6.
        QCOMPARE(number("B2"), 100000.0);   // the title block's amount
        QCOMPARE(cell("B3").at(1).toString(), QStringLiteral("datetime"));
        // The table starts after a blank line: headings on row 5, bold and frozen.
        QCOMPARE(cell("C5").at(0).toString(), QStringLiteral("Intérêts"));
        QVERIFY(cell("C5").at(3).toBool());
        // The frozen cell is the first one that scrolls: A6 keeps rows 1 to 5 in view and freezes
        // no column.
        QCOMPARE(book.value(QStringLiteral("freeze")).toString(), QStringLiteral("A6"));
        QCOMPARE(number("B6"), 100000.0);
        // The script turns values into text, so the comparison above would also pass for a number
        // stored as a string. The type may be int or float for a whole amount, hence a check on
        // what it is not.
        QVERIFY(cell("B6").at(1).toString() != QStringLiteral("str"));
        // The backslash makes the space literal and the quotes do the same for the letter F.
        QCOMPARE(cell("B6").at(2).toString(), QStringLiteral("#,##0.00\\ \"F\""));
        QCOMPARE(number("C7"), -746.12);
        // A date without a time reads back as midnight.
        QCOMPARE(cell("A7").at(0).toString(), QStringLiteral("2000-01-15 00:00:00"));
        QCOMPARE(cell("A7").at(2).toString(), QStringLiteral("dd/mm/yyyy"));
        // "01" comes back as the number 1; written as text it would be a str.
        QCOMPARE(cell("D6").at(1).toString(), QStringLiteral("int"));
        // The longest text of column B, "100 000,00 F", has 12 characters, and the writer adds 2
        // to that.
        QVERIFY(book.value(QStringLiteral("widths")).toObject().value(QStringLiteral("B")).toDouble() >= 12);
    }

    // With euros chosen the grid's amounts end in "€": the same numbers go
    // out, and the workbook shows them with "€".
    void euroTableHoldsTheSameNumbers()
    {
        // The chosen currency is shared by the whole program, so it has to be put back for the
        // tests that follow.
        setCurrency(Currency::Euros);
        TableDocument document = loanDocument();
        // Dates and month numbers go through the same call; the CSV line checked below shows them
        // unchanged.
        for (QStringList &row : document.rows)
            for (QString &cell : row)
                cell = withCurrencySign(cell);
        QCOMPARE(document.rows.at(1).at(2), QStringLiteral("-746,12 €"));
        QCOMPARE(document.kind(1), TableDocument::Kind::Money);
        // Both files are made while euros are chosen, because the workbook's money format takes
        // the sign in force when it is written.
        const QByteArray csv = csvBytes(document);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("prêt.xlsx"));
        const bool written = writeXlsx(document, path);
        // Put back before the checks on the files: a failing check leaves the function at once and
        // would let euros reach the next test.
        setCurrency(Currency::Francs);
        QVERIFY(csv.contains("15/01/00;99483,24;-746,12;02\r\n"));
        QVERIFY(written);
        // The checks that need no Python come before this, so they count even where the test ends
        // up skipped.
        if (!hasOpenpyxl())
            QSKIP("python3-openpyxl is not installed");
        const QJsonObject cells = readWorkbook(path).value(QStringLiteral("cells")).toObject();
        const QJsonArray amount = cells.value(QLatin1String("C7")).toArray();
        QCOMPARE(amount.at(0).toString().toDouble(), -746.12);
        QCOMPARE(amount.at(2).toString(), QStringLiteral("#,##0.00\\ \"€\""));
    }

    // LibreOffice opens both files with numbers as numbers and dates as
    // dates: each is turned into a workbook by its headless converter (the
    // CSV read as a French spreadsheet reads it: ";", UTF-8, French
    // locale), then read back.
    void libreOfficeFindsNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amountCell");
        QTest::addColumn<QString>("dateCell");
        // Both rows look for the second month. It is on row 7 of the workbook, below the title
        // block, and on row 3 of the CSV file, which starts with its headings.
        QTest::newRow("the workbook") << "prêt.xlsx" << "C7" << "A7";
        QTest::newRow("the CSV file") << "prêt.csv" << "C3" << "A3";
    }
    void libreOfficeFindsNumbers()
    {
        QFETCH(QString, name);
        QFETCH(QString, amountCell);
        QFETCH(QString, dateCell);
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        if (!hasOpenpyxl())
            QSKIP("python3-openpyxl is not installed");
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (name.endsWith(QStringLiteral(".csv"))) {
            QFile csv(path);
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write(csvBytes(loanDocument()));
        } else {
            QVERIFY(writeXlsx(loanDocument(), path));
        }
        // A profile inside the temporary folder keeps the converter apart from the user's own
        // settings and from a LibreOffice already running.
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                              QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"),
                              folder.filePath(QStringLiteral("out"))};
        // 59 and 34 are the character codes of ";" and the double quote, 76 stands for UTF-8 and
        // 1036 for French. Without the locale, "-746,12" may not be read as a number with a
        // decimal comma.
        if (name.endsWith(QStringLiteral(".csv")))
            arguments << QStringLiteral("--infilter=CSV:59,34,76,1,,1036");
        arguments << path;
        QProcess converter;
        converter.start(office, arguments);
        // The converter starts from a profile that does not exist yet, so it gets up to three
        // minutes.
        QVERIFY(converter.waitForFinished(180000));
        // The output has its own folder because the workbook row converts a file that is itself
        // named prêt.xlsx: side by side, the source could pass for the result.
        const QString converted = folder.filePath(QStringLiteral("out/prêt.xlsx"));
        // The file itself is what counts here; the converter's error output is the message when it
        // is absent.
        QVERIFY2(QFile::exists(converted), converter.readAllStandardError().constData());
        const QJsonObject cells = readWorkbook(converted).value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.value(amountCell).toArray().at(0).toString().toDouble(), -746.12);
        // Checked apart from the value, since the text "-746.12" would also turn into the right
        // number.
        QVERIFY(cells.value(amountCell).toArray().at(1).toString() != QStringLiteral("str"));
        QCOMPARE(cells.value(dateCell).toArray().at(1).toString(), QStringLiteral("datetime"));
    }

    // A folder that does not exist: nothing written, and false.
    void aWorkbookThatCannotBeWrittenSaysSo()
    {
        QTemporaryDir folder;
        // The parent folder is looked for before the library is loaded, so this holds whether or
        // not libxlsxwriter is installed.
        QVERIFY(!writeXlsx(loanDocument(), folder.filePath(QStringLiteral("absent/prêt.xlsx"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("absent"))));
    }
};

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstExport)
#include "tst_export.moc"
