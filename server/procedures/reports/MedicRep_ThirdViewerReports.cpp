// The rows of the period and summary reports of the third viewer: untransmitted direct
// filers, credit memos, deductions and payments, adjustments, operations, membership
// categories, payments per voucher, unpaid claims (new format), service patients, a
// patient's account, one receipt's payments and availments per patient type. Each is one
// statement, whatever the number of claims; dates arrive as "mm/dd/yyyy" texts.
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

namespace {

const QString kName = procedures::claimPatientName(QStringLiteral("p"));

// What the claim asks of the insurer, as the receivables reports count it.
QString claimSql() { return procedures::computedClaimSql(QStringLiteral("p.IDNum")); }

QString paidSql() { return procedures::totalPaidSql(QStringLiteral("p.IDNum")); }

const char *const kTypeName =
    "COALESCE((SELECT t.Name FROM Benevant.tbMedType t WHERE t.code = p.MemberType), '')";

db::ProcResult rows(db::Connection &conn, const QString &sql, const db::Params &params,
                    const QString &source)
{
    db::ProcResult r;
    r.rows = conn.query(sql, params, source);
    return r;
}

// A member-type code, or nothing for "0", an empty text or "ALL" (every type).
std::optional<int> memberTypeOf(const QVariant &arg, const QString &source)
{
    const QString text = arg.toString().trimmed();
    if (text.isEmpty() || text == QLatin1String("0") ||
        text.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok)
        throw db::DbError(
            source, QStringLiteral("The member type is not a member-type code: %1").arg(text));
    return code;
}

} // namespace

// Direct filers discharged in the period and not yet transmitted, by discharge date (the
// last day of submission follows from it). Columns: IDNum, PatientName, MemberTypeName,
// AdmissionDate, DischargeDate.
BENEVANT_PROCEDURE("Benevant..MedicRep_DirectFilerUntransmitted", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(conn,
                QStringLiteral(
                    "SELECT p.IDNum, %1 AS PatientName, %2 AS MemberTypeName, p.AdmissionDate, "
                    "p.DischargeDate "
                    "FROM Benevant.tbMedPatient p WHERE SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D' "
                    "AND p.DischargeDate >= ? AND p.DischargeDate < ? AND "
                    "COALESCE(p.TransmittalNum, '') = '' "
                    "ORDER BY p.DischargeDate, p.IDNum")
                    .arg(kName, QLatin1String(kTypeName)),
                {p.from, p.until}, source);
}

// Credit memos made in the period. Columns: CMNumber, IDNum, PatientName, DateCreated,
// RoomBoard, Drugs, Others, ORAmt, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_CreditMemos", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        conn,
        QStringLiteral(
            "SELECT m.CMNumber, m.IDNum, %1 AS PatientName, m.DateCreated, COALESCE(m.RoomBoard, "
            "0) AS RoomBoard, "
            "COALESCE(m.Drugs, 0) AS Drugs, COALESCE(m.Others, 0) AS Others, COALESCE(m.ORAmt, 0) "
            "AS ORAmt, "
            "COALESCE(m.RoomBoard, 0) + COALESCE(m.Drugs, 0) + COALESCE(m.Others, 0) + "
            "COALESCE(m.ORAmt, 0) "
            "AS Total FROM Benevant.tbMedCM m LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = "
            "m.IDNum "
            "WHERE m.DateCreated >= ? AND m.DateCreated < ? ORDER BY m.DateCreated, m.CMNumber")
            .arg(kName),
        {p.from, p.until}, source);
}

