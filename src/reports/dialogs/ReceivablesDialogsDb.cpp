/*
 * Runs the dialogs' stored procedures over a borrowed connection, either as plain commands or as
 * queries reduced to one column of text. The public methods fix a procedure name and pass the
 * arguments on; call() and column() do the work. Both tell the process-wide observer first, with
 * the name as given, and qualify that name just before it goes to the connection.
 */
#include "reports/dialogs/ReceivablesDialogsDb.h"

#include "platform/db/Connection.h"
#include "platform/db/ResultSet.h"

namespace reports {

namespace {

ReceivablesDialogsDb::CallObserver &observer()
{
    static ReceivablesDialogsDb::CallObserver o;
    return o;
}

// A name that already holds a dot passes unchanged; "Medic_GetBenevantUser" becomes
// "Benevant..Medic_GetBenevantUser".
QString qualified(const QString &procedure)
{
    return procedure.contains(QLatin1Char('.')) ? procedure
                                                : QStringLiteral("Benevant..") + procedure;
}

} // namespace

void ReceivablesDialogsDb::observeCalls(CallObserver o) { observer() = std::move(o); }

void ReceivablesDialogsDb::call(const QString &procedure, const QVariantList &args) const
{
    if (observer())
        observer()(procedure, args);
    m_conn.call(qualified(procedure), args);
}

QStringList ReceivablesDialogsDb::column(const QString &procedure, const QVariantList &args,
                                         const QString &name) const
{
    if (observer())
        observer()(procedure, args);
    const db::ResultSet rs = m_conn.callQuery(qualified(procedure), args);
    qsizetype at = -1;
    for (qsizetype i = 0; i < rs.columns().size() && at < 0; ++i)
        if (rs.columns()[i].compare(name, Qt::CaseInsensitive) == 0)
            at = i;
    QStringList out;
    // A result without the wanted column gives the same empty list as one without rows, so a
    // caller cannot tell the two apart.
    if (at < 0)
        return out;
    for (const auto &row : rs.rows())
        out << row.value(at).toString();
    return out;
}

void ReceivablesDialogsDb::prepare(const QString &procedure, const QVariantList &args) const
{
    call(procedure, args);
}

void ReceivablesDialogsDb::clearReceivables(const QString &user) const
{
    call(QStringLiteral("MedicRep_DeleteUnderPaid"), {user});
}

QStringList ReceivablesDialogsDb::users() const
{
    return column(QStringLiteral("Medic_GetBenevantUser"), {}, QStringLiteral("UserName"));
}

QStringList ReceivablesDialogsDb::companies(const QString &start, const QString &end) const
{
    return column(QStringLiteral("Medic_GetBenevantCompanyWithVLDAUnderPaid"), {start, end},
                  QStringLiteral("Company"));
}

} // namespace reports
