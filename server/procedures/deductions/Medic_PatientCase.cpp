#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

using namespace procedures::deductions;

// The case type letter the admission's slashing confirmed: column CaseType; no row when none.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetPatientCaseType", 1, R"SQL(
SELECT CaseType FROM Benevant.tbMedPatientCase WHERE IDNum = TRIM(?)
)SQL");

// Stores (inserts or replaces) the admission's case type letter (admission number, letter).
BENEVANT_PROCEDURE("Benevant..Medic_InsertUpdatePatientCase", 2)
{
    const QString id = arg(args, 0);
    const QString letter = args.value(1).toString();
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatientCase SET CaseType = ? WHERE IDNum = ?"),
        {letter, id}, source);
    if (r.affected == 0)
        r.affected = conn.execute(
            QStringLiteral("INSERT INTO Benevant.tbMedPatientCase (IDNum, CaseType) VALUES (?, ?)"),
            {id, letter}, source);
    tx.commit();
    return r;
}
