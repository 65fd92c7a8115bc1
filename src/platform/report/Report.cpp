/*
 * Turns an opened template into a report that can be filled, read, laid out and exported. Callers
 * set parameters, formulas, the database name and a connection; statementOf then turns the
 * template's data step into a text and a list of bound values, which fetch and openRows run.
 * document drives a LayoutJob over the result and keeps the finished pages, and exportTo passes
 * them to a writer. Subreports are Report objects owned by their parent, and fall back on it for
 * the connection and the hospital texts. A changed parameter or formula shows in a kept layout
 * only after invalidate().
 */
#include "platform/report/Report.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Dialect.h"
#include "platform/db/Procedures.h"
#include "platform/db/ResultSet.h"
#include "platform/report/Export.h"
#include "platform/report/Expression.h"
#include "platform/report/Progress.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace report {

namespace {
// Not owned. Reports look it up at the time of use, so a change here also reaches reports already
// open that have no connection of their own.
db::Connection *g_defaultConnection = nullptr;
}

// Decides between the given values and the default. Of several given values the last one counts;
// the result is an invalid QVariant when there is neither a value nor a default.
QVariant ParameterField::value() const
{
    if (!m_values.isEmpty()) {
        const QVariant &v = m_values.last();
        // A date parameter given an empty text (a caller that set no date) takes its default.
        const bool emptyDate = m_def.type == ParamType::Date && v.typeId() == QMetaType::QString &&
                               v.toString().trimmed().isEmpty() && !m_def.defaultValue.isEmpty();
        // A blank date falls through to the default below. With no default it is returned as it
        // is, and bindValue makes a null of it.
        if (!emptyDate)
            return v;
    }
    if (m_def.defaultValue.isEmpty())
        return QVariant();
    if (m_def.type == ParamType::Date) {
        // "today", "today+30", "today-7": the workstation's date, moved by whole days.
        static const QRegularExpression re(QStringLiteral("^today\\s*([+-]\\s*\\d+)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
        // For "today - 7" the captured part is "- 7"; without its blank it reads -7, a week back.
        // Plain "today" captures nothing, which converts to 0 and leaves today's date.
        const auto m = re.match(m_def.defaultValue.trimmed());
        if (m.hasMatch())
            return QDate::currentDate().addDays(
                QString(m.captured(1)).remove(QLatin1Char(' ')).toInt());
    }
    // Any other default stays the template's text; bindValue converts it to the declared type
    // later.
    return m_def.defaultValue;
}

// Positions start at 1 while the deque starts at 0. Position 0 is refused too, which also catches
// a "#" reference whose number does not convert, since toInt gives 0 for it.
ParameterField &ParameterFields::item(int position)
{
    if (position < 1 || position > count())
        throw ReportError(
            QStringLiteral("The report %1 has %2 parameter(s); there is no parameter %3.")
                .arg(m_report)
                .arg(count())
                .arg(position));
    return m_fields[size_t(position - 1)];
}

ParameterField *ParameterFields::find(const QString &name)
{
    const QString key = name.trimmed().toUpper();
    for (ParameterField &f : m_fields)
        if (f.name().trimmed().toUpper() == key)
            return &f;
    return nullptr;
}

// Only the parameter's name is normalised here, so the names in the list must come trimmed and in
// capitals: a parameter " FromDate " matches the entry "FROMDATE" but not "FromDate". When the
// list holds a name twice, the first entry wins because of the break.
int bindByName(ParameterFields &fields, const QVector<NamedValue> &list)
{
    int set = 0;
    for (ParameterField &f : fields) {
        const QString key = f.name().trimmed().toUpper();
        for (const NamedValue &nv : list) {
            if (nv.name == key) {
                f.setCurrentValue(nv.value);
                ++set;
                break;
            }
        }
    }
    return set;
}

void FormulaField::setText(const QString &text)
{
    // Parsed into a local first, so that a syntax fault leaves the old text and the old expression
    // together; the two members must always belong to each other.
    std::shared_ptr<Expr> expr;
    try {
        expr = Expr::parse(text);
    } catch (const ReportError &e) {
        throw ReportError(QStringLiteral("Formula %1: %2").arg(name(), e.text()));
    }
    m_def.text = text;
    m_def.expr = std::move(expr);
}

FormulaField &FormulaFields::item(int position)
{
    if (position < 1 || position > count())
        throw ReportError(QStringLiteral("The report %1 has %2 formula(s); there is no formula %3.")
                              .arg(m_report)
                              .arg(count())
                              .arg(position));
    return m_fields[size_t(position - 1)];
}

// Peels the name in two steps: "{@Total}" becomes "@Total", then "Total". The bare name is what
// the definition holds, so all three spellings meet in one comparison.
FormulaField *FormulaFields::find(const QString &name)
{
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char('{')) && n.endsWith(QLatin1Char('}')))
        n = n.mid(1, n.size() - 2);
    if (n.startsWith(QLatin1Char('@')))
        n = n.mid(1);
    for (FormulaField &f : m_fields)
        if (f.def().name == n)
            return &f;
    return nullptr;
}

