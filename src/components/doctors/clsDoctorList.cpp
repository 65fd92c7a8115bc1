#include "components/doctors/clsDoctorList.h"

#include "components/common/ComponentConnection.h"

clsDoctorList::clsDoctorList() = default;
clsDoctorList::~clsDoctorList() = default;

bool clsDoctorList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(connectionString, {QStringLiteral("Build_File.tbcoDoctor")},
                                    QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialization FROM Build_File.tbcoDoctor LIMIT 1"));
    return m_conn != nullptr;
}
