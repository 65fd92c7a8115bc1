// The payment summaries of a period: the insurer's payments to the hospital by member type,
// its payments of the doctors' fees by doctor, and every fee line of the claims paid in the
// period by doctor. One statement per call; dates are the screens' "mm/dd/yyyy".
#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// Arguments: start, end, kind: HOSPITAL (payments posted in the period; columns MemberType,
// MemberTypeName, IDNum, PatientName, ORNumber, DatePaid, Amount, Tax, Gross), DOCTORS (fee
// lines paid in the period) or ALL (every fee line of the claims paid in the period); the
// doctors' kinds give DoctorID, DoctorName, IDNum, PatientName, DocType, ORNumber,
// DatePaid, BenevantPF, Payment, WTax, Net, Unpaid.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentSummary", 3)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const QString kind = args.value(2).toString().trimmed().toUpper();
    const QString patient = procedures::claimPatientName(QStringLiteral("p"));
    if (kind == QLatin1String("HOSPITAL")) {
        return db::RowQuery::of(
            QStringLiteral(
                "SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, y.IDNum, "
                "%1 AS PatientName, "
                "y.ORNumber, y.DatePaid, COALESCE(y.Amount, 0) AS Amount, COALESCE(y.Tax, 0) AS "
                "Tax, "
                "COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0) AS Gross "
                "FROM Benevant.tbMedPayment y JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
                "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                "WHERE y.DatePaid >= ? AND y.DatePaid < ? "
                "ORDER BY p.MemberType, y.DatePaid, y.IDNum, y.PaymentOrder")
                .arg(patient),
            {period.from, period.until});
    }
    const QString which =
        kind == QLatin1String("ALL")
            ? QStringLiteral("d.IDNum IN (SELECT y.IDNum FROM Benevant.tbMedPayment y WHERE "
                             "y.DatePaid >= ? AND y.DatePaid < ?)")
            : QStringLiteral("d.DatePaid >= ? AND d.DatePaid < ? AND COALESCE(d.Payment, 0) <> 0");
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT COALESCE(d.DocCode, '') AS DoctorID, "
            "COALESCE(NULLIF(TRIM(COALESCE(d.DocName, '')), ''), "
            "NULLIF(TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '')), ','), "
            "d.DocCode, '') AS DoctorName, "
            "d.IDNum, %1 AS PatientName, d.DocType, d.ORNumber, d.DatePaid, COALESCE(d.BenevantPF, "
            "0) AS BenevantPF, "
            "COALESCE(d.Payment, 0) AS Payment, COALESCE(d.WTax, 0) AS WTax, COALESCE(d.Net, 0) AS "
            "Net, "
            "COALESCE(d.BenevantPF, 0) - COALESCE(d.Payment, 0) AS Unpaid "
            "FROM Benevant.tbMedDoctors d JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
            "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
            "WHERE %2 ORDER BY 2, 1, d.IDNum, d.DocType, d.LineNo")
            .arg(patient, which),
        {period.from, period.until});
}

// The reprinted transmittals of a period: each claim of a reprint, of one member type (its
// code as text, empty for all) and one patient kind ("I…" in-patients, "O…" out-patients,
// anything else both). Arguments: start, end, member type, patient kind. Columns: DatePrinted,
// EmployeeCode, TransDate, TransBatch, isRefiled, IDNum, PatientName, MemberTypeName,
// TransmittalNum, AdmissionDate, DischargeDate.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_TransmittalReprint", 4)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    QString sql = QStringLiteral("SELECT r.DatePrinted, r.EmployeeCode, r.TransDate, r.TransBatch, "
                                 "r.isRefiled, r.IDNum, %1 AS PatientName, "
                                 "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                                 "CASE WHEN r.isRefiled = 1 THEN p.RefiledNum ELSE "
                                 "p.TransmittalNum END AS TransmittalNum, "
                                 "p.AdmissionDate, p.DischargeDate "
                                 "FROM Benevant.tbMedTransmittalReprint r JOIN "
                                 "Benevant.tbMedPatient p ON p.IDNum = r.IDNum "
                                 "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                                 "WHERE r.DatePrinted >= ? AND r.DatePrinted < ?")
                      .arg(procedures::claimPatientName(QStringLiteral("p")));
    db::Params params;
    params.add(period.from).add(period.until);
    bool numeric = false;
    const int memberType = args.value(2).toString().trimmed().toInt(&numeric);
    if (numeric) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType);
    }
    const QString kind = args.value(3).toString().trimmed().toUpper();
    if (kind.startsWith(QLatin1Char('I')))
        sql += QStringLiteral(" AND SUBSTR(r.IDNum, LENGTH(r.IDNum), 1) <> 'B'");
    else if (kind.startsWith(QLatin1Char('O')))
        sql += QStringLiteral(" AND SUBSTR(r.IDNum, LENGTH(r.IDNum), 1) = 'B'");
    sql += QStringLiteral(" ORDER BY r.DatePrinted, r.TransBatch, r.IDNum");
    return db::RowQuery::of(sql, params);
}
