/*
 * Makes layout results without running a template: a test gets an empty, complete document and
 * puts text and shape items on its pages itself.
 */
#pragma once

#include "platform/report/Document.h"

#include <QVariant>

// Laid-out documents built by hand, for the tests of what is drawn and exported from them.
namespace laid {

inline report::LaidItem text(report::Mils x, report::Mils y, report::Mils w, report::Mils h,
                             const QString &shown, const QVariant &value = {},
                             const QString &format = {})
{
    report::LaidItem it;
    it.kind = report::LaidItem::Text;
    it.band = QStringLiteral("reportheader");
    // Only a QVariant that holds a type is valid, so QVariant(0.0) gives "field" and the default
    // {} gives "text".
    it.object = value.isValid() ? QStringLiteral("field") : QStringLiteral("text");
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.text = shown;
    it.value = value;
    it.format = format;
    it.font = {QStringLiteral("DejaVu Sans"), 9};
    return it;
}

inline report::LaidItem shape(report::LaidItem::Kind kind, report::Mils x, report::Mils y,
                              report::Mils w, report::Mils h)
{
    // Band and object stay as LaidItem sets them, unlike in text().
    report::LaidItem it;
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    return it;
}

inline report::Document document(int pages, const QString &name = QStringLiteral("HandMade"))
{
    report::Document doc;
    doc.name = name;
    doc.title = name;
    doc.complete = true;
    // A count of 0 or less adds no page.
    for (int i = 0; i < pages; ++i)
        doc.pages.push_back(report::Page());
    return doc;
}

} // namespace laid
