#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimStatisticsSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>
#include <map>

using namespace procedures::claim_statistics;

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
        l.monthName = db::text::monthYear(day);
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
