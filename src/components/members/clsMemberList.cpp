#include "components/members/clsMemberList.h"

#include "components/common/ComponentConnection.h"
#include "components/common/ComponentPickList.h"

#include "platform/db/DbError.h"
#include "platform/db/SearchText.h"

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

db::ResultSet clsMemberList::Members(const QString &typed, const QString &typeId) const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsMemberList"),
                          QStringLiteral("The member list is not connected."));
    bool numeric = false;
    const int type = typeId.trimmed().toInt(&numeric);
    return db::search::prefixRows(
        *m_conn,
        QStringLiteral("SELECT MemberNumber AS \"Member #\", "
                       "TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                       "COALESCE(MiddleName, '')) AS \"Name of Member\" FROM Benevant.tbMedMember"),
        {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
        QStringLiteral("2, 1"), typed, QStringLiteral("member list"),
        numeric ? QStringLiteral("MemberType = ?") : QString(),
        numeric ? QVariantList{type} : QVariantList{});
}

QString clsMemberList::ShowList(const QString &filter, const QString &typeId, QWidget *parent) const
{
    ComponentPickList list(
        QStringLiteral("frmMemberList"), QStringLiteral("Member List"),
        {QStringLiteral("<Member #|<Name of Member"), 1800, 5200},
        [this, typeId](const QString &typed) { return Members(typed, typeId); }, parent);
    return showPickList(list, filter);
}
