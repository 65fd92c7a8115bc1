#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace report {

// What an expression reads while it is evaluated: the current row's fields, the report's
// parameters and formulas, special fields, and the report's variables.
class ExprContext
{
public:
    virtual ~ExprContext() = default;
    virtual QVariant field(const QString &column) const = 0;
    virtual QVariant parameter(const QString &nameOrPosition) const = 0;
    virtual QVariant formula(const QString &name) = 0;
    virtual QVariant special(const QString &name) const = 0;
    // A summary in a formula: Sum({Amount}), Sum({Amount}, {Doctor}); `function` in lower
    // case (sum, count, distinctcount, min, max, avg), `group` empty for the whole report.
    // The layout answers it; elsewhere it is a fault.
    virtual QVariant summary(const QString &function, const QString &column, const QString &group);
    QHash<QString, QVariant> &variables() { return m_vars; }

private:
    QHash<QString, QVariant> m_vars; // upper-cased names
};

// A reference in an expression or text: {Column}, {?Param}, {?#12}, {@Formula}, {%Special}.
struct Reference
{
    enum Kind { Field, Parameter, Formula, Special } kind = Field;
    QString name;
    static Reference parse(const QString &inner); // the text between the braces
};

// A summary an expression asks for, as ExprContext::summary receives it.
struct SummaryCall
{
    QString function; // sum, count, distinctcount, min, max, avg
    QString column;
    QString group; // empty: the whole report
    bool operator==(const SummaryCall &) const = default;
};

// Every reference of a text template ("Page {%PageNumber} of {%PageCount}").
QVector<Reference> textRefs(const QString &text);

// A parsed formula or condition. The language (docs/report-templates.md, "Formulas"):
// literals, references, arithmetic, comparisons, and/or/not, if-then-else, Select-Case,
// In over a list or range, functions (names case-insensitive, an unknown one refused here),
// summaries, and variable declarations such as "BooleanVar ShowTrackingNumber := true".
class Expr
{
public:
    virtual ~Expr() = default;
    virtual QVariant eval(ExprContext &ctx) const = 0;
    // Every reference the expression holds, for checks against the data; a summary's
    // column and group field are among them.
    virtual void collect(QVector<Reference> &out) const = 0;
    // Every summary the expression asks for, so the layout knows what to gather first.
    virtual void collectSummaries(QVector<SummaryCall> &out) const { (void)out; }

    // Throws ReportError("at character N: <why>") on a syntax error, an unknown function
    // (named in the message) or a function given the wrong number of arguments.
    static std::shared_ptr<Expr> parse(const QString &text);
};

// Truth of a value as conditions read it: false, 0, empty text and null are false.
bool truthOf(const QVariant &v);
// Numeric value of a field, parameter or text; 0 when it has none.
double numberOf(const QVariant &v);
// How the language orders two values: numbers (also the server's decimal texts such as
// "1250.50") as numbers, dates and date texts as dates, other texts as texts.
int compareValues(const QVariant &a, const QVariant &b);

} // namespace report