// The claims discharged in the period: the insurer's share computed on the charges and the
// doctors' fees, what was paid and what is still owed. Columns: IDNum, PatientName,
// DischargeDate, Deduction, ProfessionalFee, Paid, Balance.
BENEVANT_PROCEDURE("Benevant..MedicRep_DeductionsAndPayments", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        conn,
        QStringLiteral(
            "SELECT c.*, c.Deduction + c.ProfessionalFee - c.Paid AS Balance FROM ("
            "SELECT p.IDNum, %1 AS PatientName, p.DischargeDate, "
            "%3 AS Deduction, %4 AS ProfessionalFee, %2 AS Paid "
            "FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? AND p.DischargeDate < ?) c "
            "ORDER BY c.DischargeDate, c.IDNum")
            .arg(kName, paidSql(), procedures::hospitalClaimSql(QStringLiteral("p.IDNum")),
                 procedures::doctorsFeesSql(QStringLiteral("p.IDNum"))),
        {p.from, p.until}, source);
}

// Claims paid in the period for more or less than the hospital claimed: the insurer's
// adjustment is what it paid less the claim. Columns: IDNum, PatientName, LastPaid, Claim,
// Paid, Adjustment.
BENEVANT_PROCEDURE("Benevant..MedicRep_Adjustments", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        conn,
        QStringLiteral("SELECT c.*, c.Paid - c.Claim AS Adjustment FROM ("
                       "SELECT p.IDNum, %1 AS PatientName, (SELECT MAX(y.DatePaid) FROM "
                       "Benevant.tbMedPayment y "
                       "WHERE y.IDNum = p.IDNum) AS LastPaid, %2 AS Claim, %3 AS Paid FROM "
                       "Benevant.tbMedPatient p "
                       "WHERE p.IDNum IN (SELECT e.IDNum FROM Benevant.tbMedPayment e "
                       "WHERE e.DatePaid >= ? AND e.DatePaid < ?)) c WHERE c.Paid <> c.Claim "
                       "ORDER BY c.LastPaid, c.IDNum")
            .arg(kName, claimSql(), paidSql()),
        {p.from, p.until}, source);
}

// The surgeons' services on the claims discharged in the period. Columns: IDNum,
// PatientName, DischargeDate, ServicePerformed, DatePerformed, DocName, BenevantPF.
BENEVANT_PROCEDURE("Benevant..MedicRep_PatientsWithOperations", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        conn,
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, p.DischargeDate, "
                       "COALESCE(d.ServicePerformed, '') AS "
                       "ServicePerformed, d.DatePerformed, COALESCE(d.DocName, '') AS DocName, "
                       "COALESCE(d.BenevantPF, 0) AS BenevantPF FROM Benevant.tbMedDoctors d "
                       "JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum WHERE d.DocType = 'S' "
                       "AND p.DischargeDate >= ? AND p.DischargeDate < ? ORDER BY p.DischargeDate, "
                       "p.IDNum, d.LineNo")
            .arg(kName),
        {p.from, p.until}, source);
}

// Membership category of the claim header `p`: employed members, members paying on their
// own, dependants.
const char *const kCategorySql =
    "CASE WHEN COALESCE(p.Relationship, '') NOT IN ('', 'M') THEN 'DEPENDANT' "
    "WHEN COALESCE(p.EmployerNum, '') <> '' THEN 'EMPLOYED' ELSE 'INDIVIDUAL' END";

// The claims of one member type discharged in the period, by membership category.
// Arguments: start, end, member-type code. Columns: Category, IDNum, PatientName,
// MemberNumber, DischargeDate, Claim.
BENEVANT_PROCEDURE("Benevant..MedicRep_Membership", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const int type = args.value(2).toString().trimmed().toInt();
    return rows(
        conn,
        QStringLiteral(
            "SELECT %1 AS Category, p.IDNum, %2 AS PatientName, COALESCE(p.MemberNumber, '') AS "
            "MemberNumber, "
            "p.DischargeDate, %3 AS Claim FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? "
            "AND p.DischargeDate < ? AND p.MemberType = ? ORDER BY 1, p.DischargeDate, p.IDNum")
            .arg(QLatin1String(kCategorySql), kName, claimSql()),
        {p.from, p.until, type}, source);
}

