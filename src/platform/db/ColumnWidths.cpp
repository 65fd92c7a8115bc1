/*
 * Refuses a text value that is too long for its column with a message naming the column, instead
 * of leaving the outcome to the backend. checkTextWidths looks the statement up in the
 * connection's cache; at first sight TextWidthCheck parses it with Scanner into pairs of
 * placeholder index and column. The check then takes the widths from ColumnWidthCache, which reads
 * them from the database's catalogue, and compares them with the positional parameters. A
 * statement of a form the parser does not know yields no pairs and passes unchecked. CREATE, ALTER
 * and DROP empty the widths and start a new generation, which makes each parsed statement fetch
 * its widths again.
 */
#include "platform/db/ColumnWidths.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QStringView>

#include <atomic>
#include <memory>

namespace db {

namespace {

// Generations are unique over every cache of the process, so a check resolved on one
// cache never passes for another, nor for the same one after a schema change.
std::atomic<int> g_generation{0};

// Decides where a word ends, so that SET is not found at the start of "SETTINGS".
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Walks a statement as Connection counts its "?": quoted text and "--" comments hold none.
class Scanner
{
public:
    // Keeps a view and no copy: the statement's text must outlive the scanner.
    explicit Scanner(QStringView sql)
        : m_s(sql)
    {}

    // The count of "?" passed so far. Directly after a lone "?" was read, its 0-based parameter
    // index is this count minus one.
    int placeholders() const { return m_placeholders; }

    bool keyword(QLatin1StringView word)
    {
        // Blanks and comments are passed even when the word does not match, but nothing else is
        // consumed, so a caller can try one keyword after another at the same place.
        skipSpace();
        const qsizetype end = m_i + word.size();
        if (end > m_s.size() || m_s.mid(m_i, word.size()).compare(word, Qt::CaseInsensitive) != 0 ||
            (end < m_s.size() && isWordChar(m_s[end])))
            return false;
        m_i = end;
        return true;
    }

    bool punct(QChar c)
    {
        skipSpace();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }

    // A name as "Benevant..tbMedPatient", "t.LastName" or "LastName", double quotes dropped.
    QString name()
    {
        // Stops at the first character that cannot belong to a name and returns an empty string
        // when there is none, which the callers take as a parse failure.
        skipSpace();
        QString out;
        while (m_i < m_s.size()) {
            const QChar c = m_s[m_i];
            if (isWordChar(c) || c == QLatin1Char('.'))
                out += c;
            else if (c != QLatin1Char('"'))
                break;
            ++m_i;
        }
        return out;
    }

    // One value expression, up to a ',' or ')' outside brackets (left unread) or, with
    // `clauseEnds`, a WHERE, FROM or RETURNING outside them. True when it is just "?".
    bool value(bool clauseEnds) { return expression(clauseEnds).placeholder; }

    struct Expression
    {
        bool placeholder = false; // just "?"
        QString name;             // just a name ("v.column2"), else empty
    };

