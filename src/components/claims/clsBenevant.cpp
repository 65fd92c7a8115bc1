/*
 * Connects the claims object through the shared-connection registry and stands between its members
 * and a missing connection: InitConnection fills m_conn, and conn() turns a null m_conn into a
 * db::DbError.
 */
#include "components/claims/clsBenevant.h"

#include "components/common/ComponentConnection.h"

clsBenevant::clsBenevant() = default;
clsBenevant::~clsBenevant() = default;

bool clsBenevant::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString,
        {QStringLiteral("Benevant.tbMedPatient"), QStringLiteral("Benevant.tbMedHospital")},
        QStringLiteral("SELECT IDNum, HospNum, MemberType, AdmissionDate, DischargeDate "
                       "FROM Benevant.tbMedPatient LIMIT 1"));
    // On refusal m_conn stays null, so a later call through conn() throws.
    if (!m_conn)
        return false;
    // The hospital's header and signatory serve every window, with or without a claim.
    HospitalInfo.Load(*m_conn);
    Signatory.Load(*m_conn);
    return true;
}

db::Connection &clsBenevant::conn() const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("ClassBenevant"), QStringLiteral("not connected"));
    return *m_conn;
}
