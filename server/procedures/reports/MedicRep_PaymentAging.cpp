#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimProgressSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_progress;

// How long the insurer took: the claims whose first payment falls in the period, with the
// days from the transmittal to that payment. Arguments: start, end. DaysOut is that count.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentAging", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    // Only the claims paid in the period can have their first payment there: they are found
    // through the payments' dates, not by reading every claim.
    db::RowQuery q = db::RowQuery::of(
        QStringLiteral("SELECT * FROM (SELECT ") + claimColumns() +
            QStringLiteral(", (SELECT MIN(f.DatePaid) FROM Benevant.tbMedPayment f WHERE f.IDNum = "
                           "p.IDNum) AS FirstPaid") +
            QLatin1String(kFromClaims) +
            QStringLiteral(
                "WHERE p.IDNum IN (SELECT g.IDNum FROM Benevant.tbMedPayment g "
                "WHERE g.DatePaid >= ? AND g.DatePaid < ?)) x "
                "WHERE x.FirstPaid >= ? AND x.FirstPaid < ? ORDER BY x.FirstPaid, x.IDNum"),
        {p.from, p.until, p.from, p.until});
    q.added << QStringLiteral("DaysOut") << QStringLiteral("PaidWithin");
    q.shape = [](QVector<QVariant> &r) {
        // TransDate, then FirstPaid after claimColumns().
        const auto sent = db::date::fromVariant(r[7]);
        const auto paid = db::date::fromVariant(r[13]);
        if (sent && paid) {
            const qint64 days = std::max<qint64>(0, sent->date().daysTo(paid->date()));
            r << days
              << (days <= 60   ? QStringLiteral("Within 60 days")
                  : days <= 90 ? QStringLiteral("61 - 90 days")
                               : QStringLiteral("Over 90 days"));
        } else {
            r << QVariant() << QStringLiteral("Not transmitted");
        }
        return true;
    };
    return q;
}
