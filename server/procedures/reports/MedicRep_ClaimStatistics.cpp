// The period lists of the first viewer's statistics reports: the monthly statistic, the
// monthly classification and the lists of claims not yet transmitted. One statement per call,
// whatever the number of claims; dates are the screens' "mm/dd/yyyy".
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include <algorithm>
#include <map>

namespace {

// The claim's insurer share: the hospital claim and the doctors' fees. Both are summed claim
// by claim through their indexes: a join to the fees summed by claim would sum every claim's
// fees first, whatever the period.
const QString kClaimColumns = QStringLiteral("%1 AS HospitalShare, %2 AS DoctorsShare")
                                  .arg(procedures::hospitalClaimSql(QStringLiteral("p.IDNum")),
                                       procedures::doctorsFeesSql(QStringLiteral("p.IDNum")));
const char *const kClaimJoins = "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                                "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum ";

// In-patient or out-patient by the admission number's ending.
QString patientKind(const QString &idNum)
{
    return idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("OUT-PATIENT")
                                            : QStringLiteral("IN-PATIENT");
}

} // namespace

// The claims discharged in a period counted by month and member type. Arguments: start,
// end. Columns: Month ("yyyy-MM"), MonthName, MemberType, MemberTypeName, Claims,
// InPatients, OutPatients, PatientDays, HospitalShare, DoctorsShare.
BENEVANT_PROCEDURE("Benevant..MedicRep_MonthlyStatistic", 2)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT p.IDNum, p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
            "p.AdmissionDate, p.DischargeDate, %1 FROM Benevant.tbMedPatient p %2"
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?")
            .arg(kClaimColumns, QLatin1String(kClaimJoins)),
        {period.from, period.until}, source);
    struct Line
    {
        QString monthName, typeName;
        int claims = 0, in = 0, out = 0;
        qint64 days = 0;
        db::Money hospital, doctors;
    };
    std::map<std::pair<QString, int>, Line> lines;
    for (const auto &row : rs.rows()) {
        const auto admitted = db::date::fromVariant(row[3]);
        const auto discharged = db::date::fromVariant(row[4]);
        const QDate day = discharged ? discharged->date() : QDate();
        Line &l = lines[{day.toString(QStringLiteral("yyyy-MM")), row[1].toInt()}];
        l.monthName = day.toString(QStringLiteral("MMMM yyyy"));
        l.typeName = row[2].toString();
        ++l.claims;
        (patientKind(row[0].toString()) == QLatin1String("IN-PATIENT") ? l.in : l.out) += 1;
        // A same-day stay counts one day.
        l.days += admitted && discharged ? std::max<qint64>(1, admitted->date().daysTo(day)) : 0;
        l.hospital += db::Money::fromVariant(row[5]);
        l.doctors += db::Money::fromVariant(row[6]);
    }
    QVector<QVector<QVariant>> rows;
    rows.reserve(int(lines.size()));
    for (const auto &[key, l] : lines)
        rows.push_back({key.first, l.monthName, key.second, l.typeName, l.claims, l.in, l.out,
                        l.days, l.hospital.toVariant(), l.doctors.toVariant()});
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Month"), QStringLiteral("MonthName"),
                            QStringLiteral("MemberType"), QStringLiteral("MemberTypeName"),
                            QStringLiteral("Claims"), QStringLiteral("InPatients"),
                            QStringLiteral("OutPatients"), QStringLiteral("PatientDays"),
                            QStringLiteral("HospitalShare"), QStringLiteral("DoctorsShare")},
                           std::move(rows));
    return r;
}

// The claims discharged in a period by member type and case type. Arguments: start, end.
// Columns: MemberType, MemberTypeName, CaseType, IDNum, PatientName, PatientKind,
// DischargeDate, HospitalShare, DoctorsShare.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimsClassification", 2)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "COALESCE(NULLIF(TRIM(COALESCE(p.CaseType, a.CaseType, '')), ''), '-') AS "
                       "CaseType, p.IDNum, "
                       "%1 AS PatientName, p.DischargeDate, %2 FROM Benevant.tbMedPatient p %3"
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
                       "ORDER BY p.MemberType, 3, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins)),
        {period.from, period.until}, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back({row[0], row[1], row[2], row[3], row[4], patientKind(row[3].toString()),
                        row[5], row[6], row[7]});
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("MemberType"), QStringLiteral("MemberTypeName"),
                            QStringLiteral("CaseType"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"), QStringLiteral("PatientKind"),
                            QStringLiteral("DischargeDate"), QStringLiteral("HospitalShare"),
                            QStringLiteral("DoctorsShare")},
                           std::move(rows));
    return r;
}

