/*
 * Offers the members as a pick list, optionally narrowed to one member type. After a successful
 * InitConnection, ShowList opens the list and Members answers each page it asks for through a
 * stored procedure.
 */
#include "components/members/clsMemberList.h"

#include "components/common/ComponentConnection.h"
#include "components/common/ComponentPickList.h"

#include "platform/db/DbError.h"

clsMemberList::clsMemberList() = default;
clsMemberList::~clsMemberList() = default;

bool clsMemberList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Benevant.tbMedMember")},
        QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName, MemberType FROM "
                       "Benevant.tbMedMember LIMIT 1"));
    return m_conn != nullptr;
}

db::ResultSet clsMemberList::Members(const QString &typed, const QString &typeId, qint64 offset,
                                     qint64 count) const
{
    // Without this test a call before a successful InitConnection would dereference a null
    // pointer.
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsMemberList"),
                          QStringLiteral("The member list is not connected."));
    return m_conn->callQuery(QStringLiteral("Benevant..Medic_MembersList"),
                             {typed, typeId, offset, count});
}

QString clsMemberList::ShowList(const QString &filter, const QString &typeId, QWidget *parent) const
{
    // The type is copied into the callback and stays fixed while the list is open; the typed text,
    // offset and count change with each request. The filter is handed on as the starting text.
    ComponentPickList list(
        QStringLiteral("frmMemberList"), QStringLiteral("Member List"),
        {QStringLiteral("<Member #|<Name of Member"), 1800, 5200},
        [this, typeId](const QString &typed, qint64 offset, qint64 count) {
            return Members(typed, typeId, offset, count);
        },
        parent);
    return showPickList(list, filter);
}
