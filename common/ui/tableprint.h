// One painting routine for a table on paper: the printer's pages and the PDF
// file are the same drawing on a QPagedPaintDevice (QPrinter, QPdfWriter).
// A4 portrait; the title block on the first page, the headings at the top of
// every page, the columns aligned as on screen, "Page 1 / 3" and the day it
// was made at the foot of each page.
#pragma once

#include "common/export/tabledocument.h"

class QPagedPaintDevice;

namespace kalmora {

// Sets the device's page to A4 portrait with 15 mm margins.
void useA4Portrait(QPagedPaintDevice &device);
// Paints the document on the device, from its current page; false when the
// device cannot be painted on.
bool paintTableDocument(QPagedPaintDevice &device, const TableDocument &document);
// The number of pages the document takes on A4 portrait.
int pageCount(const TableDocument &document);
// Writes the PDF at `path` through a QSaveFile: what was there stays whole
// when it cannot be written.
bool writePdf(const TableDocument &document, const QString &path);

} // namespace kalmora