// The claims discharged in a period that are not transmitted yet, with the attending
// doctor (the first physician line of the claim, else the admission's attending doctor).
// Arguments: start, end, and "DOCTOR" to have them by doctor (else by discharge). Columns:
// DoctorID, DoctorName, IDNum, PatientName, PatientKind, MemberTypeName, AdmissionDate,
// DischargeDate, HospitalShare, DoctorsShare.
BENEVANT_PROCEDURE("Benevant..MedicRep_NotYetTransmitted", -1)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT COALESCE(NULLIF(TRIM(COALESCE(f.DocCode, '')), ''), "
                       "COALESCE(ip.AttendingDr, op.AttendingDr, '')) AS DoctorID, "
                       "COALESCE(NULLIF(TRIM(COALESCE(f.DocName, '')), ''), "
                       "NULLIF(TRIM(COALESCE(dr.LastName, '') || ', ' || COALESCE(dr.FirstName, "
                       "'')), ','), 'NO DOCTOR') AS DoctorName, p.IDNum, %1 AS PatientName, "
                       "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, p.AdmissionDate, "
                       "p.DischargeDate, %2 "
                       "FROM Benevant.tbMedPatient p %3"
                       "LEFT JOIN (SELECT x.IDNum, x.DocCode, x.DocName FROM Benevant.tbMedDoctors "
                       "x WHERE x.DocType = 'P' AND x.LineNo = "
                       "(SELECT MIN(y.LineNo) FROM Benevant.tbMedDoctors y WHERE y.IDNum = x.IDNum "
                       "AND y.DocType = 'P')) f "
                       "ON f.IDNum = p.IDNum "
                       "LEFT JOIN Patient_Data.tbPatient ip ON ip.IDNum = p.IDNum "
                       "LEFT JOIN Patient_Data.tbOutPatient op ON op.IDNum = p.IDNum "
                       "LEFT JOIN Build_File.tbcoDoctor dr ON dr.DoctorID = "
                       "COALESCE(NULLIF(TRIM(COALESCE(f.DocCode, '')), ''), "
                       "ip.AttendingDr, op.AttendingDr) "
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransDate IS NULL "
                       "ORDER BY p.DischargeDate, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins)),
        {period.from, period.until}, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back({row[0], row[1], row[2], row[3], patientKind(row[2].toString()), row[4],
                        row[5], row[6], row[7], row[8]});
    if (args.value(2).toString().trimmed().toUpper() == QLatin1String("DOCTOR"))
        std::stable_sort(rows.begin(), rows.end(),
                         [](const QVector<QVariant> &x, const QVector<QVariant> &y) {
                             return std::pair(x[1].toString(), x[0].toString()) <
                                    std::pair(y[1].toString(), y[0].toString());
                         });
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("DoctorID"), QStringLiteral("DoctorName"),
                            QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                            QStringLiteral("PatientKind"), QStringLiteral("MemberTypeName"),
                            QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
                            QStringLiteral("HospitalShare"), QStringLiteral("DoctorsShare")},
                           std::move(rows));
    return r;
}

// The claims discharged in a period and not transmitted yet, by their filing deadline (60
// days after discharge), with the days left from the period's last day. Arguments: start,
// end, and "SUMMARY" for one row a deadline. Columns of the details: Deadline, DaysLeft,
// IDNum, PatientName, PatientKind, MemberTypeName, DischargeDate, HospitalShare,
// DoctorsShare; of the summary: Deadline, DaysLeft, Claims, HospitalShare, DoctorsShare.
BENEVANT_PROCEDURE("Benevant..MedicRep_LapsingClaims", -1)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const QDate asOf = period.until.date().addDays(-1);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS "
                       "MemberTypeName, "
                       "p.DischargeDate, %2 FROM Benevant.tbMedPatient p %3"
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransDate IS NULL "
                       "ORDER BY p.DischargeDate, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins)),
        {period.from, period.until}, source);
    const bool summary = args.value(2).toString().trimmed().toUpper() == QLatin1String("SUMMARY");
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const auto discharged = db::date::fromVariant(row[3]);
        const QDate deadline = discharged ? discharged->date().addDays(60) : QDate();
        const QVariant due = QDateTime(deadline, QTime(0, 0));
        const int left = int(asOf.daysTo(deadline));
        if (summary) {
            if (!rows.isEmpty() && rows.back()[0] == due) {
                QVector<QVariant> &last = rows.back();
                last[2] = last[2].toInt() + 1;
                last[3] =
                    (db::Money::fromVariant(last[3]) + db::Money::fromVariant(row[4])).toVariant();
                last[4] =
                    (db::Money::fromVariant(last[4]) + db::Money::fromVariant(row[5])).toVariant();
            } else {
                rows.push_back({due, left, 1, db::Money::fromVariant(row[4]).toVariant(),
                                db::Money::fromVariant(row[5]).toVariant()});
            }
        } else {
            rows.push_back({due, left, row[0], row[1], patientKind(row[0].toString()), row[2],
                            row[3], row[4], row[5]});
        }
    }
    db::ProcResult r;
    r.rows = summary
                 ? db::ResultSet({QStringLiteral("Deadline"), QStringLiteral("DaysLeft"),
                                  QStringLiteral("Claims"), QStringLiteral("HospitalShare"),
                                  QStringLiteral("DoctorsShare")},
                                 std::move(rows))
                 : db::ResultSet({QStringLiteral("Deadline"), QStringLiteral("DaysLeft"),
                                  QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                                  QStringLiteral("PatientKind"), QStringLiteral("MemberTypeName"),
                                  QStringLiteral("DischargeDate"), QStringLiteral("HospitalShare"),
                                  QStringLiteral("DoctorsShare")},
                                 std::move(rows));
    return r;
}

