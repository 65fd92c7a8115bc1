#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReceivableSql.h"

using namespace procedures::receivables;

BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimReceivables", 4)
{
    const QDate from = requireMdy(args.value(0), source, QStringLiteral("start date"));
    const QDate to = requireMdy(args.value(1), source, QStringLiteral("end date"));
    return query(source, from, to, args.value(2).toString(), args.value(3).toString());
}

// The company's or the patient's lists: (start, end, account number, hospital number, kind)
// with the kinds REFUNDABLE (over paid, not refunded yet, discharged in the period),
// REFUNDED (refunded in the period) and UNDERPAID (paid, still owed, discharged in the
// period); an empty account or hospital number means every one.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_AccountReceivables", 5)
{
    const QDate from = requireMdy(args.value(0), source, QStringLiteral("start date"));
    const QDate to = requireMdy(args.value(1), source, QStringLiteral("end date"));
    const QString kind = args.value(4).toString().trimmed().toUpper();
    if (kind != QLatin1String("REFUNDABLE") && kind != QLatin1String("REFUNDED") &&
        kind != QLatin1String("UNDERPAID"))
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kind));
    return query(source, from, to, QString(), kind, args.value(2).toString(),
                 args.value(3).toString());
}

BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimReceivablesByYear", 3)
{
    const int year = yearOf(args.value(0), source);
    return query(source, QDate(year, 1, 1), QDate(year, 12, 31), args.value(1).toString(),
                 args.value(2).toString());
}
