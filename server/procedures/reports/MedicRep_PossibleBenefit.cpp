#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PatientTypeSql.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimStatisticsSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_statistics;

// The claims discharged in a period that the insurer has not paid anything on and has not
// denied: the benefit the hospital may still receive. Arguments: start, end, member-type code,
// patient-type code ("0" every patient, "1" in-patients, "2" out-patients, "3" direct filers;
// "4" to "6" the same for every member type, the member type not read). Columns:
// MemberTypeName, IDNum, PatientName, PatientKind, DischargeDate, TransDate, HospitalShare,
// DoctorsShare, Total.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PossibleBenefit", 4)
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
    sql +=
        procedures::patientKindCondition(procedures::patientKindAt(type >= 4 ? type - 4 : type, 0));
    sql += QStringLiteral(" ORDER BY p.MemberType, p.DischargeDate, p.IDNum");
    db::RowQuery q = db::RowQuery::of(sql, params);
    q.columns = QStringList{QStringLiteral("MemberTypeName"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"),    QStringLiteral("PatientKind"),
                            QStringLiteral("DischargeDate"),  QStringLiteral("TransDate"),
                            QStringLiteral("HospitalShare"),  QStringLiteral("DoctorsShare"),
                            QStringLiteral("Total")};
    q.shape = [](QVector<QVariant> &row) {
        const db::Money total = db::Money::fromVariant(row[5]) + db::Money::fromVariant(row[6]);
        row = QVector<QVariant>{row[0],           row[1], row[2], patientKind(row[1].toString()),
                                row[3],           row[4], row[5], row[6],
                                total.toVariant()};
        return true;
    };
    return q;
}
