#include "components/zipcodes/clsZipCodeList.h"

#include "components/common/ComponentConnection.h"

clsZipCodeList::clsZipCodeList() = default;
clsZipCodeList::~clsZipCodeList() = default;

bool clsZipCodeList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(connectionString, {QStringLiteral("Patient_Data.tbZipCode")},
                                    QStringLiteral("SELECT ZipCode, Town, Province FROM Patient_Data.tbZipCode LIMIT 1"));
    return m_conn != nullptr;
}
