// The CSV file French spreadsheets open directly: UTF-8 with a byte-order
// mark, ";" between fields, the decimal comma and no thousands separator,
// CRLF line ends; the headings, then a line per row.
#pragma once

#include "common/export/tabledocument.h"

#include <QByteArray>

namespace kalmora {

QByteArray csvBytes(const TableDocument &document);

} // namespace kalmora
