/*
 * Lays a table out in a one-sheet workbook and swaps it into place once it is complete. The
 * writing library is loaded on the first call, and its functions are reached through a shared
 * table of pointers. The sheet is filled from top to bottom: title, facts, a blank row, headings,
 * then the cells column by column, because the kind of a cell and the century of a date depend on
 * the whole column. Text widths are gathered along the way and applied at the end, and closing the
 * workbook is what produces the file.
 */
#include "common/export/xlsxfile.h"
#include "common/core/currency.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QDir>

#include <xlsxwriter.h>

#include <QLibrary>
#include <type_traits>

#include <algorithm>
#include <cstdio>

namespace kalmora {

namespace {

// The number format codes are written the English way; the spreadsheet
// shows them with its own separators: "1 234,50 F" in French, "1 234,50 €"
// with euros chosen.
QByteArray moneyFormat() { return QByteArray("#,##0.00\\ \"") + currencySign().toUtf8() + '"'; }
constexpr const char *kDateFormat = "dd/mm/yyyy";

// libxlsxwriter, and what it brings in (libcrypto, minizip), is loaded the
// first time a workbook is written, not when the program starts: a QLibrary
// resolves the functions used here.
struct XlsxWriter {
    // decltype takes the signature from the library's header without calling the function, so the
    // program gets checked types and no link-time need for the library.
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_bottom) format_set_bottom = nullptr;
    decltype(&::format_set_font_size) format_set_font_size = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;

    // False as soon as one function is absent; the search still goes on through the rest, and the
    // table must then not be used.
    bool resolve(QLibrary &library)
    {
        bool all = true;
        auto take = [&](auto &function, const char *name) {
            // decltype(function) is a reference to the pointer, and the cast needs the pointer
            // type itself.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        take(format_set_bold, "format_set_bold");
        take(format_set_bottom, "format_set_bottom");
        take(format_set_font_size, "format_set_font_size");
        take(format_set_num_format, "format_set_num_format");
        take(workbook_add_format, "workbook_add_format");
        take(workbook_add_worksheet, "workbook_add_worksheet");
        take(workbook_close, "workbook_close");
        take(workbook_new, "workbook_new");
        take(worksheet_freeze_panes, "worksheet_freeze_panes");
        take(worksheet_set_column, "worksheet_set_column");
        take(worksheet_write_datetime, "worksheet_write_datetime");
        take(worksheet_write_number, "worksheet_write_number");
        take(worksheet_write_string, "worksheet_write_string");
        return all;
    }
};

// The loaded library's functions; nullptr when it cannot be loaded.
const XlsxWriter *xlsxWriter()
{
    // Filled on the first call and kept for the life of the program. A failure is kept too: a
    // library installed later is found after a restart.
    static const XlsxWriter *loaded = [] () -> const XlsxWriter * {
        // 4 is the library's major version, part of the file name looked for on Linux. A version
        // with another number could have other signatures than the header compiled here.
        static QLibrary library(QStringLiteral("xlsxwriter"), 4);
        static XlsxWriter writer;
        return library.load() && writer.resolve(library) ? &writer : nullptr;
    }();
    return loaded;
}

struct Formats {
    lxw_format *title, *heading, *money, *date, *number;
};

lxw_datetime dateTime(const QDate &day)
{
    // The braces set the hours, minutes and seconds to zero, so the date stands at midnight.
    lxw_datetime at{};
    at.year = day.year();
    at.month = day.month();
    at.day = day.day();
    return at;
}

// A cell as its kind writes it; the shown text when it does not read.
void writeCell(const XlsxWriter &x, lxw_worksheet *sheet, int row, int col, const QString &shown,
               TableDocument::Kind kind, const QDate &day, const Formats &formats)
{
    const QString cell = shown.trimmed();
    // Nothing is written for a blank, so the spreadsheet sees an empty cell and not an empty text.
    if (cell.isEmpty())
        return;
    if (kind == TableDocument::Kind::Money)
        if (const auto value = moneyCellValue(cell)) {
            x.worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(col), *value, formats.money);
            return;
        }
    // The day comes from the caller because a two-digit year cannot be settled from its cell
    // alone.
    if (kind == TableDocument::Kind::Date && day.isValid()) {
        lxw_datetime at = dateTime(day);
        x.worksheet_write_datetime(sheet, lxw_row_t(row), lxw_col_t(col), &at, formats.date);
        return;
    }
    if (kind == TableDocument::Kind::Number)
        if (const auto value = numberCellValue(cell)) {
            x.worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(col), *value, formats.number);
            return;
        }
    x.worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), cell.toUtf8().constData(), nullptr);
}

