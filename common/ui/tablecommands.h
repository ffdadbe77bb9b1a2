// Printing and saving a table: "Imprimer le tableau…" and "Enregistrer le
// tableau…" beside the copy of a grid or a list, with Ctrl+P and Ctrl+S.
// The dialogs go through the message service.
#pragma once

#include "common/export/tabledocument.h"

#include <functional>

class QAbstractScrollArea;

namespace kalmora {

class CopyMenu;

enum class SavedKind { Pdf, Xlsx, Csv };

struct SaveTarget {
    QString path;
    SavedKind kind;
};

// The save dialog's filters, PDF first.
QStringList saveFilters();
// The kind written follows the extension of the name given (.pdf, .xlsx,
// .csv, in any case); a name without one gets the chosen filter's.
SaveTarget saveTarget(const QString &fileName, const QString &chosenFilter);

// The print dialog with its preview, then the pages on the printer chosen.
void printTable(const TableDocument &document, const QString &title);
// The save dialog, then the file of the kind asked; an error box when it
// cannot be written.
void saveTable(const TableDocument &document, const QString &title, const QString &suggestedName);

// Adds the print and save commands to a view's menu: `what` is "le tableau"
// or "la liste"; `document` makes the document when a command runs;
// `available` greys them while the view has nothing to give.
void addOutputCommands(CopyMenu &menu, const QString &what, std::function<TableDocument()> document,
                       std::function<bool()> available);

} // namespace kalmora
