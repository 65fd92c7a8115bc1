/*
 * Keeps a process-wide table of database procedures under normalised names and runs them against a
 * connection the caller supplies. Plain bodies, single SQL statements and shaped reads all end up
 * as a callable body; the reads also carry a function that builds their query, which lets them be
 * opened through a cursor. Both ways of running look the entry up first, checking name and
 * argument count, and then put database errors under the procedure's display name. Rows are shaped
 * in one loop when read whole and one by one through a cursor, so the two paths must keep the same
 * rules.
 */
#include "platform/db/Procedures.h"

#include <algorithm>

namespace db {

ProcedureRegistry &ProcedureRegistry::instance()
{
    // Built on first use, so static registrars in other source files can add to it whatever order
    // they are initialised in.
    static ProcedureRegistry registry;
    return registry;
}

// The order matters: "Benevant.dbo.X" and "Benevant..X" both shrink to "Benevant.X" before the dot
// is looked for, while a bare "X" has none and gains the prefix. All three give "benevant.x".
QString ProcedureRegistry::normalise(const QString &name)
{
    QString n = name.trimmed();
    n.replace(QLatin1String(".dbo."), QLatin1String("."), Qt::CaseInsensitive);
    n.replace(QLatin1String(".."), QLatin1String("."));
    const int dot = n.indexOf(QLatin1Char('.'));
    if (dot < 0)
        n = QStringLiteral("Benevant.") + n;
    return n.toLower();
}

QString ProcedureRegistry::shortName(const QString &qualifiedName)
{
    // Without a dot lastIndexOf() gives -1, so mid(0) returns the whole name.
    return qualifiedName.mid(qualifiedName.lastIndexOf(QLatin1Char('.')) + 1);
}

void ProcedureRegistry::add(const QString &qualifiedName, int argCount, ProcFunction body)
{
    const QString key = normalise(qualifiedName);
    Q_ASSERT_X(!m_entries.contains(key), "ProcedureRegistry", "procedure registered twice");
    QString display = qualifiedName;
    display.replace(QLatin1String(".."), QLatin1String("."));
    m_entries.insert(key, Entry{display, argCount, std::move(body), {}});
}

void ProcedureRegistry::addSql(const QString &qualifiedName, int argCount, const QString &sql)
{
    // Six characters are enough for either keyword: "with a as" gives "WITH A". Text that opens
    // with anything else, even an SQL comment, goes to execute() and yields only an affected
    // count.
    const QString head = sql.trimmed().left(6).toUpper();
    const bool returnsRows =
        head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("WITH"));
    QString display = qualifiedName;
    display.replace(QLatin1String(".."), QLatin1String("."));
    add(qualifiedName, argCount, [sql, returnsRows, display](Connection &c, const ProcArgs &args) {
        ProcResult r;
        if (returnsRows) {
            r.rows = c.query(sql, Params(args), display);
        } else {
            r.affected = c.execute(sql, Params(args), display);
        }
        return r;
    });
    // A read is one statement: it can be read through a cursor as well.
    if (returnsRows)
        m_entries[normalise(qualifiedName)].rows = [sql](Connection &, const ProcArgs &args) {
            return RowQuery::of(sql, Params(args));
        };
}

void ProcedureRegistry::addRows(const QString &qualifiedName, int argCount, RowQueryFunction body)
{
    QString display = qualifiedName;
    display.replace(QLatin1String(".."), QLatin1String("."));
    add(qualifiedName, argCount, [body, display](Connection &c, const ProcArgs &args) {
        const RowQuery q = body(c, args);
        ProcResult r;
        ResultSet read = c.query(q.sql, q.params, display);
        if (!q.shape && q.added.isEmpty() && q.columns.isEmpty()) {
            r.rows = std::move(read);
            return r;
        }
        QVector<QVector<QVariant>> kept;
        kept.reserve(read.rowCount());
        for (const QVector<QVariant> &row : read.rows()) {
            QVector<QVariant> out = row;
            // The shape works on a copy, since read hands its rows out as const.
            if (!q.shape || q.shape(out))
                kept.push_back(std::move(out));
        }
        // The cursor constructor of ProcRows makes the same choice; change both together, or
        // call() and open() would name the columns differently.
        r.rows =
            ResultSet(q.columns.isEmpty() ? read.columns() + q.added : q.columns, std::move(kept));
        return r;
    });
    // add() has to come first: it creates the entry with no row function, and its lambda holds a
    // copy of body, so moving body here leaves call() intact.
    m_entries[normalise(qualifiedName)].rows = std::move(body);
}