// The template definition is shared and never changed; parameters and formulas are copied from it,
// so values and formula texts set on one report do not reach another made from the same
// definition.
Report::Report(std::shared_ptr<const TemplateDef> def, Report *parent)
    : m_def(std::move(def))
    , m_parent(parent)
{
    // `def` has been moved from by now, so the body must read m_def.
    m_params.m_report = m_def->name;
    m_formulas.m_report = m_def->name;
    int pos = 1;
    for (const ParameterDef &p : m_def->parameters)
        m_params.m_fields.emplace_back(p, pos++);
    for (const FormulaDef &f : m_def->formulas)
        m_formulas.m_fields.emplace_back(f);
    // Takes the parent's database as it stands now; later changes are pushed down by
    // setLogonDatabase.
    if (parent)
        m_logonDb = parent->m_logonDb;
}

Report::~Report() = default;

std::unique_ptr<Report> Report::open(const QString &path)
{
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<Report>(new Report(loadTemplate(path), nullptr));
}

std::unique_ptr<Report> Report::fromText(const QString &text, const QString &fileName)
{
    return std::unique_ptr<Report>(new Report(parseTemplate(text, fileName), nullptr));
}

// "Census", "Census.rpt" and "Census.brt" all lead to "Census.brt" in the folder. The old ending
// is cut before the new one is tested for, otherwise the result would be "Census.rpt.brt".
QString Report::templatePath(const QString &folder, const QString &name)
{
    QString base = name.trimmed();
    if (base.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        base.chop(4);
    if (!base.endsWith(extension(), Qt::CaseInsensitive))
        base += extension();
    return QDir(folder).filePath(base);
}

const QString &Report::name() const { return m_def->name; }

QString Report::title() const { return m_def->title.isEmpty() ? m_def->name : m_def->title; }

// A subreport with no text of its own shows its parent's; an empty text therefore cannot be used
// to blank it in a subreport.
QString Report::hospitalNameText() const
{
    return m_parent && m_hospitalName.isEmpty() ? m_parent->hospitalNameText() : m_hospitalName;
}

QString Report::hospitalAddressText() const
{
    return m_parent && m_hospitalAddress.isEmpty() ? m_parent->hospitalAddressText()
                                                   : m_hospitalAddress;
}

// Creates the subreport on first request and keeps it, so parameters set through one call are
// still there on the next. Nesting stops at one level. The reference stays good when more
// subreports are opened, because m_subs holds pointers and growing it does not move the reports.
Report &Report::openSubreport(const QString &name)
{
    if (m_parent)
        throw ReportError(QStringLiteral("A subreport has no subreports of its own."));
    for (const auto &s : m_subs)
        if (s->name().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return *s;
    auto def = m_def->subreport(name);
    if (!def)
        throw ReportError(
            QStringLiteral("The report %1 has no subreport %2.").arg(m_def->name, name));
    m_subs.push_back(std::unique_ptr<Report>(new Report(def, this)));
    return *m_subs.back();
}

// Lists the subreports opened so far, in the order of opening, not those the template merely
// declares. The pointers stay owned by this report.
QVector<Report *> Report::openedSubreports() const
{
    QVector<Report *> out;
    for (const auto &s : m_subs)
        out.push_back(s.get());
    return out;
}

// The name goes into the statement as plain text, not as a bound value, so it must pass this check
// before it is stored. An unknown name throws with the old one still in place.
void Report::setLogonDatabase(const QString &database)
{
    const QString canonical = db::canonicalDatabase(database.trimmed());
    if (canonical.isEmpty())
        throw ReportError(
            QStringLiteral("%1 is not one of the program's databases.").arg(database));
    m_logonDb = canonical;
    for (const auto &s : m_subs)
        s->m_logonDb = canonical;
}

// The nearest setting wins: the report's own connection, then the parent's, then the program-wide
// one. The result may be null; dataConnection() is the variant that throws instead.
db::Connection *Report::connection() const
{
    if (m_conn)
        return m_conn;
    if (m_parent)
        return m_parent->connection();
    return g_defaultConnection;
}

void Report::setDefaultConnection(db::Connection *connection) { g_defaultConnection = connection; }

namespace {

// The value a parameter binds as, by its declared type.
QVariant bindValue(const ParameterField &p, const QString &report)
{
    // value() has already applied the default, so a null here means that nothing was given and the
    // template offers nothing.
    const QVariant v = p.value();
    if (!v.isValid() || v.isNull())
        return db::Params::null();
    switch (p.type()) {
    case ParamType::Text:
        // A date given to a text parameter is written in the form of toMdy, rather than in Qt's
        // own text form for dates.
        return v.typeId() == QMetaType::QDate ? QVariant(db::date::toMdy(v.toDate()))
                                              : QVariant(v.toString());
    case ParamType::Number:
        return numberOf(v);
    case ParamType::Boolean:
        return truthOf(v);
    case ParamType::Date: {
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return db::Params::null();
        // Text is tried in the month-day-year form first, then anything else goes to fromVariant.
        // In both cases a time of midnight binds as a plain date, and any other time, such as
        // 14:30, keeps date and time.
        if (auto mdy = db::date::fromMdyTime(v.toString().trimmed());
            v.typeId() == QMetaType::QString && mdy)
            return mdy->time() == QTime(0, 0) ? QVariant(mdy->date()) : QVariant(*mdy);
        if (auto d = db::date::fromVariant(v))
            return d->time() == QTime(0, 0) ? QVariant(d->date()) : QVariant(*d);
        throw ReportError(QStringLiteral("The report %1: parameter %2 is not a date (\"%3\").")
                              .arg(report, p.name().trimmed(), v.toString()));
    }
    }
    return v;
}

} // namespace

db::Connection &Report::dataConnection() const
{
    db::Connection *c = connection();
    if (!c)
        throw ReportError(
            QStringLiteral("The report %1 has no database connection.").arg(m_def->name));
    return *c;
}

// Returns true when `text` is a procedure's name and false when it is a statement; the caller must
// choose the matching call. Values are appended to `args`, so it has to arrive empty, and their
// order is the order of the procedure's arguments or of the "?" marks.
bool Report::statementOf(const QHash<QString, QVariant> &overrides, QString *text,
                         QVariantList *args)
{
    const DataDef &data = m_def->data;
    auto paramValue = [&](const QString &ref) -> QVariant {
        const QString r = ref.trimmed();
        ParameterField *p = nullptr;
        // "#2" means the second declared parameter; anything else is looked up by name.
        if (r.startsWith(QLatin1Char('#')))
            p = &m_params.item(r.mid(1).toInt());
        else
            p = m_params.find(r);
        if (!p)
            throw ReportError(
                QStringLiteral("The report %1 has no parameter %2.").arg(m_def->name, r));
        const QString key = p->name().trimmed().toUpper();
        if (overrides.contains(key)) {
            // The override is set on a copy, so a subreport's link value for one row does not stay
            // behind in the report's own parameter. Going through the field also lets an empty
            // date override take the default.
            ParameterField tmp = *p;
            tmp.setCurrentValue(overrides.value(key));
            return bindValue(tmp, m_def->name);
        }
        return bindValue(*p, m_def->name);
    };

    if (data.kind == DataDef::Procedure) {
        *text = data.text;
        for (const QString &a : data.arguments) {
            // The three characters dropped are "{?" and "}": "{?From}" has seven, and the four
            // from index 2 give "From". An argument that is no reference is passed on as literal
            // text.
            if (a.startsWith(QLatin1String("{?")) && a.endsWith(QLatin1Char('}')))
                *args << paramValue(a.mid(2, a.size() - 3));
            else if (a == QLatin1String("{%Database}"))
                *args << m_logonDb;
            else
                *args << a;
        }
        return true;
    }
    // References become "?" with their values bound in order; text in quotes is left alone.
    QString sql;
    const QString &t = data.text;
    // A doubled quote inside a literal flips this twice and so leaves it unchanged. For example,
    // "D = {?From} AND N = '{x}'" becomes "D = ? AND N = '{x}'" with one bound value.
    bool inQuote = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch == QLatin1Char('\'')) {
            inQuote = !inQuote;
            sql += ch;
            continue;
        }
        if (!inQuote && ch == QLatin1Char('{')) {
            const int j = int(t.indexOf(QLatin1Char('}'), i));
            if (j < 0)
                throw ReportError(
                    QStringLiteral("The report %1: a reference in the statement is not closed.")
                        .arg(m_def->name));
            const Reference r = Reference::parse(t.mid(i + 1, j - i - 1));
            if (r.kind == Reference::Parameter) {
                sql += QLatin1Char('?');
                *args << paramValue(r.name);
            } else if (r.kind == Reference::Special &&
                       r.name.compare(QLatin1String("Database"), Qt::CaseInsensitive) == 0) {
                // A "?" can stand for a value but not for a database's name, so this one reference
                // is written into the text.
                sql += m_logonDb; // one of the seven names, checked when it was set
            } else {
                throw ReportError(QStringLiteral("The report %1: only parameters and {%Database} "
                                                 "can stand in the statement.")
                                      .arg(m_def->name));
            }
            // Continues at the closing brace; the loop's own step then moves past it.
            i = j;
            continue;
        }
        sql += ch;
    }
    *text = sql;
    return false;
}