    // Reads one expression and counts each "?" in it, even when the expression is of no use to the
    // check, so that later indexes stay right. In "COALESCE(?, 'n/a'), ?" the first expression is
    // no lone placeholder, yet it takes index 0 and the second one gets index 1. The comma inside
    // the brackets does not end it, because depth is 1 there.
    Expression expression(bool clauseEnds)
    {
        int depth = 0;
        int significant = 0;
        bool placeholder = false;
        bool onlyName = true;
        QString name;
        QChar quote;
        for (; m_i < m_s.size(); ++m_i) {
            const QChar c = m_s[m_i];
            // Everything up to the closing quote is skipped, commas and "?" included. A doubled
            // quote closes the text and opens it again at once, which comes to the same.
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c.isSpace()) {
                // A blank after a name is harmless at the end of the expression ("v.column2 FROM")
                // but shows in "a b" that more than a name stands here.
                if (!name.isEmpty())
                    onlyName = onlyName && nextIsEnd(clauseEnds);
                continue;
            }
            if (c == QLatin1Char('-') && m_i + 1 < m_s.size() && m_s[m_i + 1] == QLatin1Char('-')) {
                while (m_i < m_s.size() && m_s[m_i] != QLatin1Char('\n'))
                    ++m_i;
                continue;
            }
            if (depth == 0 && (c == QLatin1Char(',') || c == QLatin1Char(')')))
                break;
            // A word outside brackets is taken whole, so a column such as FromDate is not mistaken
            // for FROM. At a real clause word m_i stays on its first letter, and the caller can
            // read that keyword next.
            if (depth == 0 && clauseEnds && isWordChar(c) &&
                (m_i == 0 || !isWordChar(m_s[m_i - 1]))) {
                qsizetype end = m_i;
                while (end < m_s.size() && isWordChar(m_s[end]))
                    ++end;
                const QStringView word = m_s.mid(m_i, end - m_i);
                for (const char *stop : {"WHERE", "FROM", "RETURNING"})
                    if (word.compare(QLatin1StringView(stop), Qt::CaseInsensitive) == 0)
                        return finish(significant, placeholder, onlyName, name);
                significant += 2; // a word is never the lone "?"
                name += word;
                // The loop's own increment then lands on the character after the word.
                m_i = end - 1;
                continue;
            }
            ++significant;
            if (isWordChar(c) || c == QLatin1Char('.'))
                name += c;
            else
                onlyName = false;
            if (c == QLatin1Char('?')) {
                ++m_placeholders;
                // True while "?" is the first thing seen; finish() asks again that nothing
                // followed, which rules out "? + 1".
                placeholder = significant == 1;
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            }
        }
        return finish(significant, placeholder, onlyName, name);
    }

private:
    static Expression finish(int significant, bool placeholder, bool onlyName, const QString &name)
    {
        Expression e;
        e.placeholder = significant == 1 && placeholder;
        // A leading digit means a number such as 42, not a name. A bare word such as NULL does
        // pass here, but ValuesList::position() finds no list name before a dot and drops it.
        if (onlyName && !name.isEmpty() && !name[0].isDigit())
            e.name = name;
        return e;
    }

