// The table as an Excel workbook, written with libxlsxwriter: the title
// block above the table, the heading row bold and frozen, amounts as numbers
// shown "# ##0,00 F" in a French spreadsheet, dates as dates, columns as wide
// as their texts.
#pragma once

#include "common/export/tabledocument.h"

namespace kalmora {

// Writes the workbook at `path`, replacing what was there only once the
// whole workbook is written; false when it cannot be written.
bool writeXlsx(const TableDocument &document, const QString &path);

} // namespace kalmora
