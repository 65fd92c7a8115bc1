#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The daily deductions preparations: each replaces one user's rows of tbMedRepDailyBenevant
// with the claims discharged in the period, in one statement, so that a run that failed or
// was never cleaned up cannot double a later report. Arguments: start and end
// ("mm/dd/yyyy"), the user's employee code.

namespace {

enum class Kind { All, InPatients, OutPatients };

db::ProcResult fillDaily(db::Connection &conn, const db::ProcArgs &args, Kind kind,
                         const QString &source)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString user = args.value(2).toString().trimmed();
    // Out-patient visits carry admission numbers ending in "B".
    QString only;
    if (kind == Kind::InPatients)
        only = QStringLiteral(" AND p.IDNum NOT LIKE '%B'");
    else if (kind == Kind::OutPatients)
        only = QStringLiteral(" AND p.IDNum LIKE '%B'");
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRepDailyBenevant WHERE UserID = ?"),
                 {user}, source);
    const int n = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedRepDailyBenevant (UserID, IDNum, PatientName, PatientKind, "
            "MemberType, "
            "MemberTypeName, DischargeDate, HospitalShare, DoctorsShare, Total) "
            "SELECT ?, p.IDNum, %1, CASE WHEN p.IDNum LIKE '%B' THEN 'O' ELSE 'I' END, "
            "p.MemberType, "
            "COALESCE(t.Name, 'UNCLASSIFIED'), p.DischargeDate, %3, %4, %3 + %4 "
            "FROM Benevant.tbMedPatient p "
            "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?%2")
            .arg(procedures::claimPatientName(QStringLiteral("p")), only,
                 // each claim's shares through its index, not every claim's summed first
                 QStringLiteral("COALESCE((SELECT SUM(COALESCE(s.VLDAAmount, s.BenevantAmount, "
                                "0)) FROM Benevant.tbMedSOA s WHERE s.IDNum = p.IDNum), 0)"),
                 procedures::doctorsFeesSql(QStringLiteral("p.IDNum"))),
        {user, p.from, p.until}, source);
    tx.commit();
    db::ProcResult out;
    out.affected = n;
    return out;
}

} // namespace

// Every claim discharged in the period (the older daily deductions list).
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevant", 3)
{
    return fillDaily(conn, args, Kind::All, source);
}

// Every claim discharged in the period (the newer deductions list, detailed or summary).
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantNew", 3)
{
    return fillDaily(conn, args, Kind::All, source);
}

// The in-patients' claims alone.
BENEVANT_PROCEDURE("Benevant..MedicRep_IPDailyBenevantNew", 3)
{
    return fillDaily(conn, args, Kind::InPatients, source);
}

// The out-patients' claims alone.
BENEVANT_PROCEDURE("Benevant..MedicRep_OPDailyBenevantNew", 3)
{
    return fillDaily(conn, args, Kind::OutPatients, source);
}

// Removes one user's rows of both daily deductions lists (the claims list above and the
// computed list of MedicRep_DailyBenevantActual). Argument: the user's employee code.
BENEVANT_PROCEDURE("Benevant..MedicRep_DeleteDailyBenevant", 1)
{
    const QString user = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
    int n =
        conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRepDailyBenevant WHERE UserID = ?"),
                     {user}, source);
    n += conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRepDailyActual WHERE UserID = ?"),
                      {user}, source);
    tx.commit();
    db::ProcResult out;
    out.affected = n;
    return out;
}
