#include "components/zipcodes/clsZipCodeList.h"

#include "components/common/ComponentConnection.h"
#include "components/common/ComponentPickList.h"

#include "platform/db/DbError.h"
#include "platform/db/SearchText.h"

clsZipCodeList::clsZipCodeList() = default;
clsZipCodeList::~clsZipCodeList() = default;

bool clsZipCodeList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Patient_Data.tbZipCode")},
        QStringLiteral("SELECT ZipCode, Town, Province FROM Patient_Data.tbZipCode LIMIT 1"));
    return m_conn != nullptr;
}

db::ResultSet clsZipCodeList::ZipCodes(const QString &typed) const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsZipCodeList"),
                          QStringLiteral("The zip-code list is not connected."));
    return db::search::prefixRows(
        *m_conn,
        QStringLiteral("SELECT ZipCode AS \"Zip Code\", TRIM(COALESCE(Town, '') || ', ' || "
                       "COALESCE(Province, '')) AS Place FROM Patient_Data.tbZipCode"),
        {QStringLiteral("ZipCode"), QStringLiteral("Town")}, QStringLiteral("2, 1"), typed,
        QStringLiteral("zip-code list"));
}

QString clsZipCodeList::ShowList(const QString &filter, QWidget *parent) const
{
    ComponentPickList list(
        QStringLiteral("frmZipCodeList"), QStringLiteral("Zip Code List"),
        {QStringLiteral("<Zip Code|<Place"), 1200, 5800},
        [this](const QString &typed) { return ZipCodes(typed); }, parent);
    return showPickList(list, filter);
}
