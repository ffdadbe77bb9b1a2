/*
 * Offers a view's table for printing and saving, and carries both out. The commands added to the
 * menu make a fresh document at each run; printing hands it to a preview that calls back to paint,
 * and saving passes the name from the dialog through saveTarget to one of three writers. One list
 * of file kinds supplies the dialog's filters, the suffixes recognised and the fallback, so a new
 * kind needs an entry there and a case in saveTable.
 */
#include "common/ui/tablecommands.h"
#include "common/ui/copymenu.h"
#include "common/ui/messages.h"
#include "common/ui/tableprint.h"

#include "common/export/csvfile.h"
#include "common/export/xlsxfile.h"

#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>

namespace kalmora {

namespace {

struct KindOfFile {
    SavedKind kind;
    QString suffix;
    QString filter;
};

// The order counts: the dialog lists the filters in it, and the first entry is the kind used when
// no filter matches. The list is static, so saveTarget can keep a pointer into it.
const QList<KindOfFile> &kindsOfFile()
{
    static const QList<KindOfFile> kinds = {
        {SavedKind::Pdf, QStringLiteral(".pdf"), QStringLiteral("Document PDF (*.pdf)")},
        {SavedKind::Xlsx, QStringLiteral(".xlsx"), QStringLiteral("Classeur Excel (*.xlsx)")},
        {SavedKind::Csv, QStringLiteral(".csv"), QStringLiteral("Fichier CSV (*.csv)")},
    };
    return kinds;
}

bool writeCsv(const TableDocument &document, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = csvBytes(document);
    // QSaveFile replaces the target only at commit, so a failed open or a short write leaves an
    // existing file as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QStringList saveFilters()
{
    QStringList filters;
    for (const KindOfFile &kind : kindsOfFile())
        filters << kind.filter;
    return filters;
}

// "essai.CSV" stays as it is and is written as CSV whatever the filter; "essai.v2" with the Excel
// filter becomes "essai.v2.xlsx", since ".v2" is no known suffix.
SaveTarget saveTarget(const QString &fileName, const QString &chosenFilter)
{
    for (const KindOfFile &kind : kindsOfFile())
        if (fileName.endsWith(kind.suffix, Qt::CaseInsensitive))
            return {fileName, kind.kind};
    const KindOfFile *chosen = &kindsOfFile().constFirst();
    for (const KindOfFile &kind : kindsOfFile())
        if (kind.filter == chosenFilter)
            chosen = &kind;
    return {fileName + chosen->suffix, chosen->kind};
}

void printTable(const TableDocument &document, const QString &title)
{
    printPreview(title, [&document](QPrinter &printer) {
        useA4Portrait(printer);
        paintTableDocument(printer, document);
    });
}

void saveTable(const TableDocument &document, const QString &title, const QString &suggestedName)
{
    QString filter;
    const QString name = saveFileName(title, suggestedName, saveFilters(), &filter);
    if (name.isEmpty())
        return;
    const SaveTarget target = saveTarget(name, filter);
    bool written = false;
    switch (target.kind) {
    case SavedKind::Pdf: written = writePdf(document, target.path); break;
    case SavedKind::Xlsx: written = writeXlsx(document, target.path); break;
    case SavedKind::Csv: written = writeCsv(document, target.path); break;
    }
    if (!written)
        errorBox(joinLines({QStringLiteral("Impossible d'enregistrer le fichier « %1 ».").arg(QFileInfo(target.path).fileName()),
                            QStringLiteral("Vérifiez que son dossier existe et que vous avez le droit d'y écrire.")}));
}

void addOutputCommands(CopyMenu &menu, const QString &what, std::function<TableDocument()> document,
                       std::function<bool()> available)
{
    // "le tableau" gives "Imprimer le tableau…" and the dialog title
    // "Imprimer le tableau"; the file is suggested as "tableau".
    const QString noun = what.section(u' ', 1);
    menu.addCommand({.caption = QStringLiteral("Imprimer %1…").arg(what),
                     .copy = [document, what] { printTable(document(), QStringLiteral("Imprimer %1").arg(what)); },
                     .available = available,
                     .showsShortcut = true,
                     .key = QKeySequence::Print});
    // The document is made before the dialog opens, so the file holds the table as it stood when
    // the command was chosen.
    menu.addCommand({.caption = QStringLiteral("Enregistrer %1…").arg(what),
                     .copy = [document, what, noun] {
                         saveTable(document(), QStringLiteral("Enregistrer %1").arg(what), noun);
                     },
                     .available = available,
                     .showsShortcut = true,
                     .key = QKeySequence::Save});
}

} // namespace kalmora
