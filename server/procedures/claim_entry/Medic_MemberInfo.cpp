#include "platform/db/Procedures.h"

// A member of the member file by number.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_MemberInfo", 1, R"SQL(
SELECT MemberNumber, LastName, FirstName, MiddleName, MemberType, EmployerNum, Street, Barangay, ZipCode,
       TownProvince, BirthDate
FROM Benevant.tbMedMember WHERE MemberNumber = ?
)SQL");
