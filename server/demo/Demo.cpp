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
