#include "components/buildfiles/clsBuildFiles.h"

#include "components/common/ComponentConnection.h"

clsBuildFiles::clsBuildFiles() = default;
clsBuildFiles::~clsBuildFiles() = default;

bool clsBuildFiles::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(connectionString, {QStringLiteral("Build_File.tbcoRevenueCode"), QStringLiteral("Build_File.tbcoBuildFileSetting")},
                                    QStringLiteral("SELECT RevenueID, ItemName, LGRP, LocationID FROM Build_File.tbcoRevenueCode LIMIT 1"));
    return m_conn != nullptr;
}
