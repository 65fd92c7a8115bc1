#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The claim lists of the first viewer: claims by status, filed, untagged, untransmitted and
// unprinted claims, and the monthly transmittal report. "In-patient" claims are those whose
// admission number is an in-patient admission's; a kind "1" takes in-patients, "2"
// out-patients, anything else both.

namespace {

QString claimColumns()
{
    return QStringLiteral(
               "p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
               "p.AdmissionDate, p.DischargeDate, COALESCE(p.TransmittalNum, '') AS "
               "TransmittalNum, p.TransDate, "
               "CASE WHEN EXISTS (SELECT 1 FROM Patient_Data.tbPatient a WHERE a.IDNum = p.IDNum) "
               "THEN 'IN' ELSE 'OUT' END AS PatientType ")
        .arg(procedures::claimPatientName(QStringLiteral("p")));
}

QString claimFrom()
{
    return QStringLiteral(
        "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType ");
}

QString kindCondition(const QVariant &kind)
{
    const QString k = kind.toString().trimmed();
    if (k == QLatin1String("1"))
        return QStringLiteral(
            "AND EXISTS (SELECT 1 FROM Patient_Data.tbPatient a WHERE a.IDNum = p.IDNum) ");
    if (k == QLatin1String("2"))
        return QStringLiteral(
            "AND NOT EXISTS (SELECT 1 FROM Patient_Data.tbPatient a WHERE a.IDNum = p.IDNum) ");
    return QString();
}

db::ProcResult claims(db::Connection &conn, const QString &where, const db::Params &params,
                      const QString &source,
                      const QString &order = QStringLiteral("p.DischargeDate, p.IDNum"))
{
    db::ProcResult r;
    r.rows = conn.query(QStringLiteral("SELECT ") + claimColumns() + claimFrom() +
                            QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") + order,
                        params, source);
    return r;
}

} // namespace

// The claims discharged in a period with their transmittal, payment and denial. Arguments:
// start, end. Columns: the claim columns, Status, Paid.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimStatus", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows =
        conn.query(QStringLiteral("SELECT ") + claimColumns() +
                       QStringLiteral(", CASE WHEN COALESCE(p.PaymentDenied, 0) <> 0 THEN 'DENIED' "
                                      "WHEN y.Paid IS NOT NULL THEN 'PAID' "
                                      "WHEN p.TransmittalNum IS NOT NULL THEN 'TRANSMITTED' ELSE "
                                      "'NOT TRANSMITTED' END AS Status, "
                                      "COALESCE(y.Paid, 0) AS Paid ") +
                       claimFrom() +
                       QStringLiteral("LEFT JOIN (SELECT IDNum, SUM(COALESCE(Amount, 0)) AS Paid "
                                      "FROM Benevant.tbMedPayment "
                                      "GROUP BY IDNum) y ON y.IDNum = p.IDNum "
                                      "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? ORDER BY "
                                      "p.DischargeDate, p.IDNum"),
                   {p.from, p.until}, source);
    return r;
}

// The claims filed with the insurer on one day. Arguments: the day, the kind.
BENEVANT_PROCEDURE("Benevant..MedicRep_FiledClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return claims(
        conn,
        QStringLiteral("COALESCE(p.isFiled, 0) <> 0 AND p.TransDate >= ? AND p.TransDate < ? ") +
            kindCondition(args.value(1)),
        {p.from, p.until}, source, QStringLiteral("p.TransDate, p.IDNum"));
}

// The claims discharged in a period not yet tagged for a transmittal. Arguments: start, end.
BENEVANT_PROCEDURE("Benevant..MedicRep_UntaggedClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claims(
        conn,
        QStringLiteral(
            "p.DischargeDate >= ? AND p.DischargeDate < ? AND COALESCE(p.TagTransmittal, 0) = 0 "
            "AND p.TransmittalNum IS NULL"),
        {p.from, p.until}, source);
}

