#pragma once

#include "platform/report/Document.h"
#include "platform/report/Progress.h"

#include <QByteArray>
#include <QString>

namespace report {

// Each writer fills a temporary file beside the target and moves it into place only when
// it is whole, so a failure or a cancel leaves no file; the file gets the permissions any
// new file of the program gets. Throws ReportError; ReportCancelled when `progress`
// returned false. Progress counts pages (rows for a table's spreadsheet).
void writePdf(const Document &doc, const QString &fileName, const ProgressFn &progress = {});
// A table report: the detail rows (and the group header and footer rows among them) under
// a heading row of the column captions. Numbers and amounts as numbers, dates as dates,
// each with its object's format; columns as wide as the detail band's objects.
// A positioned form: a sheet a page, each object's value in the cell where it sits.
void writeXlsx(const Document &doc, const QString &fileName, const ProgressFn &progress = {});
// Every page's texts line by line at their positions (tab stops) in their fonts; lines and
// boxes as drawing objects; pictures and barcodes as PNG pictures where they sit.
void writeRtf(const Document &doc, const QString &fileName, const ProgressFn &progress = {});
QByteArray rtfText(const Document &doc, const ProgressFn &progress = {});

// The spreadsheet number format of a report format ("MM/dd/yyyy" -> "mm/dd/yyyy",
// "hh:mm AP" -> "hh:mm AM/PM"); number patterns stay as they are.
QString spreadsheetFormat(const QString &pattern);

} // namespace report
