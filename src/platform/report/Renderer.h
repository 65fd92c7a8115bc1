#pragma once

#include "platform/report/Document.h"

#include <QString>

class QPainter;

namespace report {

// Draws one laid-out page. `dotsPerInch` is the device's resolution; the painter's origin
// is the top left of the paper. A non-empty `highlight` marks items holding that text.
void renderPage(QPainter &painter, const Document &doc, int pageIndex, double dotsPerInch,
                const QString &highlight = {});

} // namespace report