// The same claims counted and summed by category. Columns: Category, Patients, Claim.
BENEVANT_PROCEDURE("Benevant..MedicRep_MembershipSummary", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const int type = args.value(2).toString().trimmed().toInt();
    return rows(conn,
                QStringLiteral("SELECT c.Category, COUNT(*) AS Patients, SUM(c.Claim) AS Claim "
                               "FROM (SELECT %1 AS Category, "
                               "%2 AS Claim FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= "
                               "? AND p.DischargeDate < ? "
                               "AND p.MemberType = ?) c GROUP BY c.Category ORDER BY c.Category")
                    .arg(QLatin1String(kCategorySql), claimSql()),
                {p.from, p.until, type}, source);
}

// The insurer's payments posted in the period, by voucher. Columns: APVNum, DatePosted,
// ORNumber, IDNum, PatientName, DatePaid, Amount, Tax.
BENEVANT_PROCEDURE("Benevant..MedicRep_PaymentsPerAPV", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        conn,
        QStringLiteral(
            "SELECT COALESCE(y.APVNum, '') AS APVNum, y.DatePosted, COALESCE(y.ORNumber, '') AS "
            "ORNumber, "
            "y.IDNum, %1 AS PatientName, y.DatePaid, COALESCE(y.Amount, 0) AS Amount, "
            "COALESCE(y.Tax, 0) AS Tax FROM Benevant.tbMedPayment y "
            "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
            "WHERE y.DatePosted >= ? AND y.DatePosted < ? ORDER BY 1, y.DatePosted, y.IDNum")
            .arg(kName),
        {p.from, p.until}, source);
}

// Claims transmitted in the period that are not denied and have no payment yet, aged from
// the transmittal to the period's end. Arguments: start, end, member-type code ("0": every
// type). Columns: MemberTypeName, IDNum, PatientName, DischargeDate, TransDate,
// TransmittalNum, Claim.
BENEVANT_PROCEDURE("Benevant..MedicRep_UnpaidNewFormat", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const std::optional<int> type = memberTypeOf(args.value(2), source);
    db::Params params{p.from, p.until};
    QString typeCondition;
    if (type) {
        typeCondition = QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    return rows(
        conn,
        QStringLiteral(
            "SELECT %1 AS MemberTypeName, p.IDNum, %2 AS PatientName, p.DischargeDate, "
            "p.TransDate, "
            "COALESCE(p.TransmittalNum, '') AS TransmittalNum, %3 AS Claim FROM "
            "Benevant.tbMedPatient p "
            "WHERE p.TransDate >= ? AND p.TransDate < ?%4 AND COALESCE(p.PaymentDenied, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum) "
            "ORDER BY 1, p.TransDate, p.IDNum")
            .arg(QLatin1String(kTypeName), kName, claimSql(), typeCondition),
        params, source);
}

// The claims the insurer paid on one day. Columns: IDNum, PatientName, MemberTypeName,
// ORNumber, Amount.
BENEVANT_PROCEDURE("Benevant..MedicRep_ServicePatients", 1)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return rows(
        conn,
        QStringLiteral(
            "SELECT p.IDNum, %1 AS PatientName, %2 AS MemberTypeName, COALESCE(y.ORNumber, '') AS "
            "ORNumber, "
            "COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0) AS Amount FROM Benevant.tbMedPayment y "
            "JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE y.DatePaid >= ? AND "
            "y.DatePaid < ? "
            "ORDER BY PatientName, p.IDNum, y.PaymentOrder")
            .arg(kName, QLatin1String(kTypeName)),
        {p.from, p.until}, source);
}

