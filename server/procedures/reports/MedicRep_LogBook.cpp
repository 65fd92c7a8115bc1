#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// Prepares one user's insurer logbook of a period: replaces that user's rows of
// tbMedRepLogBook with the claims discharged in the period, numbered from 1 in discharge
// order. Arguments: start and end dates ("mm/dd/yyyy"), the user's employee code.
BENEVANT_PROCEDURE("Benevant..MedicRep_LogBook", 3)
{
    const auto from = db::date::fromMdy(args.value(0).toString().trimmed());
    const auto to = db::date::fromMdy(args.value(1).toString().trimmed());
    if (!from || !to)
        throw db::DbError(source, QStringLiteral("The period's dates are not dates."));
    const QString user = args.value(2).toString().trimmed();
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRepLogBook WHERE UserID = ?"), {user},
                 QStringLiteral("MedicRep_LogBook clear"));
    // One statement whatever the number of claims: numbered by the statement.
    conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedRepLogBook (UserID, SeqNo, IDNum, HospNum, PatientName, "
            "MemberType, AdmissionDate, DischargeDate) "
            "SELECT CAST(? AS VARCHAR(100)), ROW_NUMBER() OVER (ORDER BY DischargeDate, IDNum), "
            "IDNum, HospNum, "
            "TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
            "COALESCE(MiddleName, '')), MemberType, AdmissionDate, DischargeDate "
            "FROM Benevant.tbMedPatient WHERE DischargeDate >= ? AND DischargeDate < ?"),
        {user, QDateTime(*from, QTime(0, 0)), QDateTime(to->addDays(1), QTime(0, 0))},
        QStringLiteral("MedicRep_LogBook write"));
    return db::ProcResult();
}
