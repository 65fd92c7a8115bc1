#include "platform/db/Procedures.h"

// The menu items of one group and level of the rights editor, with the employee's right to
// each: a picture column the editor fills itself, MenuID, Description and Status ("1" when
// granted). Where an employee has several rows for an item, the last written decides, as
// it does for the menus. Arguments: employee ID, group, level.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetUserMenu", 3, R"SQL(
SELECT '' AS Picture, M.MenuID, M.Description,
       CASE WHEN COALESCE((SELECT U.Status FROM Benevant.tbMedUserSetting U
                           WHERE U.EmployeeID = ? AND U.MenuID = M.MenuID
                           ORDER BY U.UserSettingID DESC LIMIT 1), 0) = 1
            THEN '1' ELSE '0' END AS Status
FROM Benevant.tbMedMenu M
WHERE COALESCE(M.MenuGroup, '') = ? AND M.MenuLevel = ?
ORDER BY M.MenuRowID
)SQL");
