#pragma once

#include "platform/report/Template.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

namespace report {

// One thing drawn on a laid-out page. Geometry in mils on the page (0,0 = top left of the
// paper); a line runs from (x, y) to (x + w, y + h).
struct LaidItem
{
    enum Kind { Text, Line, Box, Picture, Barcode };
    Kind kind = Text;
    QString band;    // band label, "detail", "groupfooter Doctor", "detail/Doctors" in a subreport
    QString object;  // the template's word: text, field, formula, parameter, sum, ...
    Mils x = 0, y = 0, w = 0, h = 0;
    QString text;    // printed text; a barcode's data; a picture's file
    FontSpec font;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    double lineWidth = 0.5;
    QColor fill;
    QString symbology;
    bool readable = false;
    QColor color;          // text colour; invalid = black
    QColor background;     // filled behind a text; invalid = none
    int border = 0;        // sides drawn around a text object: BorderTop | BorderRight | ...
    double borderWidth = 0.5;
    int rotation = 0;      // text turned by 0, 90 or 270 degrees (counter-clockwise)
    QVariant value;        // the typed value a text shows (date, amount, number), for exports
    QString format;        // the object's format, for exports

    enum BorderSide { BorderTop = 1, BorderRight = 2, BorderBottom = 4, BorderLeft = 8 };
};

struct Page
{
    QVector<LaidItem> items;
};

// The laid-out report: what the preview, the printer and the exports draw from.
class Document
{
public:
    PageDef page;
    QString name;
    QString title;
    QVector<Page> pages;
    bool complete = false;  // every page laid out
    bool cancelled = false;

    // The detail rows as a table, for spreadsheet export: one column per value object of the
    // detail band, left to right.
    QStringList captions;
    QStringList formats;
    QVector<QVector<QVariant>> rows;
    // What each row of `rows` is (empty: every row a detail row); group rows hold the
    // group band's values in the same columns.
    enum class RowKind { Detail, GroupHeader, GroupFooter };
    QVector<RowKind> rowKinds;
    QVector<Mils> columnWidths; // of the table's columns, from the detail band's objects
    // A positioned form: one tall band and no detail rows; exported object by object.
    bool positioned = false;

    // The group tree the viewer shows beside the pages: one entry per group value, in
    // report order, with its nesting level (0 = outermost) and the page it starts on.
    struct GroupEntry
    {
        int level = 0;
        QString text;
        int page = 0; // 0-based
    };
    QVector<GroupEntry> groupTree;

    int pageCount() const { return int(pages.size()); }
    // The item's text with the page count filled in (known once the layout is complete).
    QString itemText(const LaidItem &item) const;

    // Text form of the layout, one line per item, for golden tests:
    // "<band> <object> x=… y=… w=… h=… "text"" under a "--- page N" line per page.
    QString dump() const;

    // Placeholder left in a text for {%PageCount} until the count is known.
    static QChar pageCountMark() { return QChar(0xE000); }
};

} // namespace report
