#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// Adds one month to the transmittal quality objective: (the month's first day, "MM/01/yyyy").
// Every claim whose first transmittal step falls in that month, with its discharge, the day
// the hospital received it and who transmitted it. The month's earlier rows go first, so a
// month generated again is not counted twice. One statement for the month's claims, which
// reads only that month's steps and their claims' own rows.
BENEVANT_PROCEDURE("Benevant..MedicRep_GenerateQualityObjective", 1)
{
    const QDate first = db::date::requireDate(args.value(0), source, QStringLiteral("the month"));
    const QDate month(first.year(), first.month(), 1);
    const QDateTime from(month, QTime(0, 0)), to(month.addMonths(1), QTime(0, 0));
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbmedQO WHERE QOMonth = ?"), {from}, source);
    db::ProcResult r;
    // The month's transmittal steps first (ix_tbMedQualityObjective_StepDate), then for each
    // of their claims whether an earlier step makes it another month's: the work follows the
    // month, not the table's history.
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbmedQO (QOMonth, IDNum, PatientName, MemberTypeName, "
            "DischargeDate, ReceivedDate, "
            "TransmittalDate, UserName) "
            "SELECT ?, q.IDNum, "
            "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' || "
            "COALESCE(p.MiddleName, '')), "
            "COALESCE(t.Name, 'UNCLASSIFIED'), p.DischargeDate, "
            "(SELECT MAX(r.StepDate) FROM Benevant.tbMedQualityObjective r WHERE r.IDNum = q.IDNum "
            "AND r.Step = 'RECEIVED'), "
            "q.Sent, "
            "(SELECT MAX(u.UserName) FROM Benevant.tbMedQualityObjective u WHERE u.IDNum = q.IDNum "
            " AND u.Step IN ('TRANSMITTAL', 'TRANSMITTED')) "
            "FROM (SELECT IDNum, MIN(StepDate) AS Sent FROM Benevant.tbMedQualityObjective "
            "      WHERE Step IN ('TRANSMITTAL', 'TRANSMITTED') AND StepDate >= ? AND StepDate < ? "
            "GROUP BY IDNum) q "
            "JOIN Benevant.tbMedPatient p ON p.IDNum = q.IDNum "
            "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
            "WHERE NOT EXISTS (SELECT 1 FROM Benevant.tbMedQualityObjective e WHERE e.IDNum = "
            "q.IDNum "
            " AND e.Step IN ('TRANSMITTAL', 'TRANSMITTED') AND e.StepDate < ?)"),
        {from, from, to, from}, source);
    tx.commit();
    return r;
}

// Empties the quality-objective table (every month, for every workstation).
BENEVANT_SQL_PROCEDURE("Benevant..MedicRep_ClearQualityObjective", 0,
                       "DELETE FROM Benevant.tbmedQO");
