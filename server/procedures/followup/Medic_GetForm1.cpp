#include "platform/db/Procedures.h"

// The claim form 1 of an admission (admission number, hospital number): the member, the
// employer and who recorded the form when. The hospital number, when given, must be the
// claim's patient. No row while the admission has no claim form 1.
namespace {
const char *const kSql = R"SQL(
SELECT f.MemberNumber, m.BirthDate, m.MemberType, m.LastName, m.FirstName, m.MiddleName, m.Street, m.Barangay,
       m.ZipCode, m.EmployerNum, e.EmployerName AS "Employer Name", e.Address AS "Employer Address",
       NULLIF(TRIM(COALESCE(u.FirstName, '') ||
                   CASE WHEN COALESCE(u.MiddleName, '') = '' THEN '' ELSE ' ' || SUBSTR(u.MiddleName, 1, 1) || '.' END ||
                   ' ' || COALESCE(u.LastName, '')), '') AS Form1User,
       f.DateEntered AS Form1date
FROM Benevant.tbMedForm1 f
LEFT JOIN Benevant.tbMedMember m ON m.MemberNumber = f.MemberNumber
LEFT JOIN Benevant.tbMedEmployer e ON e.EmployerNum = m.EmployerNum
LEFT JOIN Password.tbpasswordmaster u ON u.EmployeeID = f.UserID
LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = f.IDNum
WHERE f.IDNum = ? AND (COALESCE(p.HospNum, '') = '' OR COALESCE(?, '') = '' OR p.HospNum = ?)
)SQL";
} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_GetForm1", 2)
{
    const QString hospNum = args.value(1).toString().trimmed();
    db::ProcResult out;
    out.rows = conn.query(QString::fromLatin1(kSql),
                          {args.value(0).toString().trimmed(), hospNum, hospNum}, source);
    return out;
}