    // After a blank inside an expression: does only its end follow (so that a name before
    // the blank is the whole expression)?
    bool nextIsEnd(bool clauseEnds) const
    {
        // Looks ahead with its own index; the scanner's position does not move.
        qsizetype j = m_i;
        while (j < m_s.size() && m_s[j].isSpace())
            ++j;
        if (j >= m_s.size() || m_s[j] == QLatin1Char(',') || m_s[j] == QLatin1Char(')'))
            return true;
        if (!clauseEnds)
            return false;
        qsizetype end = j;
        while (end < m_s.size() && isWordChar(m_s[end]))
            ++end;
        const QStringView word = m_s.mid(j, end - j);
        for (const char *stop : {"WHERE", "FROM", "RETURNING"})
            if (word.compare(QLatin1StringView(stop), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    void skipSpace()
    {
        while (m_i < m_s.size()) {
            if (m_s[m_i].isSpace()) {
                ++m_i;
            } else if (m_s[m_i] == QLatin1Char('-') && m_i + 1 < m_s.size() &&
                       m_s[m_i + 1] == QLatin1Char('-')) {
                while (m_i < m_s.size() && m_s[m_i] != QLatin1Char('\n'))
                    ++m_i;
            } else {
                break;
            }
        }
    }

    QStringView m_s;
    qsizetype m_i = 0;
    // Raised in expression() alone, so each value must be read through it or the indexes of the
    // later parameters would shift.
    int m_placeholders = 0;
};

// "Benevant..tbMedPatient", "Benevant.dbo.tbMedPatient", "Patient_Data.tbPatient" or
// "tbMedPatient" -> "Benevant.tbMedPatient"; "" for a name outside the seven databases.
QString qualifiedTable(const QString &name)
{
    // Skipping empty parts makes "Benevant..tbMedPatient" two parts, the same as
    // "Benevant.tbMedPatient", while "Benevant.dbo.tbMedPatient" has three and loses the middle
    // one.
    QStringList parts = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() == 3 && parts[1].compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
        parts.removeAt(1);
    if (parts.size() == 1)
        return QStringLiteral("Benevant.") + parts[0];
    if (parts.size() != 2)
        return {};
    const QString database = canonicalDatabase(parts[0]);
    return database.isEmpty() ? QString() : database + QLatin1Char('.') + parts[1];
}

// Lowers the table and leaves the database as spelled: "Benevant.tbMedPatient" becomes
// "Benevant.tbmedpatient". readDatabase builds its keys in the same form; if the two differed, the
// tables it read would not be found.
QString tableKey(const QString &qualified)
{
    const qsizetype dot = qualified.indexOf(QLatin1Char('.'));
    return qualified.left(dot + 1) + qualified.mid(dot + 1).toLower();
}

// "t.LastName" -> "LastName".
QString unqualified(const QString &written)
{
    return written.mid(written.lastIndexOf(QLatin1Char('.')) + 1);
}

// Characters as both backends count them: a pair of UTF-16 surrogates is one.
qsizetype characters(QStringView s)
{
    // size() counts UTF-16 units, so a character outside the basic plane counts as 2 there; taking
    // one off per high surrogate makes it 1.
    qsizetype n = s.size();
    for (QChar c : s)
        if (c.isHighSurrogate())
            --n;
    return n;
}

// The width a declared SQLite type gives: VARCHAR(30), CHAR(1), NVARCHAR(n) ...
int declaredWidth(const QString &type)
{
    // VARCHAR(30) gives 30, while TEXT, INTEGER or a VARCHAR without a number gives 0, which
    // stands for "no limit" throughout this code. SQLite itself does not enforce the declared
    // length.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:N?VARCHAR2?|N?CHAR|CHARACTER(?:\\s+VARYING)?|VARYING\\s+CHARACTER|"
                       "NATIVE\\s+CHARACTER)\\s*\\(\\s*(\\d+)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

[[noreturn]] void tooLong(const QString &source, const QString &column, int width)
{
    const QString unit = width == 1 ? QStringLiteral("character") : QStringLiteral("characters");
    throw DbError(source, QStringLiteral("The %1 is longer than the %2 %3 it can hold.")
                              .arg(column)
                              .arg(width)
                              .arg(unit));
}

void checkValue(const QVariant &v, int width, const QString &column, const QString &source)
{
    // Null has no length and fits any column. Byte arrays pass too; other types are measured by
    // the text they are bound as.
    if (!v.isValid() || v.isNull())
        return;
    QString text;
    if (v.metaType().id() == QMetaType::QString)
        text = v.toString();
    else if (v.metaType().id() == QMetaType::QByteArray)
        return;
    else
        text = toBindValue(v).toString();
    // The number of UTF-16 units is at least the number of characters, so the quick first test
    // settles the usual case without walking the text.
    if (text.size() <= width || characters(text) <= width)
        return;
    // Trailing blanks do not count against the width. For a width of 5, "Smith" with two blanks
    // after it passes, but "Smiths" with one blank still has 6 characters and is refused.
    // PostgreSQL likewise cuts surplus blanks when it stores into a VARCHAR.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    if (characters(QStringView(text).left(end)) > width)
        tooLong(source, column, width);
}

} // namespace

// ---- ColumnWidthCache ------------------------------------------------------------------

ColumnWidthCache::ColumnWidthCache()
    : m_generation(++g_generation)
{}

// Answers from memory when it can, else reads the whole database once, else the one table. The
// result refers to the cache's own entry, so use it before anything clears or refills the cache.
const ColumnWidthCache::Widths &ColumnWidthCache::widths(Connection &c, const QString &key)
{
    auto it = m_tables.constFind(key);
    if (it != m_tables.constEnd())
        return *it;
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    const QString database = key.left(dot);
    const QString table = key.mid(dot + 1);
    // A database's tables in one read: a save that writes to six tables asks once.
    if (!m_databases.contains(database)) {
        // Marked before the read: if that read throws, it is not repeated for the next table,
        // which is then asked for alone.
        m_databases.insert(database);
        readDatabase(c, database);
        it = m_tables.constFind(key);
        if (it != m_tables.constEnd())
            return *it;
    }
    // A table the database did not hold then (made since at another workstation): alone.
    Widths w;
    if (c.backend() == Backend::Sqlite) {
        const ResultSet rs =
            c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?)"),
                    {table, database}, QStringLiteral("column widths"));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QString column = rs.at(i, 0).toString().toLower();
            w.insert(column, declaredWidth(rs.at(i, 1).toString()));
        }
    } else {
        // Unquoted names fold to lower case on the server; each database is a schema.
        const ResultSet rs = c.query(QStringLiteral("SELECT column_name, character_maximum_length "
                                                    "FROM information_schema.columns "
                                                    "WHERE table_schema = ? AND table_name = ?"),
                                     {database.toLower(), table}, QStringLiteral("column widths"));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QVariant width = rs.at(i, 1);
            // The server gives null for a column without a character limit; it is kept as 0.
            w.insert(rs.at(i, 0).toString().toLower(), width.isNull() ? 0 : width.toInt());
        }
    }
    // Stored even when no column was found, so an unknown table counts as having no limits and is
    // not asked for again until clear().
    return *m_tables.insert(key, std::move(w));
}

