// The company accounts with claims the insurer paid but not in full, for the underpayment
// summary's company list: one column Company holding the name padded to 100 characters and
// then the account number padded to 10. A claim counts as it does on the summary itself
// (discharged in the period, a payment posted, something still owed). Two empty dates mean
// no period: every company with such a claim.
//
//   Medic_GetBenevantCompanyWithVLDAUnderPaid(start, end)    dates "mm/dd/yyyy" or both ""
#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

BENEVANT_ROWS_PROCEDURE("Benevant..Medic_GetBenevantCompanyWithVLDAUnderPaid", 2)
{
    const bool anyPeriod = args.value(0).toString().trimmed().isEmpty() &&
                           args.value(1).toString().trimmed().isEmpty();
    db::Params params;
    QString period;
    if (!anyPeriod) {
        const QDate from =
            db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
        const QDate to = db::date::requireDate(args.value(1), source, QStringLiteral("end date"));
        period = QStringLiteral(" AND p.DischargeDate >= ? AND p.DischargeDate < ?");
        params.add(QDateTime(from, QTime(0, 0)));
        params.add(QDateTime(to.addDays(1), QTime(0, 0)));
    }
    // The claim and the payments as the summary's receivables rows reckon them.
    const QString claim = procedures::computedClaimSql(QStringLiteral("p.IDNum"));
    const QString paid = procedures::totalPaidSql(QStringLiteral("p.IDNum"));
    const QString sql =
        QStringLiteral(
            "SELECT SUBSTR(TRIM(COALESCE(c.Company, '')) || '%1', 1, 100) || "
            "SUBSTR(TRIM(c.AccountNum) || '%2', 1, 10) AS Company "
            "FROM Patient_Data.tbCompany c WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient ac "
            "JOIN Benevant.tbMedPatient p ON p.IDNum = ac.IDNum WHERE ac.AccountNum = "
            "c.AccountNum%3 "
            "AND EXISTS (SELECT 1 FROM Benevant.tbMedPayment e WHERE e.IDNum = p.IDNum) "
            "AND ROUND(%4 - %5, 2) > 0) ORDER BY c.Company, c.AccountNum")
            .arg(QString(100, QLatin1Char(' ')), QString(10, QLatin1Char(' ')), period, claim,
                 paid);
    return db::RowQuery::of(sql, params);
}
