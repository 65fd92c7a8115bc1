#include "components/doctors/clsDoctorMaster.h"

#include "components/common/ComponentConnection.h"
#include "platform/db/SearchText.h"

clsDoctorMaster::clsDoctorMaster() = default;
clsDoctorMaster::~clsDoctorMaster() = default;

bool clsDoctorMaster::InitConnection(QString &connectionString)
{
    m_conn = components::connectOwn(
        connectionString, {QStringLiteral("Build_File.tbcoDoctor")},
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, TIN, VLDAAccreditationNo "
                       "FROM Build_File.tbcoDoctor LIMIT 1"));
    return m_conn != nullptr;
}

bool clsDoctorMaster::Load(QString &docCode)
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("PRJDOCTORDLL"), QStringLiteral("not connected"));
    const db::ResultSet rs = m_conn->query(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, TIN, VLDAAccreditationNo "
                       "FROM Build_File.tbcoDoctor WHERE UPPER(DoctorID) = UPPER(?)"),
        {docCode.trimmed()}, QStringLiteral("doctor master"));
    if (rs.rowCount() == 0)
        return false;
    DocCode = rs.text(QStringLiteral("DoctorID"));
    DocName = db::search::fullName(rs);
    TinNumber = rs.text(QStringLiteral("TIN"));
    VLDANumber = rs.text(QStringLiteral("VLDAAccreditationNo"));
    return true;
}
