/*
 * Connects the build-file component and runs the departments' item listing and classification
 * through database procedures. A department holds its code and a reference to its owner, so its
 * calls use the owner's current connection and need a successful InitConnection first.
 */
#include "components/buildfiles/clsBuildFiles.h"

#include "components/common/ComponentConnection.h"

clsBuildFiles::clsBuildFiles() = default;
clsBuildFiles::~clsBuildFiles() = default;

bool clsBuildFiles::InitConnection(QString &connectionString)
{
    // The result replaces the held connection even when it is null, so a later call that returns
    // false leaves the component disconnected.
    m_conn =
        components::connectShared(connectionString,
                                  {QStringLiteral("Build_File.tbcoRevenueCode"),
                                   QStringLiteral("Build_File.tbcoBuildFileSetting")},
                                  QStringLiteral("SELECT RevenueID, ItemName, LGRP, LocationID "
                                                 "FROM Build_File.tbcoRevenueCode LIMIT 1"));
    return m_conn != nullptr;
}

namespace {

db::Connection &connectionOf(const clsBuildFiles &files)
{
    // Looked up on each call, because the departments are built before there is a connection.
    db::Connection *c = files.Connection();
    if (!c)
        throw db::DbError(QStringLiteral("clsBuildFiles"),
                          QStringLiteral("The build-file component is not connected."));
    return *c;
}

} // namespace

db::ResultSet clsBuildDepartment::ListItems(const QString &search, bool compensableFlag) const
{
    return connectionOf(m_owner).callQuery(
        QStringLiteral("Build_File..BuildItem_List"),
        {m_code, search, compensableFlag ? QStringLiteral("NC") : QStringLiteral("D")});
}

void clsBuildDepartment::UpdateClassification(const QString &code, const QString &value) const
{
    connectionOf(m_owner).call(QStringLiteral("Build_File..BuildItem_Store"),
                               {m_code, code, value, QStringLiteral("M")});
}
