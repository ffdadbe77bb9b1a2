// A table as it leaves the program, printed or saved: a title block saying
// what it was made from, the headings and the cells as the screen shows them.
// Each way out (the painted pages, the workbook, the CSV file) reads the
// cells' values back from their shown texts with the same readers.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace kalmora {

struct TableDocument {
    enum class Kind { Text, Money, Date, Number };

    QString title;                                   // "Tableau de remboursement du prêt"
    QList<std::pair<QString, QString>> facts;        // ("Montant emprunté", "100 000,00 F")
    QStringList headings;
    QList<QStringList> rows;                         // cells as shown
    QDate made;                                      // the day it was made

    // A column's kind, from its cells: amounts (francs or euros), dates written
    // dd/mm/yy or dd/mm/yyyy, plain numbers; text as soon as one cell is
    // none of these. Blank cells do not count.
    Kind kind(int column) const;
    int columnCount() const;
};

// "1 234,50 F" and "-12,00 €" as numbers; nullopt for any other text.
std::optional<double> moneyCellValue(const QString &shown);
// "1 234,5" as a number; nullopt for any other text.
std::optional<double> numberCellValue(const QString &shown);
// The dates of a column, in order: "15/03/97" takes the century that keeps
// the dates of a schedule rising from the first one (a year below 30 is
// 20xx at first). Invalid dates for cells that are not dates.
QList<QDate> columnDates(const QStringList &cells);

// "Page 1 / 3".
QString pageNumberText(int page, int pages);
// "Établi le 15/12/2026".
QString madeOnText(const QDate &made);

} // namespace kalmora
