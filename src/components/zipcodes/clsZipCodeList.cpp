/*
 * Pages through the zip-code table by typed prefix and offers the result in a modal pick list.
 * InitConnection must succeed first, because the list window gets its rows by calling back into
 * ZipCodes, which throws without a connection. The query keeps no state between calls, so each
 * page depends only on the typed text, offset and count.
 */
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

db::ResultSet clsZipCodeList::ZipCodes(const QString &typed, qint64 offset, qint64 count) const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsZipCodeList"),
                          QStringLiteral("The zip-code list is not connected."));
    db::search::PrefixList list;
    // Joining with a null makes the whole text null, so COALESCE keeps the place readable when
    // only the town or only the province is stored.
    list.columns = QStringLiteral("ZipCode AS \"Zip Code\", TRIM(COALESCE(Town, '') || ', ' || "
                                  "COALESCE(Province, '')) AS Place");
    list.table = QStringLiteral("Patient_Data.tbZipCode");
    list.matches = {
        {QStringLiteral("ZipCode"), QStringLiteral("ZipCode")},
        {QStringLiteral("Town"), QStringLiteral("Town, ZipCode")},
    };
    return db::search::prefixPage(*m_conn, list, typed, offset, count,
                                  QStringLiteral("zip-code list"));
}

QString clsZipCodeList::ShowList(const QString &filter, QWidget *parent) const
{
    ComponentPickList list(
        QStringLiteral("frmZipCodeList"), QStringLiteral("Zip Code List"),
        {QStringLiteral("<Zip Code|<Place"), 1200, 5800},
        [this](const QString &typed, qint64 offset, qint64 count) {
            // The callback uses this object, which therefore has to outlive the window.
            return ZipCodes(typed, offset, count);
        },
        parent);
    return showPickList(list, filter);
}
