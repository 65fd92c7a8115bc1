#include "components/rvs/clsRVS.h"

#include "components/common/ComponentConnection.h"

clsRVS::clsRVS() = default;
clsRVS::~clsRVS() = default;

bool clsRVS::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Benevant.tbMedRVS")},
        QStringLiteral(
            "SELECT Node_Key, Description, Unit, NewUnit FROM Benevant.tbMedRVS LIMIT 1"));
    return m_conn != nullptr;
}