void ColumnWidthCache::readDatabase(Connection &c, const QString &database)
{
    const bool sqlite = c.backend() == Backend::Sqlite;
    // Both queries return table, column and width in this order, so one loop serves both backends;
    // just the width differs, a declared type on SQLite and a number or null on PostgreSQL.
    const ResultSet rs =
        sqlite ? c.query(QStringLiteral("SELECT l.name AS t, p.name AS c, p.type AS w "
                                        "FROM pragma_table_list AS l "
                                        "JOIN pragma_table_info(l.name, l.schema) AS p "
                                        "WHERE LOWER(l.schema) = LOWER(?) "
                                        "AND l.type IN ('table', 'view')"),
                         {database}, QStringLiteral("column widths"))
               : c.query(QStringLiteral("SELECT table_name, column_name, character_maximum_length "
                                        "FROM information_schema.columns WHERE table_schema = ?"),
                         {database.toLower()}, QStringLiteral("column widths"));
    QHash<QString, Widths> tables;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QVariant width = rs.at(i, 2);
        tables[database + QLatin1Char('.') + rs.at(i, 0).toString().toLower()].insert(
            rs.at(i, 1).toString().toLower(),
            sqlite ? declaredWidth(width.toString()) : (width.isNull() ? 0 : width.toInt()));
    }
    // Entered into the cache after all rows were gathered, so no lookup finds a table with part of
    // its columns.
    for (auto t = tables.cbegin(); t != tables.cend(); ++t)
        m_tables.insert(t.key(), t.value());
}

// Parses each distinct text once; the key is the exact SQL, so a difference in blanks makes
// another entry. The reference points into the cache and must be used before the next call, which
// may empty it.
const TextWidthCheck &ColumnWidthCache::statement(const QString &sql)
{
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd())
        return *it;
    if (m_statements.size() >= 2000)
        m_statements.clear(); // texts built per call (IN lists of any length) must not pile up
    return *m_statements.insert(sql, TextWidthCheck(sql));
}

// The parsed statements stay, because which placeholder feeds which column depends on the text
// alone. Their widths are out of date, and the new generation makes check() fetch them again.
void ColumnWidthCache::clear()
{
    m_tables.clear();
    m_databases.clear();
    m_generation = ++g_generation;
}

