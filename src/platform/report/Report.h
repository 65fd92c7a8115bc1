#pragma once

#include "platform/report/Document.h"
#include "platform/report/RowStream.h"
#include "platform/report/Template.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <deque>
#include <functional>
#include <memory>

#include "platform/db/ResultSet.h"

#include <optional>

namespace db {
class Connection;
}

namespace report {

class LayoutJob;
class Runner;

// One parameter of a report, in the order the template declares it.
class ParameterField
{
public:
    ParameterField(const ParameterDef &def, int position)
        : m_def(def)
        , m_position(position)
    {}

    // The name as the template writes it (blanks and case kept): the callers compare it
    // trimmed and upper-cased.
    const QString &name() const { return m_def.name; }
    int position() const { return m_position; }
    ParamType type() const { return m_def.type; }

    // Replaces every value with this one.
    void setCurrentValue(const QVariant &value) { m_values = {value}; }
    // Adds a value after those already given; the printed field shows all of them.
    void addCurrentValue(const QVariant &value) { m_values.push_back(value); }
    void clearCurrentValues() { m_values.clear(); }
    bool hasCurrentValue() const { return !m_values.isEmpty(); }
    const QVariantList &currentValues() const { return m_values; }
    // The last value given; without one the template's default (or null).
    QVariant value() const;

private:
    ParameterDef m_def;
    int m_position;
    QVariantList m_values;
};

class ParameterFields
{
public:
    int count() const { return int(m_fields.size()); }
    // 1-based position, as the callers fill a form's fields; throws ReportError beyond count.
    ParameterField &item(int position);
    // The first parameter whose trimmed, upper-cased name equals `name` trimmed and
    // upper-cased; nullptr when there is none.
    ParameterField *find(const QString &name);

    auto begin() { return m_fields.begin(); }
    auto end() { return m_fields.end(); }
    auto begin() const { return m_fields.begin(); }
    auto end() const { return m_fields.end(); }

private:
    friend class Report;
    QString m_report;
    std::deque<ParameterField> m_fields;
};

// A name the caller offers and the value it gives; see bindByName.
struct NamedValue
{
    QString name;
    QVariant value;
};

// The viewers' rule: each parameter, in the collection's order, takes its name trimmed
// and in capitals and compares it with the list in order; the first equal name sets the
// value (replacing any). Parameters that match nothing are left as they are. Returns how
// many were set.
int bindByName(ParameterFields &fields, const QVector<NamedValue> &list);

class FormulaField
{
public:
    FormulaField(const FormulaDef &def)
        : m_def(def)
    {}
    // "{@Name}", the form the program compares.
    QString name() const { return QStringLiteral("{@") + m_def.name + QLatin1Char('}'); }
    const QString &text() const { return m_def.text; }
    // Throws ReportError when the text does not parse; the old text stays then.
    void setText(const QString &text);
    const FormulaDef &def() const { return m_def; }

private:
    FormulaDef m_def;
};

class FormulaFields
{
public:
    int count() const { return int(m_fields.size()); }
    FormulaField &item(int position); // 1-based
    // By "{@Name}", "@Name" or "Name", case-sensitive as the program compares it.
    FormulaField *find(const QString &name);
    auto begin() { return m_fields.begin(); }
    auto end() { return m_fields.end(); }
    auto begin() const { return m_fields.begin(); }
    auto end() const { return m_fields.end(); }

private:
    friend class Report;
    QString m_report;
    std::deque<FormulaField> m_fields;
};

enum class ExportFormat { Pdf, Xlsx, Rtf };

struct ExportOptions
{
    ExportFormat format = ExportFormat::Pdf;
    QString fileName;
};

// Progress of a long layout: rows done, rows in all. Returning false cancels.
using ProgressFn = std::function<bool(int done, int total)>;

// An opened template with its parameters, formulas and subreports: the engine's report
// object. Data comes from the program's one connection; there is no logon and no password.
class Report
{
public:
    // Opens a template file; throws ReportError (missing file, syntax fault with its line).
    static std::unique_ptr<Report> open(const QString &path);
    static std::unique_ptr<Report> fromText(const QString &text, const QString &fileName);
    // The file of a template in a folder: its name with or without ".rpt".
    static QString templatePath(const QString &folder, const QString &name);
    static QString extension() { return QStringLiteral(".brt"); }

    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const QString &name() const;
    QString title() const;
    const TemplateDef &definition() const { return *m_def; }
    bool isSubreport() const { return m_parent != nullptr; }