bool ProcedureRegistry::contains(const QString &name) const
{
    return m_entries.contains(normalise(name));
}

QStringList ProcedureRegistry::names() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.displayName;
    out.sort(Qt::CaseInsensitive);
    return out;
}

const ProcedureRegistry::Entry &ProcedureRegistry::entry(const QString &name,
                                                         const ProcArgs &args) const
{
    const auto it = m_entries.constFind(normalise(name));
    if (it == m_entries.cend())
        throw DbError(name, QStringLiteral("no stored procedure of that name"));
    // A negative argCount accepts any number of arguments.
    if (it->argCount >= 0 && it->argCount != args.size())
        throw DbError(it->displayName, QStringLiteral("takes %1 argument(s) but %2 were given")
                                           .arg(it->argCount)
                                           .arg(args.size()));
    // The reference points into the hash, so a later registration may invalidate it.
    return *it;
}

ProcResult ProcedureRegistry::call(Connection &c, const QString &name, const ProcArgs &args) const
{
    const Entry &e = entry(name, args);
    try {
        if (std::none_of(args.begin(), args.end(), holdsNulCharacter))
            return e.body(c, args);
        // A text with a NUL is refused by the statement that binds it, naming its column; the
        // transaction takes back what the procedure wrote before. One never bound (compared
        // in the body) is refused at the end all the same.
        Transaction tx(c);
        e.body(c, args);
        throw DbError(e.displayName, nulCharacterMessage({}));
    } catch (const DbError &err) {
        // An error already under the display name passes through untouched. One raised as
        // "Medic_X" inside "Benevant..Medic_X" is thrown again as "Benevant.Medic_X" with its text
        // kept.
        if (err.source() == e.displayName)
            throw;
        throw DbError(e.displayName, err.text());
    }
}

std::unique_ptr<ProcRows> ProcedureRegistry::open(Connection &c, const QString &name,
                                                  const ProcArgs &args, CursorSharing sharing) const
{
    const Entry &e = entry(name, args);
    // Procedures without a row function are read whole. Arguments with a NUL go this way too, so
    // that call() refuses them.
    if (!e.rows || std::any_of(args.begin(), args.end(), holdsNulCharacter))
        return std::make_unique<ProcRows>(call(c, name, args).rows);
    try {
        const RowQuery q = e.rows(c, args);
        return std::make_unique<ProcRows>(c.openCursor(q.sql, q.params, e.displayName, sharing), q);
    } catch (const DbError &err) {
        if (err.source() == e.displayName)
            throw;
        throw DbError(e.displayName, err.text());
    }
}

ProcRows::ProcRows(ResultSet rows)
    : m_rows(std::move(rows))
    , m_columns(m_rows.columns())
{}

// Members initialise in declaration order, so m_cursor already owns the cursor when m_columns asks
// it for names; the parameter is empty by then.
ProcRows::ProcRows(std::unique_ptr<Cursor> cursor, const RowQuery &query)
    : m_cursor(std::move(cursor))
    , m_shape(query.shape)
    , m_columns(query.columns.isEmpty() ? m_cursor->columns() + query.added : query.columns)
{}

bool ProcRows::next()
{
    if (!m_cursor) {
        // m_pos starts at -1, so the first call lands on row 0 and an empty result ends at once.
        if (++m_pos >= m_rows.rowCount())
            return false;
        m_row = m_rows.rows()[m_pos];
        return true;
    }
    // Rows the shape rejects are skipped here, so one call may move the cursor several times.
    // After the end m_row may still hold a rejected row.
    while (m_cursor->next()) {
        m_row = m_cursor->row();
        if (!m_shape || m_shape(m_row))
            return true;
    }
    return false;
}

} // namespace db