// Beside the cache it makes, so that Connection needs no more than its declaration.
ColumnWidthCache &Connection::columnWidthCache()
{
    if (!m_columnWidths)
        m_columnWidths = std::make_shared<ColumnWidthCache>();
    return *m_columnWidths;
}

// ---- TextWidthCheck --------------------------------------------------------------------

namespace {

// The rows of a "(VALUES (?, ?), ...)" list: per row, the placeholder of each position that
// is just "?" (-1 else). Its name ("v") and its column names, when the statement gives them
// ("v(Code, Name)"); else the positions are "column1", "column2" ...
struct ValuesList
{
    QString alias;
    QStringList names;
    // "(?, 5), (?, ?)" as the first values of a statement gives the rows {0, -1} and {1, 2}.
    std::vector<std::vector<int>> rows;

    // The position (0-based) that `reference` ("v.column2", "v.Code") reads; -1 when none.
    int position(const QString &reference) const
    {
        // A reference without a list name before the dot is refused, and so is one that names
        // something other than this list, such as a column of another table.
        const qsizetype dot = reference.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0 || alias.isEmpty() ||
            reference.left(dot).compare(alias, Qt::CaseInsensitive) != 0)
            return -1;
        const QString column = reference.mid(dot + 1);
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i].compare(column, Qt::CaseInsensitive) == 0)
                return int(i);
        if (names.isEmpty() && column.startsWith(QLatin1String("column"), Qt::CaseInsensitive)) {
            bool ok = false;
            // 6 is the length of "column": "column2" gives 2 and so position 1, while "column0" is
            // refused. These names count when the statement gave the list none of its own.
            const int n = column.mid(6).toInt(&ok);
            if (ok && n >= 1)
                return n - 1;
        }
        return -1;
    }
};

// "(?, ?), (?, ?)" after VALUES; false when the text is not of that form.
bool readRows(Scanner &s, ValuesList &list)
{
    do {
        if (!s.punct(QLatin1Char('(')))
            return false;
        std::vector<int> row;
        do {
            // The expression must be read first, since reading it raises the count from which its
            // index is taken.
            row.push_back(s.value(false) ? s.placeholders() - 1 : -1);
        } while (s.punct(QLatin1Char(',')));
        if (!s.punct(QLatin1Char(')')))
            return false;
        list.rows.push_back(std::move(row));
    } while (s.punct(QLatin1Char(',')));
    return true;
}

// "(a, b)" of names.
bool readNames(Scanner &s, QStringList &names)
{
    if (!s.punct(QLatin1Char('(')))
        return false;
    do {
        const QString n = s.name();
        if (n.isEmpty())
            return false;
        names << n;
    } while (s.punct(QLatin1Char(',')));
    return s.punct(QLatin1Char(')'));
}

// "FROM (VALUES ...) [AS] v [(a, b)]" or "FROM v" (a list the WITH named): the list the
// statement's values come from, read into `list`; false when it is neither.
bool readFromValues(Scanner &s, ValuesList &list)
{
    if (!s.keyword(QLatin1StringView("FROM")))
        return false;
    // Rows are already there when a WITH supplied them; then FROM must name that very list.
    if (!list.rows.empty()) // FROM the WITH's list
        return s.name().compare(list.alias, Qt::CaseInsensitive) == 0;
    if (!s.punct(QLatin1Char('(')) || !s.keyword(QLatin1StringView("VALUES")) ||
        !readRows(s, list) || !s.punct(QLatin1Char(')')))
        return false;
    // AS is optional, so its absence is not a failure.
    s.keyword(QLatin1StringView("AS"));
    list.alias = s.name();
    if (list.alias.isEmpty())
        return false;
    QStringList names; // "AS v (a, b)"
    // Without a readable list of names the positions keep their default names, "column1" onwards.
    if (readNames(s, names))
        list.names = names;
    return true;
}

} // namespace

