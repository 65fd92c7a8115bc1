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
    QString name;       // as written, blanks and case kept
    ParamType type = ParamType::Text;
    QString defaultValue; // "today" for a date parameter means the workstation's date
    QString prompt;
    int line = 0;
};

struct FormulaDef
{
    QString name;  // without braces or "@"
    QString text;
    int line = 0;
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

enum class ObjectKind { Text, Field, Formula, Parameter, Sum, Count, Line, Box, Picture, Barcode,
                        Subreport };

struct ObjectDef
{
    ObjectKind kind = ObjectKind::Text;
    Mils x = 0, y = 0, w = 0, h = 0; // for a line: x, y to x + w, y + h
    QString source;  // text template, column, formula, parameter, picture file, subreport
    FontSpec font;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    QString format;
    QString caption; // column heading in spreadsheet exports
    bool suppressIfEmpty = false;
    std::shared_ptr<Expr> suppressIf;
    QString resetGroup;  // running totals in the detail band: reset at this group
    double lineWidth = 0.5; // points
    QColor fill;           // boxes: no fill when invalid
    QString symbology = QStringLiteral("code128");
    bool humanReadable = false;
    QVector<QPair<QString, QString>> links; // subreport parameter <- main column
    QString join = QStringLiteral(", ");    // several values of one parameter
    int line = 0;
};

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter,
                      ReportFooter };

struct BandDef
{
    BandKind kind = BandKind::Detail;
    QString group; // group field of a group header or footer
    Mils height = 0;
    std::shared_ptr<Expr> suppressIf;
    bool newPageBefore = false;
    QVector<ObjectDef> objects;
    int line = 0;

    QString label() const;
};

struct DataDef
{
    enum Kind { None, Sql, Procedure } kind = None;
    QString text;          // SQL with {?param} references, or the procedure's name
    QStringList arguments; // a procedure's arguments: parameter references or literals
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
    QString name;   // base file name, or the subreport's name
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

    const BandDef *band(BandKind kind, const QString &group = {}) const;
    std::shared_ptr<TemplateDef> subreport(const QString &name) const;
};

// Reads the text form (docs/report-templates.md). Throws ReportError with the file name and
// line of the first fault.
std::shared_ptr<TemplateDef> parseTemplate(const QString &text, const QString &fileName);
std::shared_ptr<TemplateDef> loadTemplate(const QString &path);

} // namespace report
