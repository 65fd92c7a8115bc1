#include "platform/db/Procedures.h"

#include <algorithm>

namespace db {

ProcedureRegistry &ProcedureRegistry::instance()
{
    static ProcedureRegistry registry;
    return registry;
}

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
    return qualifiedName.mid(qualifiedName.lastIndexOf(QLatin1Char('.')) + 1);
}

void ProcedureRegistry::add(const QString &qualifiedName, int argCount, ProcFunction body)
{
    const QString key = normalise(qualifiedName);
    Q_ASSERT_X(!m_entries.contains(key), "ProcedureRegistry", "procedure registered twice");
    QString display = qualifiedName;
    display.replace(QLatin1String(".."), QLatin1String("."));
    m_entries.insert(key, Entry{display, argCount, std::move(body)});
}

void ProcedureRegistry::addSql(const QString &qualifiedName, int argCount, const QString &sql)
{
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

ProcResult ProcedureRegistry::call(Connection &c, const QString &name, const ProcArgs &args) const
{
    const auto it = m_entries.constFind(normalise(name));
    if (it == m_entries.cend())
        throw DbError(name, QStringLiteral("no stored procedure of that name"));
    if (it->argCount >= 0 && it->argCount != args.size())
        throw DbError(it->displayName, QStringLiteral("takes %1 argument(s) but %2 were given")
                                           .arg(it->argCount)
                                           .arg(args.size()));
    try {
        if (std::none_of(args.begin(), args.end(), holdsNulCharacter))
            return it->body(c, args);
        // A text with a NUL is refused by the statement that binds it, naming its column; the
        // transaction takes back what the procedure wrote before. One never bound (compared
        // in the body) is refused at the end all the same.
        Transaction tx(c);
        it->body(c, args);
        throw DbError(it->displayName, nulCharacterMessage({}));
    } catch (const DbError &e) {
        if (e.source() == it->displayName)
            throw;
        throw DbError(it->displayName, e.text());
    }
}

} // namespace db
