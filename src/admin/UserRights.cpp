/*
 * Reads the employee list for the rights editor, describes the editor's tabs and writes back one
 * employee's choices. The list is built in two steps, a query for the IDs and then a name lookup
 * for each; the choices go through a stored procedure within one transaction.
 */
#include "admin/UserRights.h"

#include "platform/db/Connection.h"

namespace admin {

db::ResultSet loadRightsEmployees(db::Connection &conn, const QString &lastNamePrefix)
{
    const QString prefix = lastNamePrefix.trimmed().toUpper();
    // The WHERE conditions on M also drop employees without a tbPasswordMain row, whom the LEFT
    // JOIN alone would keep. The bound length has to match the prefix: " de" becomes "DE" with
    // length 2, and the first two letters of each last name are compared.
    const db::ResultSet found = conn.query(
        QStringLiteral(
            "SELECT P.EmployeeID, M.DepartmentID FROM Password.tbpasswordmaster P "
            "LEFT JOIN Password.tbPasswordMain M ON M.EmployeeID = P.EmployeeID "
            "WHERE SUBSTR(UPPER(M.LastName), 1, ?) = ? AND M.DepartmentID IN ('00', '8') "
            "ORDER BY UPPER(M.LastName), P.EmployeeID"),
        {int(prefix.size()), prefix}, QStringLiteral("rights editor employees"));
    QVector<QVector<QVariant>> rows;
    rows.reserve(found.rowCount());
    for (int r = 0; r < found.rowCount(); ++r) {
        const QString id = found.at(r, 0).toString();
        const db::ResultSet name =
            conn.callQuery(QStringLiteral("Patient_Data..fn_GetEmployeeName"), {id});
        rows.push_back({QString(), id,
                        name.isEmpty() ? QString() : name.at(0, 0).toString().toUpper(),
                        found.at(r, 1)});
    }
    return db::ResultSet({QStringLiteral("No"), QStringLiteral("EmployeeID"),
                          QStringLiteral("Employee Name"), QStringLiteral("DepartmentID")},
                         std::move(rows));
}

// The list is a local static, so the returned reference stays valid while the program runs.
const QList<RightsGroup> &rightsGroups()
{
    // clang-format off
    static const QList<RightsGroup> groups = {
        {"grdMenu", "Menu", "", "1", 4000},
        {"gridFile", "File", "A", "2", 5000},
        {"grdReports", "Reports", "B", "2", 5000},
        {"grdOptions", "Options", "C", "2", 5000},
        {"grdLogbooks", "Logbooks", "D", "2", 5000},
        {"grdSpecialButtons", "Special Buttons", "E", "2", 5000},
    };
    // clang-format on
    return groups;
}

void saveUserRights(db::Connection &conn, const QString &employeeId,
                    const QList<RightChoice> &rights)
{
    db::Transaction tx(conn);
    // The stored procedure takes one right per call, hence the surrounding transaction; the right
    // is passed as 1 or 0.
    for (const RightChoice &r : rights)
        conn.call(QStringLiteral("Medic_SaveUserRights"),
                  {employeeId.trimmed(), r.menuId, r.granted ? 1 : 0});
    tx.commit();
}

} // namespace admin
