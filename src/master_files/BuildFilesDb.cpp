/*
 * Reads and writes the build-file lists, not-covered values and change log over a connection that
 * the caller owns and must keep alive. The lists and the log go through stored procedures, while
 * the other-revenue fields are handled directly in Build_File.tbCoOtherRevenue. No method opens a
 * transaction, so a caller that wants an update and its log entry kept together has to open one
 * around both.
 */
#include "master_files/BuildFilesDb.h"

#include "platform/db/Connection.h"

namespace master_files {

db::ResultSet BuildFilesDb::operatingRoomItems(const QString &search)
{
    return m_c.callQuery(QStringLiteral("Benevant..MedicBuild_OR"), {search});
}

db::ResultSet BuildFilesDb::supplies(const QString &search)
{
    return m_c.callQuery(QStringLiteral("Benevant..MedicBuild_Supplies"), {search});
}

void BuildFilesDb::updateNotCovered(const QString &procedure, const QString &code,
                                    const QString &value)
{
    // The database prefix is added here, so `procedure` must be the bare name.
    m_c.call(QStringLiteral("Benevant..") + procedure, {code, value});
}

void BuildFilesDb::insertLog(const QString &code, const QString &section,
                             const QString &employeeCode, const QString &remarks)
{
    m_c.call(QStringLiteral("Benevant..Medic_InsertBuildFileLog"),
             {code, section, employeeCode, remarks});
}

QString BuildFilesDb::otherRevenueSection(const QString &code)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral(
                      "SELECT SectionID FROM Build_File.tbCoOtherRevenue WHERE OtherRevenueID = ?"),
                  {code});
    // A row whose SectionID is null or blank also gives the empty string, so empty alone does not
    // prove the item missing.
    return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
}

QString BuildFilesDb::otherRevenueKind(const QString &code)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT OtherSectionID FROM Build_File.tbCoOtherRevenue WHERE OtherRevenueID = ?"),
        {code});
    return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
}

void BuildFilesDb::setCompensable(const QString &code, bool compensable)
{
    m_c.execute(
        QStringLiteral(
            "UPDATE Build_File.tbCoOtherRevenue SET NM_Compensable = ? WHERE OtherRevenueID = ?"),
        {compensable ? QStringLiteral("Y") : QStringLiteral("N"), code});
}

db::ResultSet BuildFilesDb::buildFileLog(const QString &key, const QString &section,
                                         const QString &mode)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetBuildFileLog"), {key, section, mode});
}

} // namespace master_files