// The claims discharged in a period not transmitted yet. Arguments: start, end, kind.
BENEVANT_PROCEDURE("Benevant..MedicRep_UntransmittedClaims", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claims(
        conn,
        QStringLiteral(
            "p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransmittalNum IS NULL ") +
            kindCondition(args.value(2)),
        {p.from, p.until}, source);
}

// The claims discharged in a period whose claim form has not been printed. Arguments: start,
// end, kind.
BENEVANT_PROCEDURE("Benevant..MedicRep_UnprintedClaims", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claims(
        conn,
        QStringLiteral(
            "p.DischargeDate >= ? AND p.DischargeDate < ? AND COALESCE(p.isForm2Printed, 0) = 0 ") +
            kindCondition(args.value(2)),
        {p.from, p.until}, source);
}

// The claims transmitted in the month of a date (the whole month, whatever its day), by
// transmittal. Argument: the date.
BENEVANT_PROCEDURE("Benevant..MedicRep_MonthlyTransmittal", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("month"));
    const QDate first(day.year(), day.month(), 1);
    return claims(
        conn,
        QStringLiteral("p.TransDate >= ? AND p.TransDate < ? AND p.TransmittalNum IS NOT NULL"),
        {QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0))}, source,
        QStringLiteral("p.TransmittalNum, p.IDNum"));
}

// The claims transmitted in a period, one kind of patient or both. Arguments: start, end
// (none: the end of the start's month), kind (the report option; empty: every claim).
BENEVANT_PROCEDURE("Benevant..MedicRep_TransmittalList", 3)
{
    const QDate start = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    QVariant end = args.value(1);
    if (end.isNull() || end.toString().trimmed().isEmpty())
        end = QDate(start.year(), start.month(), 1).addMonths(1).addDays(-1);
    const procedures::Period p = procedures::periodOf(start, end, source);
    return claims(
        conn,
        QStringLiteral("p.TransDate >= ? AND p.TransDate < ? AND p.TransmittalNum IS NOT NULL ") +
            kindCondition(args.value(2)),
        {p.from, p.until}, source, QStringLiteral("p.TransmittalNum, p.IDNum"));
}

// The claims transmitted in the month of a date counted by transmittal. Argument: the date.
// Columns: TransmittalNum, TransDate, Claims, InPatients, OutPatients.
BENEVANT_PROCEDURE("Benevant..MedicRep_MonthlyTransmittalSummary", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("month"));
    const QDate first(day.year(), day.month(), 1);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT p.TransmittalNum, MIN(p.TransDate) AS TransDate, COUNT(*) AS Claims, "
            "SUM(CASE WHEN a.IDNum IS NULL THEN 0 ELSE 1 END) AS InPatients, "
            "SUM(CASE WHEN a.IDNum IS NULL THEN 1 ELSE 0 END) AS OutPatients "
            "FROM Benevant.tbMedPatient p LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = p.IDNum "
            "WHERE p.TransDate >= ? AND p.TransDate < ? AND p.TransmittalNum IS NOT NULL "
            "GROUP BY p.TransmittalNum ORDER BY p.TransmittalNum"),
        {QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0))}, source);
    return r;
}

// The doctors' services of one claim, one doctor's when a code is given. Arguments:
// admission number, doctor code. Columns: DocType, DocCode, DocName, ServicePerformed,
// DatePerformed.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimServices", 2)
{
    const QString doctor = args.value(1).toString().trimmed();
    db::Params params{args.value(0).toString().trimmed()};
    if (!doctor.isEmpty())
        params.add(doctor);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT DocType, COALESCE(DocCode, '') AS DocCode, COALESCE(DocName, '') AS DocName, "
            "COALESCE(ServicePerformed, '') AS ServicePerformed, DatePerformed "
            "FROM Benevant.tbMedDoctors WHERE IDNum = ? %1ORDER BY LineNo, DocType")
            .arg(doctor.isEmpty() ? QString() : QStringLiteral("AND DocCode = ? ")),
        params, source);
    return r;
}
