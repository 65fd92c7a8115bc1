/*
 * Looks up one zip code over the shared connection and builds a single line of text from its town
 * and province. Nothing is cached, so each non-blank lookup runs a query.
 */
#include "components/zipcodes/clsZipCodes.h"

#include "components/common/ComponentConnection.h"

#include <QStringList>

clsZipCodes::clsZipCodes() = default;
clsZipCodes::~clsZipCodes() = default;

bool clsZipCodes::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Patient_Data.tbZipCode")},
        QStringLiteral("SELECT ZipCode, Town, Province FROM Patient_Data.tbZipCode LIMIT 1"));
    return m_conn != nullptr;
}

QString clsZipCodes::Location(const QString &zipCode)
{
    // Tested before the connection, so a blank code gives an empty text even when not connected,
    // while any other code then throws.
    if (zipCode.trimmed().isEmpty())
        return QString();
    if (!m_conn)
        throw db::DbError(QStringLiteral("ZipCodes"), QStringLiteral("not connected"));
    const db::ResultSet rs = m_conn->query(
        QStringLiteral("SELECT Town, Province FROM Patient_Data.tbZipCode WHERE ZipCode = ?"),
        {zipCode.trimmed()}, QStringLiteral("zip code"));
    if (rs.rowCount() == 0)
        return QString();
    // Blank parts are skipped, so a row with only a province gives just that, without a leading
    // comma.
    QStringList parts;
    for (const QString &p :
         {rs.text(QStringLiteral("Town")).trimmed(), rs.text(QStringLiteral("Province")).trimmed()})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}