// The insurer's patients admitted in a period, in-patients ("I") or out-patients (any other
// kind), by member type. Arguments: start, end, kind. Columns: MemberType, MemberTypeName,
// IDNum, HospNum, PatientName, AdmissionDate, DischargeDate, RoomID, DoctorName, Diagnosis.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyCensus", 3)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const bool inPatients = args.value(2).toString().trimmed().toUpper() == QLatin1String("I");
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "p.IDNum, p.HospNum, "
                       "%1 AS PatientName, p.AdmissionDate, p.DischargeDate, %2 AS RoomID, "
                       "COALESCE(NULLIF(TRIM(COALESCE(dr.LastName, '') || ', ' || "
                       "COALESCE(dr.FirstName, '')), ','), '') "
                       "AS DoctorName, COALESCE(%3, '') AS Diagnosis "
                       "FROM Benevant.tbMedPatient p "
                       "JOIN %4 a ON a.IDNum = p.IDNum "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "LEFT JOIN Build_File.tbcoDoctor dr ON dr.DoctorID = a.AttendingDr "
                       "WHERE p.AdmissionDate >= ? AND p.AdmissionDate < ? "
                       "ORDER BY p.MemberType, p.AdmissionDate, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p")),
                 inPatients ? QStringLiteral("COALESCE(a.RoomID, '')") : QStringLiteral("''"),
                 inPatients ? QStringLiteral("a.AdmittingDiagnosis")
                            : QStringLiteral("a.Diagnosis"),
                 inPatients ? QStringLiteral("Patient_Data.tbPatient")
                            : QStringLiteral("Patient_Data.tbOutPatient")),
        {period.from, period.until}, source);
    return r;
}

