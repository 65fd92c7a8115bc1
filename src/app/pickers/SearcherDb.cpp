/*
 * Turns a search statement with "##" markers into a parameterised call that reads one page of
 * rows. A statement starting with SELECT or WITH becomes a query with "?" placeholders; anything
 * else is parsed as a procedure name with comma-separated arguments. Both paths pass the criteria
 * as a value, and a statement that fits neither form throws before the database is called.
 */
#include "app/pickers/SearcherDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>

namespace app {

namespace {

const QString kMarker = QStringLiteral("##");

[[noreturn]] void refuse(const QString &why)
{
    throw db::DbError(QStringLiteral("frmSearcher"), why);
}

// One argument of the procedure form: the marker (bound to the criteria), or a constant of
// the program's own text: a number or a quoted text without quotes inside.
QVariant procedureArgument(const QString &arg, const QString &criteria)
{
    // Blanks around the commas do not count, so "## , 5" yields the criteria and the text "5".
    const QString a = arg.trimmed();
    if (a == kMarker || a == QStringLiteral("'##'"))
        return criteria;
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (number.match(a).hasMatch())
        return a;
    if (a.size() >= 2 && a.startsWith(QLatin1Char('\'')) && a.endsWith(QLatin1Char('\'')) &&
        !a.mid(1, a.size() - 2).contains(QLatin1Char('\'')))
        return a.mid(1, a.size() - 2);
    refuse(QStringLiteral("unsupported argument in the search statement"));
}

} // namespace

db::ResultSet SearcherDb::rows(const QString &query, const QString &criteria, qint64 offset,
                               qint64 count) const
{
    offset = qMax<qint64>(0, offset);
    count = qMax<qint64>(0, count);
    QString q = query.trimmed();
    static const QRegularExpression statement(QStringLiteral("^(SELECT|WITH)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (statement.match(q).hasMatch()) {
        // Quotes go first, or the placeholder would end up inside a string literal and bind
        // nothing.
        q.replace(QStringLiteral("'##'"), kMarker);
        // A "?" of the text itself would take a criteria value meant for a marker.
        if (q.contains(QLatin1Char('?')))
            refuse(QStringLiteral("the search statement may hold no \"?\""));
        db::Params params;
        // One value is added per marker, keeping values and placeholders in step: "a LIKE ## OR b
        // LIKE ##" gets the criteria twice.
        for (int at = q.indexOf(kMarker); at >= 0; at = q.indexOf(kMarker, at + 1)) {
            q.replace(at, kMarker.size(), QStringLiteral("?"));
            params.add(criteria);
        }
        // Follows the order of the placeholders appended below: LIMIT takes the count, OFFSET the
        // rows to skip.
        params.add(count).add(offset);
        return m_conn.query(q + QStringLiteral(" LIMIT ? OFFSET ?"), params,
                            QStringLiteral("frmSearcher"));
    }

    static const QRegularExpression exec(QStringLiteral("^EXEC(UTE)?\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    q.remove(exec);
    const int space = q.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString name = space < 0 ? q : q.left(space);
    const QString rest = space < 0 ? QString() : q.mid(space + 1).trimmed();
    // The name is not bound as a value, so it must be a plain identifier, with at most one
    // qualifier before one or two dots.
    static const QRegularExpression procName(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.{1,2}[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!procName.match(name).hasMatch())
        refuse(QStringLiteral("the search statement names no procedure"));
    QVariantList args;
    if (!rest.isEmpty())
        for (const QString &a : rest.split(QLatin1Char(',')))
            args << procedureArgument(a, criteria);
    // Here the rows to skip come before the count, the reverse of the SELECT form.
    args << offset << count;
    return m_conn.callQuery(name, args);
}

} // namespace app
