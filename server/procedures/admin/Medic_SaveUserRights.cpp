#include "platform/db/Procedures.h"

// Stores one employee's right to one menu item: arguments employee ID, menu ID and status
// (1 granted, anything else withdrawn). Leaves exactly one row for the pair.
BENEVANT_PROCEDURE("Benevant..Medic_SaveUserRights", 3)
{
    const QString employeeId = args[0].toString().trimmed();
    const QString menuId = args[1].toString();
    if (employeeId.isEmpty() || menuId.isEmpty())
        throw db::DbError(source, QStringLiteral("an employee ID and a menu ID are needed"));
    const int status = args[2].toInt() == 1 ? 1 : 0;
    db::Transaction tx(conn);
    conn.execute(
        QStringLiteral("DELETE FROM Benevant.tbMedUserSetting WHERE EmployeeID = ? AND MenuID = ?"),
        {employeeId, menuId}, source);
    db::ProcResult result;
    result.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, ?)"),
        {employeeId, menuId, status}, source);
    tx.commit();
    return result;
}