// The insurer's patients' charge lines of one revenue (the laboratory's "LB") posted in a
// period: in-patients' bills (option 1) or out-patients' (any other), in posting order.
// Arguments: start, end, revenue, option. Columns: TransDate, IDNum, HospNum, PatientName,
// MemberTypeName, ItemID, Description, Quantity, Amount, RefNum.
BENEVANT_PROCEDURE("Benevant..MedicRep_RevenueLogbook", 4)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const bool inPatients = args.value(3).toDouble() == 1;
    db::ProcResult r;
    r.rows =
        conn.query(QStringLiteral("SELECT b.TransDate, b.IDNum, p.HospNum, %1 AS PatientName, "
                                  "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                                  "b.ItemID, COALESCE(NULLIF(TRIM(COALESCE(b.Description, '')), "
                                  "''), x.Description, b.ItemID) AS Description, "
                                  "COALESCE(b.Quantity, 0) AS Quantity, COALESCE(b.Amount, 0) AS "
                                  "Amount, COALESCE(b.RefNum, '') AS RefNum "
                                  "FROM %2 b JOIN Benevant.tbMedPatient p ON p.IDNum = b.IDNum "
                                  "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                                  "LEFT JOIN Build_File.tbCoLabExam x ON x.LabExamID = b.ItemID "
                                  "WHERE b.RevenueID = ? AND b.TransDate >= ? AND b.TransDate < ? "
                                  "ORDER BY b.TransDate, b.IDNum, b.LineID")
                       .arg(procedures::claimPatientName(QStringLiteral("p")),
                            inPatients ? QStringLiteral("Billing.tbBillDailyBill")
                                       : QStringLiteral("Billing.tbBillOPDailyOut")),
                   {args.value(2).toString().trimmed(), period.from, period.until}, source);
    return r;
}

// The claims discharged in a period that the insurer has not paid anything on and has not
// denied: the benefit the hospital may still receive. Arguments: start, end, member-type code,
// patient-type code ("0" every patient, "1" in-patients, "2" out-patients, "3" direct filers;
// "4" to "6" the same for every member type, the member type not read). Columns:
// MemberTypeName, IDNum, PatientName, PatientKind, DischargeDate, TransDate, HospitalShare,
// DoctorsShare, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_PossibleBenefit", 4)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const int type = args.value(3).toString().trimmed().toInt();
    QString sql =
        QStringLiteral(
            "SELECT COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, p.IDNum, %1 AS "
            "PatientName, p.DischargeDate, p.TransDate, "
            "%2 FROM Benevant.tbMedPatient p %3"
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND COALESCE(p.PaymentDenied, 0) = "
            "0 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum)")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins));
    db::Params params;
    params.add(period.from).add(period.until);
    if (type >= 0 && type <= 3) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(args.value(2).toString().trimmed().toInt());
    }
    switch (type == 4 ? 0 : (type > 4 ? type - 4 : type)) {
    case 1:
        sql += QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D')");
        break;
    case 2:
        sql += QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'B'");
        break;
    case 3:
        sql += QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D'");
        break;
    default:
        break;
    }
    sql += QStringLiteral(" ORDER BY p.MemberType, p.DischargeDate, p.IDNum");
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const db::Money total = db::Money::fromVariant(row[5]) + db::Money::fromVariant(row[6]);
        rows.push_back({row[0], row[1], row[2], patientKind(row[1].toString()), row[3], row[4],
                        row[5], row[6], total.toVariant()});
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("MemberTypeName"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"), QStringLiteral("PatientKind"),
                            QStringLiteral("DischargeDate"), QStringLiteral("TransDate"),
                            QStringLiteral("HospitalShare"), QStringLiteral("DoctorsShare"),
                            QStringLiteral("Total")},
                           std::move(rows));
    return r;
}

// The claims not yet transmitted whose filing time (60 days after discharge) runs out within
// 15 days of a day, optionally of one member type (its code as text, empty for all).
// Arguments: member type, the day (empty: the server's date). Columns: MemberTypeName, IDNum,
// PatientName, MemberNumber, AdmissionDate, DischargeDate, Deadline, DaysLeft, Claims.
BENEVANT_PROCEDURE("Benevant..MedicRep_NearlyElapsedClaims", 2)
{
    const auto given = db::date::fromVariant(args.value(1));
    const QDate today = given ? given->date() : conn.serverNow().date();
    QString sql =
        QStringLiteral("SELECT COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, p.IDNum, %1 AS "
                       "PatientName, r.MemberNumber, "
                       "p.AdmissionDate, p.DischargeDate, %2 FROM Benevant.tbMedPatient p %3"
                       "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = p.IDNum "
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransDate IS NULL")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins));
    db::Params params;
    params.add(QDateTime(today.addDays(-60), QTime(0, 0)))
        .add(QDateTime(today.addDays(-44), QTime(0, 0)));
    bool numeric = false;
    const int memberType = args.value(0).toString().trimmed().toInt(&numeric);
    if (numeric) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType);
    }
    sql += QStringLiteral(" ORDER BY p.DischargeDate, p.IDNum");
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const auto discharged = db::date::fromVariant(row[5]);
        const QDate deadline = discharged ? discharged->date().addDays(60) : QDate();
        const db::Money claims = db::Money::fromVariant(row[6]) + db::Money::fromVariant(row[7]);
        rows.push_back({row[0], row[1], row[2], row[3], row[4], row[5],
                        QDateTime(deadline, QTime(0, 0)), int(today.daysTo(deadline)),
                        claims.toVariant()});
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("MemberTypeName"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"), QStringLiteral("MemberNumber"),
                            QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
                            QStringLiteral("Deadline"), QStringLiteral("DaysLeft"),
                            QStringLiteral("Claims")},
                           std::move(rows));
    return r;
}