// Maps placeholders to columns in INSERT and UPDATE statements, with or without a leading WITH of
// one VALUES list. The pairs gather in `mapped` and reach m_columns at the very end, so each early
// return leaves the statement unchecked and not half checked. Example: in "UPDATE t SET A = ?, B =
// v.column2 FROM (VALUES (?, ?)) AS v", A gets index 0 and B index 2; index 1 belongs to no
// column.
TextWidthCheck::TextWidthCheck(const QString &sql)
{
    Scanner s(sql);
    std::vector<std::pair<int, QString>> mapped;
    // Columns whose value a VALUES list gives: the column and what it reads ("v.column2").
    std::vector<std::pair<QString, QString>> fromList;
    ValuesList list;
    if (s.keyword(QLatin1StringView("WITH"))) {
        list.alias = s.name();
        if (list.alias.isEmpty() || !readNames(s, list.names) ||
            !s.keyword(QLatin1StringView("AS")) || !s.punct(QLatin1Char('(')) ||
            !s.keyword(QLatin1StringView("VALUES")) || !readRows(s, list) ||
            !s.punct(QLatin1Char(')')))
            return;
    }
    if (s.keyword(QLatin1StringView("INSERT"))) {
        if (!s.keyword(QLatin1StringView("INTO")))
            return;
        m_table = qualifiedTable(s.name());
        QStringList columns;
        if (m_table.isEmpty() || !readNames(s, columns))
            return;
        if (s.keyword(QLatin1StringView("VALUES"))) {
            ValuesList rows;
            if (!readRows(s, rows))
                return;
            // Each row repeats the columns: "(Code, Name) VALUES (?, ?), (?, ?)" maps 0 and 2 to
            // Code, 1 and 3 to Name. Values beyond the named columns are passed over.
            for (const std::vector<int> &row : rows.rows)
                for (size_t k = 0; k < row.size() && k < size_t(columns.size()); ++k)
                    if (row[k] >= 0)
                        mapped.emplace_back(row[k], unqualified(columns[qsizetype(k)]));
        } else if (s.keyword(QLatin1StringView("SELECT"))) {
            qsizetype k = 0;
            do {
                const Scanner::Expression e = s.expression(true);
                if (k < columns.size()) {
                    if (e.placeholder)
                        mapped.emplace_back(s.placeholders() - 1, unqualified(columns[k]));
                    else if (!e.name.isEmpty())
                        fromList.emplace_back(unqualified(columns[k]), e.name);
                }
                // Counted for each expression, of whatever kind, to keep the values level with the
                // column list.
                ++k;
            } while (s.punct(QLatin1Char(',')));
            // When the source is not a readable VALUES list, the references into it are dropped;
            // the lone "?" found before it keep their known indexes. The UPDATE branch does the
            // same.
            if (!fromList.empty() && !readFromValues(s, list))
                fromList.clear();
        } else {
            return;
        }
    } else if (s.keyword(QLatin1StringView("UPDATE"))) {
        m_table = qualifiedTable(s.name());
        if (m_table.isEmpty())
            return;
        // The alias is read to get past it; the check needs the table's real name.
        if (s.keyword(QLatin1StringView("AS")))
            s.name();
        if (!s.keyword(QLatin1StringView("SET")))
            return;
        do {
            const QString column = s.name();
            if (column.isEmpty() || !s.punct(QLatin1Char('=')))
                return;
            const Scanner::Expression e = s.expression(true);
            if (e.placeholder)
                mapped.emplace_back(s.placeholders() - 1, unqualified(column));
            else if (!e.name.isEmpty())
                fromList.emplace_back(unqualified(column), e.name);
        } while (s.punct(QLatin1Char(',')));
        if (!fromList.empty() && !readFromValues(s, list))
            fromList.clear();
    } else {
        return;
    }
    // Now that the list's rows are known, a column that reads from it gets one pair per row, so
    // the value of each row is checked.
    for (const auto &[column, reference] : fromList) {
        const int k = list.position(reference);
        if (k < 0)
            continue;
        for (const std::vector<int> &row : list.rows)
            if (size_t(k) < row.size() && row[size_t(k)] >= 0)
                mapped.emplace_back(row[size_t(k)], column);
    }
    m_columns = std::move(mapped);
}