// One patient's claims admitted on or after a day, with what was claimed, paid and owed.
// Arguments: start, hospital number. Columns: IDNum, PatientName, MemberTypeName,
// AdmissionDate, DischargeDate, Claim, Paid, Balance.
BENEVANT_PROCEDURE("Benevant..MedicRep_PatientAccount", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return rows(
        conn,
        QStringLiteral(
            "SELECT c.*, c.Claim - c.Paid AS Balance FROM (SELECT p.IDNum, %1 AS PatientName, "
            "%2 AS MemberTypeName, p.AdmissionDate, p.DischargeDate, %3 AS Claim, %4 AS Paid "
            "FROM Benevant.tbMedPatient p WHERE p.HospNum = ? AND p.AdmissionDate >= ?) c "
            "ORDER BY c.AdmissionDate, c.IDNum")
            .arg(kName, QLatin1String(kTypeName), claimSql(), paidSql()),
        {args.value(1).toString().trimmed(), p.from}, source);
}

// The payments of one official receipt dated in a period, for one member type (every type
// when none is given). Arguments: start, end, receipt number, member-type code. Columns:
// IDNum, PatientName, DatePaid, RoomBoard, Drugs, Others, Amount, Tax.
BENEVANT_PROCEDURE("Benevant..MedicRep_ReceiptPayments", 4)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const std::optional<int> type = memberTypeOf(args.value(3), source);
    db::Params params{args.value(2).toString().trimmed(), p.from, p.until};
    QString typeCondition;
    if (type) {
        typeCondition = QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    return rows(
        conn,
        QStringLiteral("SELECT y.IDNum, %1 AS PatientName, y.DatePaid, COALESCE(y.RoomBoardAmt, 0) "
                       "AS RoomBoard, "
                       "COALESCE(y.DrugAmt, 0) AS Drugs, COALESCE(y.OthersAmt, 0) AS Others, "
                       "COALESCE(y.Amount, 0) AS Amount, COALESCE(y.Tax, 0) AS Tax FROM "
                       "Benevant.tbMedPayment y "
                       "JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE y.ORNumber = ? "
                       "AND y.DatePaid >= ? AND y.DatePaid < ?%2 ORDER BY PatientName, y.IDNum")
            .arg(kName, typeCondition),
        params, source);
}

// The claims discharged in the period of one kind of availment: 1 case rates, 2 direct
// filers, 3 Z-benefit packages, 4 out-patient (emergency-room) visits, 5 hemodialysis.
// Columns: IDNum, PatientName, MemberTypeName, AdmissionDate, DischargeDate, Claim.
BENEVANT_PROCEDURE("Benevant..MedicRep_Availments", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    QString kind;
    switch (args.value(2).toString().trimmed().toInt()) {
    case 1:
        kind = QStringLiteral("SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) <> 'D' AND EXISTS (SELECT 1 "
                              "FROM Benevant.tbMedActual a "
                              "WHERE a.IDNum = p.IDNum AND a.PackageID IS NOT NULL)");
        break;
    case 2:
        kind = QStringLiteral("SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D'");
        break;
    case 3:
        kind = QStringLiteral(
            "EXISTS (SELECT 1 FROM Benevant.tbMedConfinementInfo ci WHERE ci.IDNum = p.IDNum "
            "AND COALESCE(ci.ZBPCode, '') <> '')");
        break;
    case 4:
        kind = QStringLiteral("SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'B'");
        break;
    case 5:
        kind = QStringLiteral(
            "EXISTS (SELECT 1 FROM Benevant.tbMedConfinementInfo ci WHERE ci.IDNum = p.IDNum "
            "AND COALESCE(ci.isHemoProcedure, 0) = 1)");
        break;
    default:
        throw db::DbError(source,
                          QStringLiteral("No kind of availment %1").arg(args.value(2).toString()));
    }
    return rows(conn,
                QStringLiteral("SELECT p.IDNum, %1 AS PatientName, %2 AS MemberTypeName, "
                               "p.AdmissionDate, p.DischargeDate, "
                               "%3 AS Claim FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= "
                               "? AND p.DischargeDate < ? "
                               "AND %4 ORDER BY p.DischargeDate, p.IDNum")
                    .arg(kName, QLatin1String(kTypeName), claimSql(), kind),
                {p.from, p.until}, source);
}
