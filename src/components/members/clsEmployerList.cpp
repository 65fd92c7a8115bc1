/*
 * Offers the employers as a pick list over the shared database connection. InitConnection has to
 * succeed first; ShowList then opens a list that fetches its rows in pages through Employers.
 */
#include "components/members/clsEmployerList.h"

#include "components/common/ComponentConnection.h"
#include "components/common/ComponentPickList.h"

#include "platform/db/DbError.h"

clsEmployerList::clsEmployerList() = default;
clsEmployerList::~clsEmployerList() = default;

bool clsEmployerList::InitConnection(QString &connectionString)
{
    // A null result also drops a connection held from an earlier call, while an exception leaves
    // that one in place.
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Benevant.tbMedEmployer")},
        QStringLiteral(
            "SELECT EmployerNum, EmployerName, Address FROM Benevant.tbMedEmployer LIMIT 1"));
    return m_conn != nullptr;
}

db::ResultSet clsEmployerList::Employers(const QString &typed, qint64 offset, qint64 count) const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsEmployerList"),
                          QStringLiteral("The employer list is not connected."));
    return m_conn->callQuery(QStringLiteral("Benevant..Medic_EmployersList"),
                             {typed, offset, count});
}

QString clsEmployerList::ShowList(QWidget *parent) const
{
    // The list is local to this call and calls back through the captured this, so the object must
    // stay alive while it is shown.
    ComponentPickList list(
        QStringLiteral("frmEmployerList"), QStringLiteral("Employer List"),
        {QStringLiteral("<Employer #|<Name of Employer"), 1800, 5200},
        [this](const QString &typed, qint64 offset, qint64 count) {
            return Employers(typed, offset, count);
        },
        parent);
    return showPickList(list, QString());
}
