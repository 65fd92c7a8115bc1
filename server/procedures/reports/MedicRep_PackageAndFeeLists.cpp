#include "procedures/reports/ReceivableSql.h"
#include "procedures/reports/ReportPeriod.h"

#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

// The package breakdowns, the doctors' fee payments, the over-payment refunds, and the two
// lists that take their period under either of two names (the aging by transmittal year and
// the daily deductions, which two viewers fill under different names).

namespace {

bool isSet(const QVariant &v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }

} // namespace

// The aging by the transmittal's year: a year when one is given, otherwise the period.
// Arguments: year, start, end, member type. Columns as MedicRep_ClaimReceivablesByYear.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_AgingByTransYear", 4)
{
    using namespace procedures::receivables;
    const QString kind = QStringLiteral("TRANSYEAR");
    if (isSet(args.value(0))) {
        const int year = yearOf(args.value(0), source);
        return query(source, QDate(year, 1, 1), QDate(year, 12, 31), args.value(3).toString(),
                     kind);
    }
    return query(source, requireMdy(args.value(1), source, QStringLiteral("start date")),
                 requireMdy(args.value(2), source, QStringLiteral("end date")),
                 args.value(3).toString(), kind);
}

// The package claims whose last payment fell in a period, with the package's amount and what
// the insurer paid on the claim (tax withheld included). Arguments: start, end, member-type
// code, agency ("ALL": every member type, whatever the code), kind: PACKAGE (every such
// claim), OVERPAID (paid beyond the package), DIFFERENCE (paid short of it), WTAX (tax was
// withheld). Columns: IDNum, PatientName, MemberTypeName, DischargeDate, Package,
// PackageAmount, Paid, Tax, Net, Difference, LastPaid.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PackageBreakdown", 5)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString kind = args.value(4).toString().trimmed().toUpper();
    QString condition;
    if (kind == QLatin1String("OVERPAID"))
        condition = QStringLiteral(" AND y.Paid > y.PackageAmount");
    else if (kind == QLatin1String("DIFFERENCE"))
        condition = QStringLiteral(" AND y.Paid < y.PackageAmount");
    else if (kind == QLatin1String("WTAX"))
        condition = QStringLiteral(" AND y.Tax > 0");
    else if (kind != QLatin1String("PACKAGE"))
        throw db::DbError(source, QStringLiteral("Unknown kind of breakdown: %1").arg(kind));
    // Only a claim paid in the period can have its last payment there: those claims are found
    // through the payments' dates and each one's payments summed through its index, not every
    // payment of the hospital summed first.
    db::Params params{p.from, p.until};
    QString typeCondition;
    const QString type = args.value(2).toString().trimmed();
    if (!type.isEmpty() && args.value(3).toString().trimmed().toUpper() != QLatin1String("ALL")) {
        typeCondition = QStringLiteral(" AND c.MemberType = ?");
        params.add(type.toInt());
    }
    params.add(p.from).add(p.until);
    const auto payments = [](const char *what) {
        return QStringLiteral("(SELECT %1 FROM Benevant.tbMedPayment yp WHERE yp.IDNum = c.IDNum)")
            .arg(QLatin1String(what));
    };
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT y.IDNum, y.PatientName, y.MemberTypeName, y.DischargeDate, y.Package, "
            "y.PackageAmount, y.Paid, y.Tax, y.Net, y.PackageAmount - y.Paid AS Difference, "
            "y.LastPaid FROM (SELECT c.IDNum, %1 AS PatientName, COALESCE(t.Name, "
            "'UNCLASSIFIED') AS MemberTypeName, c.DischargeDate, COALESCE(k.Package, '') AS "
            "Package, COALESCE(k.Amount, 0) AS PackageAmount, %3 AS Paid, %4 AS Tax, %5 AS Net, "
            "%6 AS LastPaid, c.LastName AS SortLast, c.FirstName AS SortFirst "
            "FROM Benevant.tbMedPatient c "
            "JOIN Benevant.tbMedActual a ON a.IDNum = c.IDNum "
            "JOIN Benevant.tbMedPackage k ON k.PackageID = a.PackageID "
            "LEFT JOIN Benevant.tbMedType t ON t.code = c.MemberType "
            "WHERE a.PackageID > 1 AND c.IDNum IN (SELECT g.IDNum FROM Benevant.tbMedPayment g "
            "WHERE g.DatePaid >= ? AND g.DatePaid < ?)%7) y "
            "WHERE y.LastPaid >= ? AND y.LastPaid < ?%2 "
            "ORDER BY y.MemberTypeName, y.SortLast, y.SortFirst, y.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("c")), condition,
                 payments("SUM(COALESCE(yp.Amount, 0) + COALESCE(yp.Tax, 0))"),
                 payments("SUM(COALESCE(yp.Tax, 0))"), payments("SUM(COALESCE(yp.Amount, 0))"),
                 payments("MAX(yp.DatePaid)"), typeCondition),
        params);
}

// The doctors' fees the insurer paid in a period, doctor by doctor. Arguments: start, end,
// kind: ALL, or HEMO (the hemodialysis sessions' alone). Columns: DocCode, DoctorName, IDNum,
// PatientName, DatePaid, ORNumber, BenevantPF, Payment, Net.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DoctorFeePayments", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString kind = args.value(2).toString().trimmed().toUpper();
    QString condition;
    if (kind == QLatin1String("HEMO"))
        condition = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Patient_Data.tbOutPatient o WHERE o.IDNum = d.IDNum "
            "AND COALESCE(o.IsHemodialysis, 0) = 1)");
    else if (kind != QLatin1String("ALL"))
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kind));
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT d.DocCode, COALESCE(NULLIF(TRIM(COALESCE(o.LastName, '') || ', ' || "
            "COALESCE(o.FirstName, '')), ','), d.DocName, d.DocCode) AS DoctorName, d.IDNum, "
            "%1 AS PatientName, d.DatePaid, COALESCE(d.ORNumber, '') AS ORNumber, "
            "COALESCE(d.BenevantPF, 0) AS BenevantPF, COALESCE(d.Payment, 0) AS Payment, "
            "COALESCE(d.Net, 0) AS Net "
            "FROM Benevant.tbMedDoctors d JOIN Benevant.tbMedPatient c ON c.IDNum = d.IDNum "
            "LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID = d.DocCode "
            "WHERE d.DatePaid >= ? AND d.DatePaid < ? AND COALESCE(d.Payment, 0) <> 0%2 "
            "ORDER BY 2, d.DocCode, d.DatePaid, d.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("c")), condition),
        {p.from, p.until});
}

// The over-payment refunds entered for a period's payment dates. Arguments: start, end.
// Columns: IDNum, PatientName, ORNumber, DatePaid, PaymentFor, Entry, Payments, Refund.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PettyCashRefunds", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral("SELECT e.idnum AS IDNum, COALESCE(e.PatientName, '') AS PatientName, "
                       "COALESCE(e.ORNumber, '') AS ORNumber, e.DatePaid, "
                       "COALESCE(e.paymentfor, '') AS PaymentFor, COALESCE(e.Entry, '') AS Entry, "
                       "COALESCE(e.Payments, 0) AS Payments, COALESCE(e.Refund, 0) AS Refund "
                       "FROM Benevant.tbMedPettyCash e WHERE e.DatePaid >= ? AND e.DatePaid < ? "
                       "ORDER BY e.DatePaid, e.idnum, e.EntryID"),
        {p.from, p.until});
}
