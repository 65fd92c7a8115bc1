/*
 * Rebuilds a captured statement in the form its connection takes, has the engine explain it, and
 * reads the plan line by line for large tables read whole and for sorts of all the rows. Both
 * entry points start alike: paramsFor gives the text and values to run, and tablesOf maps aliases
 * to tables, because a SQLite plan names a table by its alias. They then part by backend, as
 * SQLite's steps are linked by a parent column and PostgreSQL's nest by indentation. On PostgreSQL
 * the planner switches are session state, so the SETs and the EXPLAIN must run in order on the
 * same connection.
 */
#include "speed/Plans.h"

#include <QHash>
#include <QRegularExpression>

namespace plans {

// Built once, on the first call, and handed out by reference. The callers look up lowered names
// with an exact comparison, so an entry written with a capital would never match.
const QStringList &largeTables()
{
    // clang-format off
    static const QStringList t = {
        QStringLiteral("tbpatient"),        QStringLiteral("tboutpatient"),     QStringLiteral("tbmaster"),
        QStringLiteral("tbpatient2"),       QStringLiteral("tbpatienthistory"), QStringLiteral("tbmedpatient"),
        QStringLiteral("tbmedmember"),      QStringLiteral("tbmedactual"),      QStringLiteral("tbmedclaim"),
        QStringLiteral("tbmeddiagnosis"),   QStringLiteral("tbmeddoctors"),     QStringLiteral("tbmedpayment"),
        QStringLiteral("tbmedsoa"),         QStringLiteral("tbmedrelationship"), QStringLiteral("tbmedicoutdischarges"),
        QStringLiteral("medic_compensable"), QStringLiteral("tbmedtempactual"), QStringLiteral("tbmedactualdoctor"),
        QStringLiteral("tbmedform1"),       QStringLiteral("tbcashormaster"),   QStringLiteral("tbcashlumpsum"),
        QStringLiteral("tbbillhmochargesdetailed"), QStringLiteral("tbbilldailybill"), QStringLiteral("tbbillopdailyout"),
        QStringLiteral("tbbillvldacomputation"), QStringLiteral("tbinvstockcard"),
        QStringLiteral("tbmedconfinementinfo"), QStringLiteral("tbnursedischargenotice"),
        QStringLiteral("tbmedqualityobjective"),
    };
    // clang-format on
    return t;
}

bool isRead(const db::SentStatement &s)
{
    // Only the opening word decides, once the space before it is dropped: "  select 1" is a read,
    // "UPDATE ..." is not.
    const QString t = s.text.trimmed();
    return t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

namespace {

// Each alias and table name of the statement's FROM and JOIN clauses, to its table.
QHash<QString, QString> tablesOf(const QString &sql)
{
    // Captures an optional database, the table and the word after it: "FROM hosp.tbpatient AS p"
    // gives hosp, tbpatient and p. That third word can be a keyword, as in "FROM tbpatient WHERE",
    // which is why it is checked against notAlias before it counts as an alias.
    static const QRegularExpression source(
        QStringLiteral("\\b(?:FROM|JOIN)\\s+(?:(\\w+)\\.)?(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    // clang-format off
    static const QStringList notAlias = {
        QStringLiteral("where"), QStringLiteral("join"),  QStringLiteral("left"),  QStringLiteral("inner"),
        QStringLiteral("on"),    QStringLiteral("order"), QStringLiteral("group"), QStringLiteral("limit"),
        QStringLiteral("cross"), QStringLiteral("union"), QStringLiteral("right"), QStringLiteral("full"),
    };
    // clang-format on
    QHash<QString, QString> map;
    for (auto it = source.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString table = m.captured(2).toLower();
        // The table also maps to itself, so that a plan line naming it without an alias resolves
        // the same way. Keys are lowered here and must be lowered again on lookup.
        map.insert(table, table);
        if (!m.captured(1).isEmpty())
            map.insert(m.captured(1).toLower() + QLatin1Char('.') + table, table);
        const QString alias = m.captured(3).toLower();
        if (!alias.isEmpty() && !notAlias.contains(alias))
            map.insert(alias, table);
    }
    return map;
}

// The statement as the connection takes it again: "?" placeholders and positional values
// (PostgreSQL's $n back to "?", a value repeated where its number is), or SQLite's names.
db::Params paramsFor(const db::Connection &c, const db::SentStatement &s, QString &text)
{
    db::Params p;
    if (c.backend() == db::Backend::Postgres) {
        // The numbers may come in any order and repeat, while "?" takes values strictly in turn.
        // So "a = $2 AND b = $1 AND c = $2" with values x, y becomes "a = ? AND b = ? AND c = ?"
        // with y, x, y.
        static const QRegularExpression number(QStringLiteral("\\$(\\d+)"));
        QString out;
        qsizetype last = 0;
        for (auto it = number.globalMatch(s.text); it.hasNext();) {
            const auto m = it.next();
            out += s.text.mid(last, m.capturedStart() - last) + QLatin1Char('?');
            last = m.capturedEnd();
            // PostgreSQL counts its parameters from 1, the list from 0.
            p.add(s.values.value(m.captured(1).toInt() - 1));
        }
        text = out + s.text.mid(last);
        return p;
    }
    text = s.text;
    // Names belong to the last values: with 5 values and 2 names, values 0 to 2 are added by
    // position, 3 is bound to names[0] and 4 to names[1].
    const qsizetype positional = s.values.size() - s.names.size();
    for (qsizetype i = 0; i < s.values.size(); ++i) {
        if (i < positional)
            p.add(s.values[i]);
        else
            p.bind(s.names[i - positional], s.values[i]);
    }
    return p;
}

} // namespace

// Fills the text and fullScans only; sortsAll keeps its false, and a sort matters here just for
// what it does to a LIMIT.
Plan explain(db::Connection &c, const db::SentStatement &s, bool everyTable)
{
    const auto large = [everyTable](const QString &table) {
        return everyTable || largeTables().contains(table);
    };
    QString text;
    const db::Params params = paramsFor(c, s, text);
    const QHash<QString, QString> tables = tablesOf(s.text);
    // A name missing from the map falls back to the part after its last dot, so "hosp.tbpatient"
    // still gives tbpatient and a plain name gives itself.
    const auto tableOf = [&](const QString &name) {
        const QString n = name.toLower();
        return tables.value(n, n.section(QLatin1Char('.'), -1));
    };
    Plan plan;
    if (c.backend() == db::Backend::Sqlite) {
        const db::ResultSet rs =
            c.query(QStringLiteral("EXPLAIN QUERY PLAN ") + text, params, QStringLiteral("plan"));
        // "SCAN p USING COVERING INDEX ix" gives p and ix, while a bare "SCAN p" leaves the second
        // capture empty. SEARCH steps, which look rows up by key, do not match.
        static const QRegularExpression scan(
            QStringLiteral("^SCAN (\\S+)(?: USING (?:COVERING )?INDEX (\\S+))?"));
        const bool limited = s.text.contains(QLatin1String(" LIMIT "), Qt::CaseInsensitive);
        QStringList lines;
        for (int r = 0; r < rs.rowCount(); ++r)
            lines << rs.at(r, rs.columnIndex(QStringLiteral("detail"))).toString();
        // One such step anywhere in the plan counts against every index scan of the statement.
        const bool sorts = lines.filter(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")).size() > 0;
        // The statement's own rows, worked out once (a materialised table or a subquery read
        // as it is made): their reading is planned in the lines under them, and a scan of
        // them reads no table.
        static const QRegularExpression own(QStringLiteral("^(?:MATERIALIZE|CO-ROUTINE) (\\S+)$"));
        QSet<QString> ownRows;
        // Gathered in a pass of its own, so that all these names are known before the first scan
        // is judged.
        for (const QString &line : lines)
            if (const auto m = own.match(line); m.hasMatch())
                ownRows << m.captured(1).toLower();
        for (const QString &line : lines) {
            const auto m = scan.match(line);
            if (!m.hasMatch() || ownRows.contains(m.captured(1).toLower()))
                continue;
            const QString table = tableOf(m.captured(1));
            if (!large(table))
                continue;
            // Along an index a scan stops at the LIMIT, unless its rows must be sorted first.
            const bool alongIndex = !m.captured(2).isEmpty();
            // "SCAN p" is told in every case. "SCAN p USING INDEX ix" is let through only when the
            // statement has a LIMIT and no sort.
            if (!alongIndex || !limited || sorts)
                plan.fullScans << table;
        }
        plan.text = lines.join(QLatin1Char('\n'));
    } else {
        // Switching this off makes a sequential scan very costly to the planner but does not
        // forbid it, so one still shows up where there is no other way to the rows. It is switched
        // on again right after the EXPLAIN, or later statements on this connection would be
        // planned differently.
        c.execute(QStringLiteral("SET enable_seqscan = off"));
        const db::ResultSet rs =
            c.query(QStringLiteral("EXPLAIN ") + text, params, QStringLiteral("plan"));
        c.execute(QStringLiteral("SET enable_seqscan = on"));
        // Takes the word after "on", which is the table and not its alias: "Seq Scan on tbpatient
        // p" gives tbpatient. Being unanchored, it finds the node at any depth and as a parallel
        // scan too.
        static const QRegularExpression seq(QStringLiteral("Seq Scan on (\\w+)"));
        QStringList lines;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString line = rs.at(r, 0).toString();
            lines << line;
            const auto m = seq.match(line);
            if (m.hasMatch() && large(tableOf(m.captured(1))))
                plan.fullScans << tableOf(m.captured(1));
        }
        plan.text = lines.join(QLatin1Char('\n'));
    }
    // A table scanned twice, as in a self-join or two branches of a union, is told once.
    plan.fullScans.removeDuplicates();
    return plan;
}

// Unlike explain, it counts only largeTables() and tells a sort apart in sortsAll, so a SQLite
// index scan under a LIMIT is let through even when a sort follows.
Plan explainPage(db::Connection &c, const db::SentStatement &s)
{
    QString text;
    const db::Params params = paramsFor(c, s, text);
    const QHash<QString, QString> tables = tablesOf(s.text);
    // Answers with the table's name if it is large and an empty string if not, so one call serves
    // as both test and result.
    const auto largeTable = [&](const QString &name) {
        const QString n = name.toLower();
        const QString table = tables.value(n, n.section(QLatin1Char('.'), -1));
        return largeTables().contains(table) ? table : QString();
    };
    Plan plan;
    QStringList lines;
    if (c.backend() == db::Backend::Sqlite) {
        const db::ResultSet rs =
            c.query(QStringLiteral("EXPLAIN QUERY PLAN ") + text, params, QStringLiteral("plan"));
        const int detail = rs.columnIndex(QStringLiteral("detail"));
        const int parent = rs.columnIndex(QStringLiteral("parent"));
        for (int r = 0; r < rs.rowCount(); ++r)
            lines << rs.at(r, detail).toString();
        static const QRegularExpression scan(
            QStringLiteral("^SCAN (\\S+)(?: USING (?:COVERING )?INDEX (\\S+))?"));
        static const QRegularExpression own(QStringLiteral("^(?:MATERIALIZE|CO-ROUTINE) (\\S+)$"));
        QSet<QString> ownRows;
        for (const QString &line : lines)
            if (const auto m = own.match(line); m.hasMatch())
                ownRows << m.captured(1).toLower();
        const auto readsOwnRows = [&](const QString &line) {
            const auto m = scan.match(line);
            return m.hasMatch() && ownRows.contains(m.captured(1).toLower());
        };
        const bool limited = s.text.contains(QLatin1String(" LIMIT "), Qt::CaseInsensitive);
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString &line = lines[r];
            // The whole line must match, so a sort of only the right part of the ORDER BY does not
            // count.
            if (line == QLatin1String("USE TEMP B-TREE FOR ORDER BY")) {
                // The sort is of the rows its level's first loop drives: the statement's own
                // rows (a page a branch or subquery already cut, told apart) sort no more.
                const QVariant level = rs.at(r, parent);
                QString driver;
                // Steps of one level share a parent and stand in loop order, outermost first.
                // Given "CO-ROUTINE q", "SCAN q" and the sort at one level, with q's own scan
                // nested under the first, the driver is "SCAN q" and the sort is let off.
                for (int k = 0; k < r && driver.isEmpty(); ++k) {
                    if (rs.at(k, parent) == level &&
                        (lines[k].startsWith(QLatin1String("SCAN ")) ||
                         lines[k].startsWith(QLatin1String("SEARCH "))))
                        driver = lines[k];
                }
                // A driver left empty matches no own rows, so a sort with no loop before it on its
                // level counts.
                if (!readsOwnRows(driver))
                    plan.sortsAll = true;
            }
            const auto m = scan.match(line);
            if (!m.hasMatch() || readsOwnRows(line))
                continue;
            const QString table = largeTable(m.captured(1));
            if (!table.isEmpty() && (m.captured(2).isEmpty() || !limited))
                plan.fullScans << table;
        }
    } else {
        // A test's hospital is a few thousand admissions, where reading a table whole or
        // sorting a few hundred rows costs less than an index: both are switched off, so
        // that a sequential scan left is a filter no index serves and a sort left an order
        // no index gives.
        c.execute(QStringLiteral("SET enable_seqscan = off"));
        c.execute(QStringLiteral("SET enable_sort = off"));
        const db::ResultSet rs =
            c.query(QStringLiteral("EXPLAIN ") + text, params, QStringLiteral("plan"));
        c.execute(QStringLiteral("SET enable_sort = on"));
        c.execute(QStringLiteral("SET enable_seqscan = on"));
        for (int r = 0; r < rs.rowCount(); ++r)
            lines << rs.at(r, 0).toString();
        static const QRegularExpression seq(QStringLiteral("Seq Scan on (\\w+)"));
        // "  ->  Sort  (cost=8.1..8.2 rows=5 width=4)" gives two spaces and "Sort". Lines without
        // a cost, such as "Sort Key: ...", are details of the node above and do not match.
        static const QRegularExpression node(
            QStringLiteral("^(\\s*)(?:->\\s+)?(\\w[\\w ]*?)\\s+\\(cost="));
        const auto nodeAt = [&](int r, int &indent) {
            const auto m = node.match(lines[r]);
            if (!m.hasMatch())
                return QString();
            indent = int(m.capturedLength(1));
            return m.captured(2);
        };
        bool underLimit = false;
        for (int r = 0; r < lines.size(); ++r) {
            if (const auto m = seq.match(lines[r]); m.hasMatch()) {
                const QString table = largeTable(m.captured(1));
                if (!table.isEmpty())
                    plan.fullScans << table;
            }
            int indent = 0;
            const QString kind = nodeAt(r, indent);
            if (kind == QLatin1String("Limit"))
                underLimit = true;
            if (kind != QLatin1String("Sort") || !(underLimit || r == 0))
                continue;
            // A sort over rows a Limit below it already cut (a page of each branch) sorts no
            // more than those, whose reading is told apart.
            bool cut = false;
            for (int k = r + 1; k < lines.size() && !cut; ++k) {
                int below = 0;
                const QString under = nodeAt(k, below);
                // Detail lines must be skipped before the indents are compared: they leave below
                // at 0, which would end the search at once.
                if (under.isEmpty())
                    continue;
                // Children are indented deeper than their parent, so the first node at the Sort's
                // indent or less is outside its subtree. For a Sort at 2, an Append at 8 and a
                // Limit at 14 are both still below it.
                if (below <= indent)
                    break;
                cut = under == QLatin1String("Limit");
            }
            if (!cut)
                plan.sortsAll = true;
        }
    }
    plan.text = lines.join(QLatin1Char('\n'));
    plan.fullScans.removeDuplicates();
    return plan;
}

} // namespace plans
