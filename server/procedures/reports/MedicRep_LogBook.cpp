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
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT IDNum, HospNum, TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') "
            "|| ' ' || "
            "COALESCE(MiddleName, '')) AS PatientName, MemberType, AdmissionDate, DischargeDate "
            "FROM Benevant.tbMedPatient WHERE DischargeDate >= ? AND DischargeDate < ? "
            "ORDER BY DischargeDate, IDNum"),
        {QDateTime(*from, QTime(0, 0)), QDateTime(to->addDays(1), QTime(0, 0))},
        QStringLiteral("MedicRep_LogBook read"));
    auto insert = conn.prepare(
        QStringLiteral("INSERT INTO Benevant.tbMedRepLogBook (UserID, SeqNo, IDNum, HospNum, "
                       "PatientName, MemberType, AdmissionDate, DischargeDate) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("MedicRep_LogBook write"));
    int seq = 0;
    for (const auto &row : rs.rows())
        insert->execute(db::Params({user, ++seq, row[0], row[1], row[2], row[3], row[4], row[5]}));
    return db::ProcResult();
}
