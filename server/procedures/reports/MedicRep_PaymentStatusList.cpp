#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimStatisticsSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_statistics;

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
