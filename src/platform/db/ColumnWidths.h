#pragma once

#include "platform/db/Params.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <utility>
#include <vector>

namespace db {

class Connection;

// Widths of the text columns (VARCHAR(n), CHAR(n)) as the live database's own catalog
// declares them, so that both backends refuse the same over-long text before anything is
// sent: PostgreSQL refuses it naming no field, SQLite would keep it. A database's widths
// are read once per connection, every table at once, when one of its tables is first asked
// for; a schema change run through the connection forgets them.

// The width of `column` of `table` ("Patient_Data.tbPatient", "Benevant..tbMedPatient";
// unprefixed: Benevant); 0 when it has none (no width, not a text column, no such column).
int columnWidth(Connection &c, const QString &table, const QString &column);

// Throws DbError naming the field ("The LastName is longer than the 30 characters it can
// hold.") when a bound text is longer than its column holds. Reads the write forms the
// program uses: "INSERT INTO T (a, b) VALUES (?, ?), ... [ON CONFLICT ...]", "INSERT INTO T
// (a, b) SELECT ?, v.column1 FROM (VALUES (?), ...) AS v ...", "UPDATE T [AS t] SET a = ?,
// b = v.column2 [FROM (VALUES ...) AS v [(names)]] WHERE ..." and "WITH v(names) AS (VALUES
// ...) UPDATE T SET a = v.name FROM v ...", where a value that is exactly "?" (or the name of
// a list's position holding exactly "?") belongs to its column; any other statement passes.
// Excess trailing blanks pass, as PostgreSQL drops them. `name` names the statement in the
// error (else the table does).
void checkTextWidths(Connection &c, const QString &sql, const Params &params,
                     const QString &name = {});

// Throws DbError when a bound text holds a NUL character, naming its column where the
// statement is one of the two write forms above ("The MiddleName holds a NUL character.");
// else "A value holds a NUL character.". PostgreSQL would take the text only up to the NUL,
// SQLite would keep it whole: both refuse it before anything is sent. `source` names the
// statement in the error.
void refuseNulCharacters(Connection &c, const QString &sql, const Params &params,
                         const QString &source);
// Does the value (a text) hold a NUL character?
bool holdsNulCharacter(const QVariant &v);
// The message of a refused NUL; `column` empty when unknown.
QString nulCharacterMessage(const QString &column);

// The same check with the statement read once, for a prepared statement run many times.
class TextWidthCheck
{
public:
    explicit TextWidthCheck(const QString &sql);
    void check(Connection &c, const Params &params, const QString &name = {}) const;
    // Does the statement bind any text to a column?
    bool isEmpty() const { return m_columns.empty(); }
    // The column (as the statement writes it) that placeholder `index` (0-based) is the
    // value of; empty when the statement does not say.
    QString columnOf(int index) const;
    const QString &table() const { return m_table; }

private:
    QString m_table;                                // "Benevant.tbMedPatient"
    std::vector<std::pair<int, QString>> m_columns; // placeholder index, column as written
    // The widths of m_columns, as resolved on the cache of this generation.
    mutable int m_resolvedGeneration = 0;
    mutable std::vector<int> m_widths;
};

// One connection's widths, per table (Connection::columnWidthCache()).
class ColumnWidthCache
{
public:
    ColumnWidthCache();
    // Lower-cased column name -> width (0: none) of a table key "Benevant.tbmedpatient".
    using Widths = QHash<QString, int>;
    const Widths &widths(Connection &c, const QString &tableKey);
    // The check of a statement text, read once per text: the program runs the same few
    // writes over and over.
    const TextWidthCheck &statement(const QString &sql);
    void clear();
    // Bumped by clear(), so that a resolved TextWidthCheck reads again.
    int generation() const { return m_generation; }

private:
    // Every table of `database` ("Benevant") in one read.
    void readDatabase(Connection &c, const QString &database);

    QHash<QString, Widths> m_tables;
    QSet<QString> m_databases; // read whole
    QHash<QString, TextWidthCheck> m_statements;
    int m_generation = 0;
};

} // namespace db