bool writeWorkbook(const XlsxWriter &x, const TableDocument &document, const QByteArray &path)
{
    lxw_workbook *book = x.workbook_new(path.constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = x.workbook_add_worksheet(book, "Tableau");
    // The formats belong to the workbook, which frees them when it is closed; the order here is
    // that of the fields of Formats.
    Formats formats{x.workbook_add_format(book), x.workbook_add_format(book), x.workbook_add_format(book),
                    x.workbook_add_format(book), x.workbook_add_format(book)};
    x.format_set_bold(formats.title);
    x.format_set_font_size(formats.title, 14);
    x.format_set_bold(formats.heading);
    x.format_set_bottom(formats.heading, LXW_BORDER_THIN);
    x.format_set_num_format(formats.money, moneyFormat().constData());
    x.format_set_num_format(formats.date, kDateFormat);
    x.format_set_num_format(formats.number, "General");

    const int columns = document.columnCount();
    // At least two columns, for the labels and values of the facts, even when the table has one.
    QList<int> widths(std::max(columns, 2), 0);
    auto widen = [&](int col, const QString &text) {
        if (col < widths.size())
            widths[col] = std::max(widths[col], int(text.trimmed().size()));
    };

    int row = 0;
    // The title is not counted in the widths, so a long one does not stretch the first column.
    x.worksheet_write_string(sheet, 0, 0, document.title.toUtf8().constData(), formats.title);
    ++row;
    for (const auto &[label, value] : document.facts) {
        x.worksheet_write_string(sheet, lxw_row_t(row), 0, label.toUtf8().constData(), nullptr);
        // Read as a column of one cell: with no date before it, a two-digit year keeps its first
        // reading, 97 as 1997. The list has one entry per cell, so first() is valid even when the
        // text is no date.
        const auto dates = columnDates({value});
        // A fact that is a plain number goes out as text, since neither of the two tests accepts
        // it.
        const TableDocument::Kind kind = moneyCellValue(value) ? TableDocument::Kind::Money
                                         : dates.first().isValid() ? TableDocument::Kind::Date
                                                                   : TableDocument::Kind::Text;
        writeCell(x, sheet, row, 1, value, kind, dates.first(), formats);
        widen(0, label);
        widen(1, value);
        ++row;
    }
    ++row;   // a blank line between the title block and the table
    // Rows count from 0 here: with two facts the headings are on row 4, which the spreadsheet
    // shows as row 5.
    const int headingRow = row;
    for (int c = 0; c < document.headings.size(); ++c) {
        x.worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(c), document.headings.at(c).trimmed().toUtf8().constData(),
                               formats.heading);
        widen(c, document.headings.at(c));
    }
    // What stands above the first data row stays in view, the title block included.
    x.worksheet_freeze_panes(sheet, lxw_row_t(headingRow + 1), 0);
    ++row;
    for (int c = 0; c < columns; ++c) {
        const TableDocument::Kind kind = document.kind(c);
        QStringList cells;
        for (const QStringList &cellsOfRow : document.rows)
            cells << cellsOfRow.value(c);
        // For the other kinds the list stays empty, and value(r) below then gives an invalid date
        // that writeCell() does not use.
        const QList<QDate> dates = kind == TableDocument::Kind::Date ? columnDates(cells) : QList<QDate>();
        for (int r = 0; r < cells.size(); ++r) {
            writeCell(x, sheet, row + r, c, cells.at(r), kind, dates.value(r), formats);
            widen(c, cells.at(r));
        }
    }
    // Narrow columns count as 6 characters, and 2 are added for room: a longest text of 12 gives
    // 14, one of 3 gives 8.
    for (int c = 0; c < widths.size(); ++c)
        x.worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::max(widths.at(c), 6) + 2, nullptr);
    // Closing writes the file and frees the workbook, so a full disk or an unwritable path shows
    // up here.
    return x.workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

bool writeXlsx(const TableDocument &document, const QString &path)
{
    // Written beside the file, then put in its place: a failure leaves the
    // file that was there whole.
    const QFileInfo target(path);
    if (!target.dir().exists())
        return false;
    // The staging file goes in the target's own folder because rename() cannot move a file from
    // one file system to another. The X's are replaced to make a name not yet taken.
    QTemporaryFile staging(target.dir().filePath(QStringLiteral(".kalmora-XXXXXX.xlsx")));
    if (!staging.open())
        return false;
    // Closed so that the library can open the path itself. The file and its name last until the
    // object is destroyed.
    staging.close();
    const QByteArray stagingPath = QFile::encodeName(staging.fileName());
    const XlsxWriter *writer = xlsxWriter();
    // On this return, as on the next, the staging file is deleted by its destructor.
    if (!writer || !writeWorkbook(*writer, document, stagingPath))
        return false;
    // std::rename() replaces a file already there in one step on Linux, where QFile::rename()
    // would refuse.
    if (std::rename(stagingPath.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    staging.setAutoRemove(false);   // it is the workbook now
    return true;
}

} // namespace kalmora