void TextWidthCheck::check(Connection &c, const Params &params, const QString &name) const
{
    // Indexes apply to positional parameters, so a call with any named value is not checked here.
    if (m_columns.empty() || !params.namedValues().empty())
        return;
    ColumnWidthCache &cache = c.columnWidthCache();
    // The widths are looked up once per generation and kept beside the parsed columns: m_widths[k]
    // belongs to m_columns[k]. Later runs of the same statement need no lookup until the schema or
    // the cache changes.
    if (m_resolvedGeneration != cache.generation()) {
        const ColumnWidthCache::Widths &w = cache.widths(c, tableKey(m_table));
        m_widths.clear();
        for (const auto &[index, column] : m_columns)
            m_widths.push_back(w.value(column.toLower()));
        m_resolvedGeneration = cache.generation();
    }
    const QVariantList &values = params.positional();
    for (size_t k = 0; k < m_columns.size(); ++k) {
        const int index = m_columns[k].first;
        // A width of 0 means no limit or an unknown column. The index test covers a call that
        // passes fewer values than the statement has placeholders.
        if (m_widths[k] > 0 && index < values.size())
            checkValue(values[index], m_widths[k], m_columns[k].second,
                       name.isEmpty() ? m_table : name);
    }
}

// Gives an empty name for a placeholder that feeds no known column, and nulCharacterMessage then
// words its text without one.
QString TextWidthCheck::columnOf(int index) const
{
    for (const auto &[placeholder, column] : m_columns)
        if (placeholder == index)
            return column;
    return {};
}

// ---- free functions --------------------------------------------------------------------

bool holdsNulCharacter(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString && v.toString().contains(QChar(u'\0'));
}

QString nulCharacterMessage(const QString &column)
{
    return column.isEmpty() ? QStringLiteral("A value holds a NUL character.")
                            : QStringLiteral("The %1 holds a NUL character.").arg(column);
}

// Refuses text with a NUL character, which PostgreSQL cannot store in a text column. The statement
// is parsed for the column's name just when such a value turns up, so ordinary calls pay for a
// scan of their values and no more. Named values are reported without a column.
void refuseNulCharacters(Connection &c, const QString &sql, const Params &params,
                         const QString &source)
{
    const QVariantList &values = params.positional();
    for (int i = 0; i < values.size(); ++i)
        if (holdsNulCharacter(values[i]))
            throw DbError(source,
                          nulCharacterMessage(c.columnWidthCache().statement(sql).columnOf(i)));
    for (const auto &[name, v] : params.namedValues())
        if (holdsNulCharacter(v))
            throw DbError(source, nulCharacterMessage({}));
}

void checkTextWidths(Connection &c, const QString &sql, const Params &params, const QString &name)
{
    Scanner s(sql);
    // A statement that changes the schema may change widths, so the cached ones are dropped
    // whatever object it concerns.
    if (s.keyword(QLatin1StringView("CREATE")) || s.keyword(QLatin1StringView("ALTER")) ||
        s.keyword(QLatin1StringView("DROP"))) {
        c.columnWidthCache().clear();
        return;
    }
    // Also keeps statements without parameters from filling the statement cache.
    if (params.isEmpty())
        return;
    c.columnWidthCache().statement(sql).check(c, params, name);
}

// The limit for one column, from the same cache the checks use. The table's name is translated by
// the dialect before it is split. 0 covers both "no limit" and "not known", so a caller must not
// read it as a maximum length of zero.
int columnWidth(Connection &c, const QString &table, const QString &column)
{
    const QString qualified = qualifiedTable(c.dialect().translate(table));
    if (qualified.isEmpty())
        return 0;
    return c.columnWidthCache().widths(c, tableKey(qualified)).value(column.toLower());
}

} // namespace db
