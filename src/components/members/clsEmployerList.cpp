#include "components/members/clsEmployerList.h"

#include "components/common/ComponentConnection.h"

clsEmployerList::clsEmployerList() = default;
clsEmployerList::~clsEmployerList() = default;

bool clsEmployerList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(connectionString, {QStringLiteral("Benevant.tbMedEmployer")},
                                    QStringLiteral("SELECT EmployerNum, EmployerName, Address FROM Benevant.tbMedEmployer LIMIT 1"));
    return m_conn != nullptr;
}
