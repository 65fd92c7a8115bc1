#pragma once

#include "reports/ReportViewerWindow.h"

#include <QString>

namespace reports {

// The first viewer's (frmView) template choice by report type: the first row of the report whose
// range holds the type names the template. A choice that also reads another input (a category, a
// layout option, a program switch) is written beside its entry and falls back to this.
struct TemplateRow
{
    int report;
    int fromType; // inclusive
    int toType;   // inclusive
    const char *name;
};

// The template of `report` for `reportType`; "" when no row of the report holds the type.
QString catalogueTemplate(int report, int reportType);

// catalogueTemplate() of `report` as an entry's template choice.
inline ReportViewerWindow::TemplateChoice byType(int report)
{
    return [report](const ViewerInputs &in) { return catalogueTemplate(report, in.ReportType); };
}

// A count or sequence typed in an input (a start count, a page count), read as the number it
// begins with (0 for none), as the templates' count parameters take it: a double, never an amount.
double countParameter(const QString &text);

} // namespace reports
