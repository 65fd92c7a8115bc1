#pragma once

#include "platform/db/ResultSet.h"

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace admin {

// The employees of the departments "00" and "8" who have a last name, by last name:
// columns No (empty, for the row number), EmployeeID, "Employee Name" (upper case),
// DepartmentID.
db::ResultSet loadRightsEmployees(db::Connection &conn, const QString &lastNamePrefix = QString());

// One tab of the rights editor: its grid's name, caption and the group and level that
// Medic_GetUserMenu takes.
struct RightsGroup
{
    const char *grid;
    const char *caption;
    const char *group;
    const char *level;
    int descriptionWidth; // twips
};
const QList<RightsGroup> &rightsGroups();

struct RightChoice
{
    QString menuId;
    bool granted;
};

// Stores every right of one employee in one transaction: either all are written or none,
// and a db::DbError says why.
void saveUserRights(db::Connection &conn, const QString &employeeId,
                    const QList<RightChoice> &rights);

} // namespace admin
