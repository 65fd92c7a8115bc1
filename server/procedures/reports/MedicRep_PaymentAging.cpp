#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimProgressSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_progress;

// How long the insurer took: the claims whose first payment falls in the period, with the
// days from the transmittal to that payment. Arguments: start, end. DaysOut is that count.
BENEVANT_PROCEDURE("Benevant..MedicRep_PaymentAging", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT * FROM (SELECT ") + claimColumns() +
            QStringLiteral(", (SELECT MIN(f.DatePaid) FROM Benevant.tbMedPayment f WHERE f.IDNum = "
                           "p.IDNum) AS FirstPaid") +
            QLatin1String(kFromClaims) +
            QStringLiteral(
                ") x WHERE x.FirstPaid >= ? AND x.FirstPaid < ? ORDER BY x.FirstPaid, x.IDNum"),
        {p.from, p.until}, source);
    const int transAt = rs.columnIndex(QStringLiteral("TransDate"));
    const int paidAt = rs.columnIndex(QStringLiteral("FirstPaid"));
    QStringList names = rs.columns();
    names << QStringLiteral("DaysOut") << QStringLiteral("PaidWithin");
    QVector<QVector<QVariant>> out;
    for (const auto &row : rs.rows()) {
        const auto sent = db::date::fromVariant(row[transAt]);
        const auto paid = db::date::fromVariant(row[paidAt]);
        QVector<QVariant> r = row;
        if (sent && paid) {
            const qint64 days = std::max<qint64>(0, sent->date().daysTo(paid->date()));
            r << days
              << (days <= 60   ? QStringLiteral("Within 60 days")
                  : days <= 90 ? QStringLiteral("61 - 90 days")
                               : QStringLiteral("Over 90 days"));
        } else {
            r << QVariant() << QStringLiteral("Not transmitted");
        }
        out << r;
    }
    db::ProcResult result;
    result.rows = db::ResultSet(names, out);
    return result;
}
