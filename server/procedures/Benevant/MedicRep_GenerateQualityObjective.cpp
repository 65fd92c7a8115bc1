#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// Adds one month to the transmittal quality objective: (the month's first day, "MM/01/yyyy").
// Every claim whose first transmittal step falls in that month, with its discharge, the day
// the hospital received it and who transmitted it. The month's earlier rows go first, so a
// month generated again is not counted twice. One statement for the month's claims.
BENEVANT_PROCEDURE("Benevant..MedicRep_GenerateQualityObjective", 1)
{
    const QString source = QStringLiteral("MedicRep_GenerateQualityObjective");
    const QDate first = db::date::requireDate(args.value(0), source, QStringLiteral("the month"));
    const QDate month(first.year(), first.month(), 1);
    const QDateTime from(month, QTime(0, 0)), to(month.addMonths(1), QTime(0, 0));
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbmedQO WHERE QOMonth = ?"), {from}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbmedQO (QOMonth, IDNum, PatientName, MemberTypeName, DischargeDate, ReceivedDate, "
            "TransmittalDate, UserName) "
            "SELECT ?, q.IDNum, "
            "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' || COALESCE(p.MiddleName, '')), "
            "COALESCE(t.Name, 'UNCLASSIFIED'), p.DischargeDate, "
            "(SELECT MAX(r.StepDate) FROM Benevant.tbMedQualityObjective r WHERE r.IDNum = q.IDNum AND r.Step = 'RECEIVED'), "
            "q.Sent, q.UserName "
            "FROM (SELECT IDNum, MIN(StepDate) AS Sent, MAX(UserName) AS UserName FROM Benevant.tbMedQualityObjective "
            "      WHERE Step IN ('TRANSMITTAL', 'TRANSMITTED') GROUP BY IDNum) q "
            "JOIN Benevant.tbMedPatient p ON p.IDNum = q.IDNum "
            "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
            "WHERE q.Sent >= ? AND q.Sent < ?"),
        {from, from, to}, source);
    tx.commit();
    return r;
}

// Empties the quality-objective table (every month, for every workstation).
BENEVANT_SQL_PROCEDURE("Benevant..MedicRep_ClearQualityObjective", 0, "DELETE FROM Benevant.tbmedQO");
