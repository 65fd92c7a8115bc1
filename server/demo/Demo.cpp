#include "demo/Demo.h"

#include <algorithm>
#include <map>

namespace demo {

namespace {

struct Step
{
    QString name;
    StepFunction fn;
};

std::multimap<int, Step> &steps()
{
    static std::multimap<int, Step> s;
    return s;
}

// PostgreSQL's planner reads the row counts and value spreads of its last ANALYZE, which its
// background worker takes some time after a bulk load: a later step's statement would then be
// planned for the tables as they were (a step's bill lines unseen, a table of a thousand rows
// taken for one of ten). The tables a step changed by a tenth or more are analysed at once,
// as the worker would later.
void refreshStatistics(db::Connection &c)
{
    if (c.backend() != db::Backend::Postgres)
        return;
    // The step's counts reach the statistics views once this session sends them, at most once
    // a second unless asked (PostgreSQL 15 on).
    if (c.query(QStringLiteral("SELECT CAST(current_setting('server_version_num') AS INTEGER) "
                               ">= 150000 AS v"),
                {}, QStringLiteral("demo statistics"))
            .integer(QStringLiteral("v")))
        c.query(QStringLiteral("SELECT CAST(pg_stat_force_next_flush() AS TEXT) AS v"), {},
                QStringLiteral("demo statistics"));
    const db::ResultSet changed =
        c.query(QStringLiteral("SELECT schemaname, relname FROM pg_stat_user_tables "
                               "WHERE n_mod_since_analyze >= 200 AND n_mod_since_analyze * 10 >= "
                               "n_live_tup ORDER BY schemaname, relname"),
                {}, QStringLiteral("demo statistics"));
    for (const auto &row : changed.rows())
        c.execute(QStringLiteral("ANALYZE \"%1\".\"%2\"").arg(row[0].toString(), row[1].toString()),
                  {}, QStringLiteral("demo statistics"));
}

} // namespace

void registerStep(int order, const char *name, StepFunction fn)
{
    steps().emplace(order, Step{QString::fromLatin1(name), std::move(fn)});
}

void generate(db::Connection &c, int size, quint32 seed, const QDate &serverToday)
{
    Context ctx(c, std::max(size, 1), seed);
    ctx.serverToday = serverToday.isValid() ? serverToday : c.serverNow().date();
    for (auto &[order, step] : steps()) {
        Q_UNUSED(order);
        db::Transaction tx(c);
        step.fn(ctx);
        tx.commit();
        refreshStatistics(c);
    }
}

Inserter::Inserter(db::Connection &c, const QString &table, const QStringList &columns)
    : m_columns(int(columns.size()))
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    m_stmt = c.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        QStringLiteral("demo insert into ") + table);
}

void Inserter::add(const QVariantList &values)
{
    Q_ASSERT(values.size() == m_columns);
    m_stmt->execute(db::Params(values));
}

} // namespace demo
