#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PatientTypeSql.h"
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
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentStatusList", 5)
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
                       "EmployerNum, p.LastName AS SortLast, p.FirstName AS SortFirst "
                       "FROM Benevant.tbMedPatient p %3"
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins));
    db::Params params;
    params.add(period.from).add(period.until);
    if (!memberType.isEmpty()) {
        sql += QStringLiteral(" AND UPPER(TRIM(COALESCE(t.Name, ''))) = ?");
        params.add(memberType);
    }
    sql += procedures::patientKindCondition(procedures::patientKindAt(patientType, 0));
    // The kinds a type keeps, chosen by the statement (the amounts to the fourth decimal, as
    // the money type reads them), so the report's first page waits for its first rows only.
    const QString claimSql =
        QStringLiteral("(ROUND(s.HospitalShare, 4) + ROUND(s.DoctorsShare, 4))");
    const QString paidSql = QStringLiteral("ROUND(s.Paid, 4)");
    const QString unpaid = QStringLiteral("ABS(%1) < 0.00005").arg(paidSql);
    const QString under = QStringLiteral("%1 - %2 > 0.00005").arg(claimSql, paidSql);
    const QString over = QStringLiteral("%1 - %2 < -0.00005").arg(claimSql, paidSql);
    const QString fully = QStringLiteral("ABS(%1 - %2) < 0.00005").arg(claimSql, paidSql);
    QString chosen;
    if (type >= 1 && type <= 4) {
        const QString kinds[] = {unpaid, under, fully, over};
        chosen =
            type == 1 ? unpaid : QStringLiteral("NOT (%1) AND %2").arg(unpaid, kinds[type - 1]);
    } else if (type >= 5 && type <= 13) {
        const QString kinds[] = {under, over, fully};
        chosen = QStringLiteral("NOT (%1) AND %2").arg(unpaid, kinds[(type - 5) % 3]);
        if (type >= 8)
            chosen += type <= 10 ? QStringLiteral(" AND TRIM(s.EmployerNum) = ''")
                                 : QStringLiteral(" AND TRIM(s.EmployerNum) <> ''");
    }
    sql = QStringLiteral("SELECT s.* FROM (%1) s%2 ORDER BY s.SortLast, s.SortFirst, s.IDNum")
              .arg(sql, chosen.isEmpty() ? QString() : QStringLiteral(" WHERE ") + chosen);

    db::RowQuery q;
    q.sql = sql;
    q.params = params;
    q.columns = QStringList{QStringLiteral("Status"),      QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"), QStringLiteral("MemberTypeName"),
                            QStringLiteral("Confinement"), QStringLiteral("Claim"),
                            QStringLiteral("Paid"),        QStringLiteral("Balance")};
    q.shape = [type](QVector<QVariant> &row) {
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
            return false;
        const auto admitted = db::date::fromVariant(row[3]);
        const auto discharged = db::date::fromVariant(row[4]);
        const QString confinement = (admitted ? db::date::toMdy(*admitted) : QString()) +
                                    QStringLiteral(" - ") +
                                    (discharged ? db::date::toMdy(*discharged) : QString());
        row = QVector<QVariant>{status,           row[0],
                                row[1],           row[2],
                                confinement,      claim.toVariant(),
                                paid.toVariant(), balance.toVariant()};
        return true;
    };
    return q;
}
