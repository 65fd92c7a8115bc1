#include "procedures/common/TransmittalSql.h"

// The lines of the transmittal letter a clerk is printing (EmployeeCode), in letter order:
// LineNo, IDNum, PatientName, MemberName, MemberNumber, AdmissionDate, DischargeDate,
// ClaimAmount, TransmittalNum and TransmittalNumbers.
// - ClaimAmount is the insurer's share of the hospital charges the claim entry stored
//   (tbMedClaimCharges); a claim the entry never stored shows its computed share.
// - TransmittalNum is the claim's number of the filing the letter records (the refiled
//   number on a refiled letter); TransmittalNumbers, on every line, names each number of
//   the letter once, in letter order, joined by ", ".
BENEVANT_PROCEDURE("Benevant..MedicRep_TransmittalLetter", 1)
{
    const db::ResultSet lines =
        conn.query(QStringLiteral("SELECT l.LineNo, l.IDNum, %1 AS PatientName, %2 AS MemberName, "
                                  "COALESCE(p.MemberNumber, r.MemberNumber, '') AS MemberNumber, "
                                  "p.AdmissionDate, p.DischargeDate, "
                                  "CASE WHEN c.IDNum IS NOT NULL THEN COALESCE(c.ClaimRoomBoard, "
                                  "0) + COALESCE(c.ClaimDrugs, 0) + "
                                  "COALESCE(c.ClaimXrayLabOthers, 0) + COALESCE(c.ClaimOR, 0) + "
                                  "COALESCE(c.ClaimOutside, 0) "
                                  "ELSE COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
                                  "COALESCE(a.MedOthers, 0) + "
                                  "COALESCE(a.MedOR, 0) END AS ClaimAmount, "
                                  "TRIM(COALESCE(CASE WHEN l.isRefiled = 1 THEN p.RefiledNum ELSE "
                                  "p.TransmittalNum END, '')) "
                                  "AS TransmittalNum "
                                  "FROM Benevant.tbMedTransmittalLetter l "
                                  "JOIN Benevant.tbMedPatient p ON p.IDNum = l.IDNum "
                                  "LEFT JOIN Benevant.tbMedClaimCharges c ON c.IDNum = l.IDNum "
                                  "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = l.IDNum "
                                  "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = l.IDNum "
                                  "WHERE l.EmployeeCode = ? ORDER BY l.LineNo")
                       .arg(transmittalsql::patientName(QStringLiteral("p")),
                            transmittalsql::memberName(QStringLiteral("p"))),
                   {transmittalsql::text(args.value(0))}, source);
    const int number = lines.columnIndex(QStringLiteral("TransmittalNum"));
    QStringList numbers;
    for (const auto &row : lines.rows()) {
        const QString n = row[number].toString();
        if (!n.isEmpty() && !numbers.contains(n))
            numbers << n;
    }
    QStringList columns = lines.columns();
    columns << QStringLiteral("TransmittalNumbers");
    QVector<QVector<QVariant>> rows = lines.rows();
    for (auto &row : rows)
        row << numbers.join(QStringLiteral(", "));
    db::ProcResult r;
    r.rows = db::ResultSet(columns, rows);
    return r;
}
