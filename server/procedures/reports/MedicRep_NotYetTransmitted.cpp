#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimStatisticsSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_statistics;

// The claims discharged in a period that are not transmitted yet, with the attending
// doctor (the first physician line of the claim, else the admission's attending doctor).
// Arguments: start, end, and "DOCTOR" to have them by doctor (else by discharge). Columns:
// DoctorID, DoctorName, IDNum, PatientName, PatientKind, MemberTypeName, AdmissionDate,
// DischargeDate, HospitalShare, DoctorsShare.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_NotYetTransmitted", -1)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    // By doctor the statement sorts them (a discharge's order kept within a doctor), so a
    // report's first page waits for its first rows only.
    const bool byDoctor = args.value(2).toString().trimmed().toUpper() == QLatin1String("DOCTOR");
    const QString select =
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
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransDate IS NULL")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins));
    db::RowQuery q = db::RowQuery::of(
        QStringLiteral("SELECT s.* FROM (%1) s ORDER BY %2s.DischargeDate, s.IDNum")
            .arg(select, byDoctor ? QStringLiteral("s.DoctorName, s.DoctorID, ") : QString()),
        {period.from, period.until});
    q.columns = QStringList{QStringLiteral("DoctorID"),      QStringLiteral("DoctorName"),
                            QStringLiteral("IDNum"),         QStringLiteral("PatientName"),
                            QStringLiteral("PatientKind"),   QStringLiteral("MemberTypeName"),
                            QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
                            QStringLiteral("HospitalShare"), QStringLiteral("DoctorsShare")};
    q.shape = [](QVector<QVariant> &row) {
        row = QVector<QVariant>{row[0], row[1], row[2], row[3], patientKind(row[2].toString()),
                                row[4], row[5], row[6], row[7], row[8]};
        return true;
    };
    return q;
}

// The claims discharged in a period and not transmitted yet, by their filing deadline (60
// days after discharge), with the days left from the period's last day. Arguments: start,
// end, and "SUMMARY" for one row a deadline. Columns of the details: Deadline, DaysLeft,
// IDNum, PatientName, PatientKind, MemberTypeName, DischargeDate, HospitalShare,
// DoctorsShare; of the summary: Deadline, DaysLeft, Claims, HospitalShare, DoctorsShare.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_LapsingClaims", -1)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const QDate asOf = period.until.date().addDays(-1);
    const QString select =
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS "
                       "MemberTypeName, "
                       "p.DischargeDate, %2 FROM Benevant.tbMedPatient p %3"
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransDate IS NULL")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins));
    const auto deadlineOf = [](const QVariant &discharged) {
        const auto d = db::date::fromVariant(discharged);
        return d ? d->date().addDays(60) : QDate();
    };
    const bool summary = args.value(2).toString().trimmed().toUpper() == QLatin1String("SUMMARY");
    if (summary) {
        // One row a day of discharge, counted and summed by the statement.
        db::RowQuery q = db::RowQuery::of(
            QStringLiteral("SELECT MIN(s.DischargeDate) AS DischargeDate, COUNT(*) AS Claims, "
                           "SUM(s.HospitalShare) AS HospitalShare, SUM(s.DoctorsShare) AS "
                           "DoctorsShare FROM (SELECT SUBSTR(CAST(c.DischargeDate AS VARCHAR(30)), "
                           "1, 10) AS DischargeDay, c.* FROM (%1) c) s GROUP BY s.DischargeDay "
                           "ORDER BY s.DischargeDay")
                .arg(select),
            {period.from, period.until});
        q.columns = QStringList{QStringLiteral("Deadline"), QStringLiteral("DaysLeft"),
                                QStringLiteral("Claims"), QStringLiteral("HospitalShare"),
                                QStringLiteral("DoctorsShare")};
        q.shape = [asOf, deadlineOf](QVector<QVariant> &row) {
            const QDate deadline = deadlineOf(row[0]);
            row = QVector<QVariant>{QDateTime(deadline, QTime(0, 0)), int(asOf.daysTo(deadline)),
                                    row[1].toInt(), db::Money::fromVariant(row[2]).toVariant(),
                                    db::Money::fromVariant(row[3]).toVariant()};
            return true;
        };
        return q;
    }
    db::RowQuery q = db::RowQuery::of(select + QStringLiteral(" ORDER BY p.DischargeDate, p.IDNum"),
                                      {period.from, period.until});
    q.columns = QStringList{QStringLiteral("Deadline"),      QStringLiteral("DaysLeft"),
                            QStringLiteral("IDNum"),         QStringLiteral("PatientName"),
                            QStringLiteral("PatientKind"),   QStringLiteral("MemberTypeName"),
                            QStringLiteral("DischargeDate"), QStringLiteral("HospitalShare"),
                            QStringLiteral("DoctorsShare")};
    q.shape = [asOf, deadlineOf](QVector<QVariant> &row) {
        const QDate deadline = deadlineOf(row[3]);
        row = QVector<QVariant>{QDateTime(deadline, QTime(0, 0)),
                                int(asOf.daysTo(deadline)),
                                row[0],
                                row[1],
                                patientKind(row[0].toString()),
                                row[2],
                                row[3],
                                row[4],
                                row[5]};
        return true;
    };
    return q;
}

// The claims not yet transmitted whose filing time (60 days after discharge) runs out within
// 15 days of a day, optionally of one member type (its code as text, empty for all).
// Arguments: member type, the day (empty: the server's date). Columns: MemberTypeName, IDNum,
// PatientName, MemberNumber, AdmissionDate, DischargeDate, Deadline, DaysLeft, Claims.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_NearlyElapsedClaims", 2)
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
    db::RowQuery q = db::RowQuery::of(sql, params);
    q.columns = QStringList{QStringLiteral("MemberTypeName"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"),    QStringLiteral("MemberNumber"),
                            QStringLiteral("AdmissionDate"),  QStringLiteral("DischargeDate"),
                            QStringLiteral("Deadline"),       QStringLiteral("DaysLeft"),
                            QStringLiteral("Claims")};
    q.shape = [today](QVector<QVariant> &row) {
        const auto discharged = db::date::fromVariant(row[5]);
        const QDate deadline = discharged ? discharged->date().addDays(60) : QDate();
        const db::Money claims = db::Money::fromVariant(row[6]) + db::Money::fromVariant(row[7]);
        row = QVector<QVariant>{row[0],
                                row[1],
                                row[2],
                                row[3],
                                row[4],
                                row[5],
                                QDateTime(deadline, QTime(0, 0)),
                                int(today.daysTo(deadline)),
                                claims.toVariant()};
        return true;
    };
    return q;
}