    void setHospitalNameText(const QString &text) { m_hospitalName = text; }
    void setHospitalAddressText(const QString &text) { m_hospitalAddress = text; }
    QString hospitalNameText() const;
    QString hospitalAddressText() const;

    ParameterFields &parameterFields() { return m_params; }
    FormulaFields &formulaFields() { return m_formulas; }

    // The subreport of that name (case-insensitive); the same object for the same name.
    // Throws ReportError when the template has none of that name.
    Report &openSubreport(const QString &name);
    QVector<Report *> openedSubreports() const;

    // The database that "{%Database}" in the template's statement names ("Benevant" unless
    // set); one of the seven databases. Throws ReportError for any other name.
    void setLogonDatabase(const QString &database);
    const QString &logonDatabase() const { return m_logonDb; }

    // The connection the data is read on; reports without data need none.
    void setConnection(db::Connection *connection) { m_conn = connection; }
    db::Connection *connection() const;
    // Program-wide connection the reports read on unless one is set (the login's).
    static void setDefaultConnection(db::Connection *connection);

    // Runs the data and lays out every page. Throws ReportError. The layout is kept until a
    // parameter, formula or the connection changes through invalidate().
    std::shared_ptr<const Document> document(const ProgressFn &progress = {});
    // A layout that runs a slice at a time, for the preview: the first page shows before
    // the last is laid out.
    std::unique_ptr<LayoutJob> startLayout();
    // Drop the kept layout (after changing parameters or formulas).
    void invalidate() { m_doc.reset(); }
    // The group tree beside the pages (Document::groupTree): filled only when the viewer
    // shows it. Off until set.
    void setGroupTree(bool on)
    {
        if (on != m_groupTree)
            m_doc.reset();
        m_groupTree = on;
    }
    bool groupTree() const { return m_groupTree; }
    int pageCount() { return document()->pageCount(); }

    // Export to a file without a prompt. A ".xls" name is written as ".xlsx"; the name
    // written is returned. The file appears whole or not at all.
    QString exportTo(const ExportOptions &options);
    // The same, the layout and the writing reporting to `progress` instead of a progress
    // window with Cancel. A cancel throws ReportCancelled and leaves no file.
    QString exportTo(const ExportOptions &options, const ProgressFn &progress);
    ExportOptions &exportOptions() { return m_exportOptions; }
    QString exportReport() { return exportTo(m_exportOptions); }

    // Rows the caller has already read, in place of the template's data step (fixtures, and
    // reports whose rows the program builds itself).
    void setData(db::ResultSet rows)
    {
        m_data = std::move(rows);
        m_doc.reset();
    }

    // The data as the template reads it, whole (public for tests and benches).
    db::ResultSet fetch(const QHash<QString, QVariant> &overrides = {});
    // The same rows read once, front to back: what the layout reads. `overrides` are
    // parameter values by trimmed, upper-cased name (a subreport's links).
    // `sharing`: how the rows' cursor shares the connection with the reads made while it is
    // read (a subreport's per row).
    std::unique_ptr<RowStream> openRows(const QHash<QString, QVariant> &overrides = {},
                                        db::CursorSharing sharing = db::CursorSharing::Alone);

private:
    Report(std::shared_ptr<const TemplateDef> def, Report *parent);
    db::Connection &dataConnection() const;
    // The data step with its values bound: a procedure's name (true) or a statement.
    bool statementOf(const QHash<QString, QVariant> &overrides, QString *text, QVariantList *args);
    friend class LayoutJob;
    friend class Runner;

    std::shared_ptr<const TemplateDef> m_def;
    Report *m_parent = nullptr;
    QString m_hospitalName, m_hospitalAddress;
    ParameterFields m_params;
    FormulaFields m_formulas;
    std::vector<std::unique_ptr<Report>> m_subs;
    QString m_logonDb = QStringLiteral("Benevant");
    db::Connection *m_conn = nullptr;
    std::optional<db::ResultSet> m_data;
    std::shared_ptr<Document> m_doc;
    ExportOptions m_exportOptions;
    bool m_groupTree = false;
};

// A layout in progress. step() lays out up to `rows` data rows; the document grows page by
// page. Throws ReportError from the data or a field check on the first step.
class LayoutJob
{
public:
    explicit LayoutJob(Report &report);
    ~LayoutJob();
    bool step(int rows); // true when the layout is complete
    bool isDone() const;
    void cancel();
    int rowsDone() const;
    // Rows in all when the data knows it ahead, else -1.
    int rowCount() const;
    std::shared_ptr<Document> document() const;

private:
    std::unique_ptr<Runner> m_runner;
};

} // namespace report
