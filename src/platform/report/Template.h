#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace report {

class Expr;

// Lengths in a template are inches; the engine keeps them as thousandths of an inch
// ("mils") so that layouts compare exactly.
using Mils = int;

enum class ParamType { Text, Number, Date, Boolean };

struct ParameterDef
{
    QString name; // as written, blanks and case kept
    ParamType type = ParamType::Text;
    QString defaultValue; // "today" for a date parameter means the workstation's date
    QString prompt;
    QString file;
    int line = 0;
};

struct FormulaDef
{
    QString name; // without braces or "@"
    QString text;
    QString file; // the include file it comes from; empty for the template itself
    int line = 0;
    // `text` parsed, when the template was read: the reports opened from it share it.
    std::shared_ptr<Expr> expr;
};

struct FontSpec
{
    QString family;
    double size = 0; // points; 0 = the template's default
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Align { Left, Center, Right, Justify };
enum class VAlign { Top, Middle, Bottom };

enum class ObjectKind {
    Text,
    Field,
    Formula,
    Parameter,
    Sum,
    Count,
    Line,
    Box,
    Picture,
    Barcode,
    Subreport,
    DistinctCount,
    Minimum,
    Maximum,
    Average
};

// sum, count, distinctcount, min, max, avg: the summary objects.
bool isSummary(ObjectKind kind);
// The summary's function as the formulas name it ("sum", "distinctcount", ...); empty for
// other objects.
QString summaryFunction(ObjectKind kind);

struct ObjectDef
{
    ObjectKind kind = ObjectKind::Text;
    Mils x = 0, y = 0, w = 0, h = 0; // for a line: x, y to x + w, y + h
    QString source; // text template, column, formula, parameter, picture file, subreport
    FontSpec font;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    QString format;
    QString caption; // column heading in spreadsheet exports
    bool suppressIfEmpty = false;
    std::shared_ptr<Expr> suppressIf;
    QString resetGroup;     // running totals in the detail band: reset at this group
    double lineWidth = 0.5; // points
    QColor fill;            // boxes: no fill when invalid
    QString symbology = QStringLiteral("code128");
    bool humanReadable = false;
    QVector<QPair<QString, QString>> links; // subreport parameter <- main column
    QString join = QStringLiteral(", ");    // several values of one parameter
    bool withoutFlags = false;              // a parameter leaves out its true/false values
    bool canGrow = false;                   // wraps its text and grows the band
    bool fullWidth = false;             // width "*": to the band's right edge (resolved when read)
    QColor color;                       // text (or line) colour; invalid = black
    QColor background;                  // behind a text; invalid = none
    std::shared_ptr<Expr> colorIf;      // gives a colour text; empty or null keeps `color`
    std::shared_ptr<Expr> backgroundIf; // likewise for the background
    int border = 0;                     // LaidItem::BorderTop | ... around a text
    double borderWidth = 0.5;
    int rotation = 0; // 0, 90 or 270
    QString file;     // the include file it comes from; empty for the template itself
    int line = 0;

    // "line 12", or "HospitalHeader.brti, line 3" for an object from an include.
    QString where() const;
};

enum class BandKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

struct BandDef
{
    BandKind kind = BandKind::Detail;
    QString group; // group field of a group header or footer
    Mils height = 0;
    std::shared_ptr<Expr> suppressIf;
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool keepTogether = false;    // group bands: the group's bands on one page when they fit
    bool resetPageNumber = false; // group header: each new group starts a page numbered 1
    QVector<ObjectDef> objects;
    int section = 0;  // bands of one kind (and group) in file order: 0, 1, 2 ...
    int sections = 1; // how many bands that kind (and group) has
    QString file;
    int line = 0;

    // "detail", "groupfooter Doctor"; with several bands of a kind "detail a", "detail b".
    QString label() const;
    QString where() const;
};

struct DataDef
{
    enum Kind { None, Sql, Procedure } kind = None;
    QString text;          // SQL with {?param} references, or the procedure's name
    QStringList arguments; // a procedure's arguments: parameter references or literals
    // "data sql whole": the statement is read to its end anyway (the report counts its
    // pages), so it is planned for every row rather than its first.
    bool wholeRead = false;
    int line = 0;
};

struct PageDef
{
    Mils width = 8500, height = 11000; // portrait size
    bool landscape = false;
    Mils top = 500, right = 500, bottom = 500, left = 500;
    QString sizeName = QStringLiteral("letter");

    Mils pageWidth() const { return landscape ? height : width; }
    Mils pageHeight() const { return landscape ? width : height; }
};

// One report or subreport as the template declares it.
struct TemplateDef
{
    QString name; // base file name, or the subreport's name
    QString title;
    QString fileName;
    PageDef page;
    FontSpec font{QStringLiteral("DejaVu Sans"), 9};
    QVector<ParameterDef> parameters;
    QVector<FormulaDef> formulas;
    DataDef data;
    QVector<BandDef> bands;
    QStringList groups; // group fields, outermost first
    QVector<std::shared_ptr<TemplateDef>> subreports;

    // The first band of that kind (and group); bandsOf gives all of them in file order.
    const BandDef *band(BandKind kind, const QString &group = {}) const;
    QVector<const BandDef *> bandsOf(BandKind kind, const QString &group = {}) const;
    // Width the bands have: the page between its side margins.
    Mils bandWidth() const { return page.pageWidth() - page.left - page.right; }
    std::shared_ptr<const TemplateDef> subreport(const QString &name) const;
};

// Reads the text form (docs/report-templates.md). Throws ReportError with the file name and
// line of the first fault. `include "File.brti"` lines read that file from the folder of the
// file that names it.
std::shared_ptr<const TemplateDef> parseTemplate(const QString &text, const QString &fileName);
// The same for a file. A parsed template never changes, so one read is shared by every report
// opened from it until the file or one of its includes changes (time and size); a template
// that fails to read, or one changed in the last two seconds, is read again each time.
std::shared_ptr<const TemplateDef> loadTemplate(const QString &path);
// How many template files were read and parsed so far (the cache's misses), for tests.
int templateReadsForTests();

} // namespace report
