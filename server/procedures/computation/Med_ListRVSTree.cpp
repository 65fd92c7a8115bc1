#include "platform/db/Procedures.h"

// The relative value scale tree for the RVS picker: 1 the classifications, 2 the procedures
// filed under them, each kind in its order (a parent always before its children). Columns
// Parent_Key, Node_Key, Description.
BENEVANT_SQL_PROCEDURE("Benevant..Med_ListRVSTree", 1, R"SQL(
SELECT Parent_Key, Node_Key, Description
FROM Benevant.tbMedRVSTree
WHERE Kind = CASE WHEN CAST(? AS INTEGER) = 1 THEN 'C' ELSE 'P' END
ORDER BY SortOrder, Node_Key
)SQL");