// Rows handed over by setData come first and are returned whatever the overrides say.
db::ResultSet Report::fetch(const QHash<QString, QVariant> &overrides)
{
    if (m_data)
        return *m_data;
    // A report without a data step still gets one empty row instead of none, and needs no
    // connection.
    if (m_def->data.kind == DataDef::None)
        return db::ResultSet(QStringList(), {QVector<QVariant>()});
    QString text;
    QVariantList args;
    const bool procedure = statementOf(overrides, &text, &args);
    try {
        if (procedure)
            return dataConnection().callQuery(text, args);
        return dataConnection().query(text, db::Params(args), m_def->name);
    } catch (const db::DbError &e) {
        throw ReportError(
            QStringLiteral("The report %1 could not read its data: %2").arg(m_def->name, e.text()));
    }
}

// Chooses its source in the same order as fetch(), but reads the database through a cursor. Given
// rows and the empty row are wrapped as a stream, so the layout has one way of reading.
std::unique_ptr<RowStream> Report::openRows(const QHash<QString, QVariant> &overrides,
                                            db::CursorSharing sharing)
{
    if (m_data || m_def->data.kind == DataDef::None)
        return streamOf(fetch(overrides));
    QString text;
    QVariantList args;
    const bool procedure = statementOf(overrides, &text, &args);
    try {
        // A statement, and a procedure that is one read, are read row by row; any other
        // procedure hands its rows whole.
        if (procedure)
            return streamOf(dataConnection().openCall(text, args, sharing));
        // A template marked wholeRead asks for a plan suited to reading to the end; otherwise the
        // plan favours getting the first rows early.
        return openStream(dataConnection(), text, db::Params(args), m_def->name, sharing,
                          m_def->data.wholeRead ? db::CursorPlan::WholeRead
                                                : db::CursorPlan::FirstRows);
    } catch (const db::DbError &e) {
        throw ReportError(
            QStringLiteral("The report %1 could not read its data: %2").arg(m_def->name, e.text()));
    }
}

