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

db::ResultSet clsMemberList::Members(const QString &typed, const QString &typeId, qint64 offset,
                                     qint64 count) const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsMemberList"),
                          QStringLiteral("The member list is not connected."));
    bool numeric = false;
    const int type = typeId.trimmed().toInt(&numeric);
    db::search::PrefixList list;
    list.columns = QStringLiteral(
        "MemberNumber AS \"Member #\", TRIM(COALESCE(LastName, '') || ', ' || "
        "COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, '')) AS \"Name of Member\"");
    list.table = QStringLiteral("Benevant.tbMedMember");
    list.matches = {
        {QStringLiteral("MemberNumber"), QStringLiteral("MemberNumber")},
        {QStringLiteral("LastName"), QStringLiteral("LastName, FirstName, MemberNumber")},
        {QStringLiteral("FirstName"), QStringLiteral("FirstName, MemberNumber")},
    };
    if (numeric) {
        list.where = QStringLiteral("MemberType = ?");
        list.whereParams = {type};
    }
    return db::search::prefixPage(*m_conn, list, typed, offset, count,
                                  QStringLiteral("member list"));
}

QString clsMemberList::ShowList(const QString &filter, const QString &typeId, QWidget *parent) const
{
    ComponentPickList list(
        QStringLiteral("frmMemberList"), QStringLiteral("Member List"),
        {QStringLiteral("<Member #|<Name of Member"), 1800, 5200},
        [this, typeId](const QString &typed, qint64 offset, qint64 count) {
            return Members(typed, typeId, offset, count);
        },
        parent);
    return showPickList(list, filter);
}
