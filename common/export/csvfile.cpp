/*
 * Writes a table as separated text by first settling the kind of each column, then turning shown
 * cells into plain numbers where that kind allows, then quoting what would break a line apart.
 * Cells that do not read as their column's kind go out as trimmed text.
 */
#include "common/export/csvfile.h"

namespace kalmora {

namespace {

// A field with ";", a quote or a line break goes between quotes, its quotes
// doubled.
QString csvField(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// An amount "1 234,50 F" as "1234,50", a number "1 234,5" as "1234,5":
// the spreadsheet reads them as numbers.
QString csvCell(const QString &shown, TableDocument::Kind kind)
{
    const QString cell = shown.trimmed();
    // "1 234,50 F" loses its last two characters, the space and the sign, then its inner space:
    // "1234,50".
    if (kind == TableDocument::Kind::Money && moneyCellValue(cell))
        return cell.chopped(2).remove(u' ');
    if (kind == TableDocument::Kind::Number && numberCellValue(cell))
        return QString(cell).remove(u' ');
    return cell;
}

} // namespace

QByteArray csvBytes(const TableDocument &document)
{
    const int columns = document.columnCount();
    QList<TableDocument::Kind> kinds;
    // Worked out once per column, since kind() goes through the rows again at each call.
    for (int c = 0; c < columns; ++c)
        kinds << document.kind(c);
    QString text;
    auto line = [&](const QStringList &fields) {
        QStringList out;
        for (const QString &field : fields)
            out << csvField(field);
        text += out.join(u';') + QStringLiteral("\r\n");
    };
    QStringList headings;
    for (const QString &heading : document.headings)
        headings << heading.trimmed();
    line(headings);
    for (const QStringList &row : document.rows) {
        QStringList cells;
        // A row shorter than the table gives empty fields for what it lacks, so the rows stay
        // lined up.
        for (int c = 0; c < columns; ++c)
            cells << csvCell(row.value(c), kinds.at(c));
        line(cells);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace kalmora