// The claims discharged in a period by what the insurer paid against what it was asked for.
// Arguments: start, end, the report type (text, a blank before the number allowed), the
// patient type's list position ("0" every patient, "1" in-patients, "2" out-patients, "3"
// direct filers) and the member type's name (empty for every type). Types 1 to 4 keep the
// unpaid, under-paid, fully paid and over-paid claims, any other type from 1 to 4's lists
// every claim; 5 to 13 keep the claims with payments that are under-paid (5, 8, 11), over-paid
// (6, 9, 12) or fully paid (7, 10, 13), of every member, individual members (8 to 10) or
// company members (11 to 13). Columns: Status, IDNum, PatientName, MemberTypeName,
// Confinement ("mm/dd/yyyy - mm/dd/yyyy"), Claim, Paid, Balance.
BENEVANT_PROCEDURE("Benevant..MedicRep_PaymentStatusList", 5)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const int type = args.value(2).toString().trimmed().toInt();
    const int patientType = args.value(3).toString().trimmed().toInt();
    const QString memberType = args.value(4).toString().trimmed().toUpper();
    QString sql =
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS "
                       "MemberTypeName, p.AdmissionDate, p.DischargeDate, "
                       "%2, COALESCE((SELECT SUM(COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0)) FROM "
                       "Benevant.tbMedPayment y "
                       "WHERE y.IDNum = p.IDNum), 0) AS Paid, COALESCE(p.EmployerNum, '') AS "
                       "EmployerNum FROM Benevant.tbMedPatient p %3"
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins));
    db::Params params;
    params.add(period.from).add(period.until);
    if (!memberType.isEmpty()) {
        sql += QStringLiteral(" AND UPPER(TRIM(COALESCE(t.Name, ''))) = ?");
        params.add(memberType);
    }
    switch (patientType) {
    case 1:
        sql += QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D')");
        break;
    case 2:
        sql += QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'B'");
        break;
    case 3:
        sql += QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D'");
        break;
    default:
        break;
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &row : rs.rows()) {
        const db::Money claim = db::Money::fromVariant(row[5]) + db::Money::fromVariant(row[6]);
        const db::Money paid = db::Money::fromVariant(row[7]);
        const db::Money balance = claim - paid;
        const bool company = !row[8].toString().trimmed().isEmpty();
        const QString status = paid.isZero()           ? QStringLiteral("UNPAID")
                               : balance > db::Money() ? QStringLiteral("UNDERPAID")
                               : balance < db::Money() ? QStringLiteral("OVERPAID")
                                                       : QStringLiteral("FULLYPAID");
        bool keep = true;
        if (type >= 1 && type <= 4) {
            static const char *const kinds[] = {"UNPAID", "UNDERPAID", "FULLYPAID", "OVERPAID"};
            keep = status == QLatin1String(kinds[type - 1]);
        } else if (type >= 5 && type <= 13) {
            static const char *const kinds[] = {"UNDERPAID", "OVERPAID", "FULLYPAID"};
            keep = status == QLatin1String(kinds[(type - 5) % 3]) &&
                   (type <= 7 || (type <= 10 ? !company : company));
        }
        if (!keep)
            continue;
        const auto admitted = db::date::fromVariant(row[3]);
        const auto discharged = db::date::fromVariant(row[4]);
        const QString confinement = (admitted ? db::date::toMdy(*admitted) : QString()) +
                                    QStringLiteral(" - ") +
                                    (discharged ? db::date::toMdy(*discharged) : QString());
        rows.push_back({status, row[0], row[1], row[2], confinement, claim.toVariant(),
                        paid.toVariant(), balance.toVariant()});
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Status"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"), QStringLiteral("MemberTypeName"),
                            QStringLiteral("Confinement"), QStringLiteral("Claim"),
                            QStringLiteral("Paid"), QStringLiteral("Balance")},
                           std::move(rows));
    return r;
}

// The transmittals deleted in a period: each claim taken back out of a transmittal, with who
// sent it and who deleted it. Arguments: start, end. Columns: DateDeleted, DeletedBy, IDNum,
// PatientName, MemberTypeName, TransDate, TransBatch, isRefiled, SentBy.
BENEVANT_PROCEDURE("Benevant..MedicRep_TransmittalDeleted", 2)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows =
        conn.query(QStringLiteral("SELECT x.DateDeleted, x.DeletedBy, x.IDNum, %1 AS PatientName, "
                                  "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                                  "x.TransDate, x.TransBatch, x.isRefiled, x.SentBy FROM "
                                  "Benevant.tbMedTransmittalDeleted x "
                                  "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = x.IDNum LEFT "
                                  "JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                                  "WHERE x.DateDeleted >= ? AND x.DateDeleted < ? ORDER BY "
                                  "x.DateDeleted, x.IDNum, x.DeletedID")
                       .arg(procedures::claimPatientName(QStringLiteral("p"))),
                   {period.from, period.until}, source);
    return r;
}
