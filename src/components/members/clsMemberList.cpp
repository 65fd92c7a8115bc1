#include "components/members/clsMemberList.h"

#include "components/common/ComponentConnection.h"

clsMemberList::clsMemberList() = default;
clsMemberList::~clsMemberList() = default;

bool clsMemberList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(connectionString, {QStringLiteral("Benevant.tbMedMember")},
                                    QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName, MemberType FROM Benevant.tbMedMember LIMIT 1"));
    return m_conn != nullptr;
}
