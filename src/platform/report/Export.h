#pragma once

#include "platform/report/Document.h"

#include <QString>

namespace report {

// Each writer fills a temporary file beside the target and moves it into place only when
// it is whole, so a failure leaves no half-written file. Throws ReportError.
void writePdf(const Document &doc, const QString &fileName);
// Detail rows as rows under a heading row of the column captions; numbers as numbers.
void writeXlsx(const Document &doc, const QString &fileName);
// Every page's texts, line by line at their positions (tab stops), a page break between pages.
void writeRtf(const Document &doc, const QString &fileName);
QByteArray rtfText(const Document &doc);

} // namespace report