// A complete layout is returned at once, without running the data or calling `progress`. A new one
// is kept only after its last step, so a cancel or an error leaves m_doc as it was.
std::shared_ptr<const Document> Report::document(const ProgressFn &progress)
{
    if (m_doc && m_doc->complete)
        return m_doc;
    LayoutJob job(*this);
    // The number of rows between two progress calls: smaller slices make Cancel answer sooner but
    // call `progress` more often.
    const int slice = 500;
    while (!job.step(slice)) {
        // rowCount() is -1 while the total is unknown, and a ProgressFn expects 0 for that. The
        // step that completes the layout ends the loop, so it is not reported and can no longer be
        // cancelled here.
        if (progress && !progress(job.rowsDone(), std::max(0, job.rowCount()))) {
            job.cancel();
            throw ReportCancelled(QStringLiteral("The report %1 was cancelled.").arg(m_def->name));
        }
    }
    m_doc = job.document();
    return m_doc;
}

std::unique_ptr<LayoutJob> Report::startLayout() { return std::make_unique<LayoutJob>(*this); }

QString Report::exportTo(const ExportOptions &options)
{
    // The function is a temporary that lives until the export returns or throws, and the progress
    // window goes with it in both cases.
    return exportTo(options, progressWindow(QStringLiteral("Exporting %1...").arg(title())));
}

QString Report::exportTo(const ExportOptions &options, const ProgressFn &progress)
{
    if (options.fileName.trimmed().isEmpty())
        throw ReportError(QStringLiteral("No file name was given for the export."));
    QString file = options.fileName;
    // One added letter is enough: "Census.xls" becomes "Census.xlsx", while a name already ending
    // in ".xlsx" does not match. Callers should use the returned name, since it may differ from
    // the one they gave.
    if (options.format == ExportFormat::Xlsx &&
        file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        file += QLatin1Char('x');
    // The layout finishes before the writer starts, so a cancel or a data error here comes before
    // any writing. Both stages report to the same function, first in rows and then in the writer's
    // own count.
    const auto doc = document(progress);
    switch (options.format) {
    case ExportFormat::Pdf:
        writePdf(*doc, file, progress);
        break;
    case ExportFormat::Xlsx:
        writeXlsx(*doc, file, progress);
        break;
    case ExportFormat::Rtf:
        writeRtf(*doc, file, progress);
        break;
    }
    return file;
}

} // namespace report
