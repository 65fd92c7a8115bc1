#include "components/claims/clsBenevant.h"

#include "components/common/ComponentConnection.h"

clsBenevant::clsBenevant() = default;
clsBenevant::~clsBenevant() = default;

bool clsBenevant::InitConnection(QString &connectionString)
{
    m_conn = components::connectOwn(
        connectionString,
        {QStringLiteral("Benevant.tbMedPatient"), QStringLiteral("Benevant.tbMedHospital")},
        QStringLiteral("SELECT IDNum, HospNum, MemberType, AdmissionDate, DischargeDate "
                       "FROM Benevant.tbMedPatient LIMIT 1"));
    return m_conn != nullptr;
}

db::Connection &clsBenevant::conn() const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("ClassBenevant"), QStringLiteral("not connected"));
    return *m_conn;
}
