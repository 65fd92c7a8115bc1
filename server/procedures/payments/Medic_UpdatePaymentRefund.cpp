#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// The refund of a claim's over-payment: admission, refunded flag (1/0), refund date
// ("mm/dd/yyyy"), amount refunded, voucher, debit memo, doctors' part refunded. Raises when
// the claim has no header row, so a refund never vanishes silently.
BENEVANT_PROCEDURE("Benevant..Medic_UpdatePaymentRefund", 7)
{
    const QDate refunded =
        db::date::requireDate(args.value(2), source, QStringLiteral("refund date"));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET isRefunded = ?, RefundDate = ?, TotalRefunded = ?, "
            "VoucherNum = ?, DebitMemo = ?, DoctorRefunded = ? WHERE IDNum = ?"),
        {args.value(1).toInt() == 1 ? 1 : 0, QDateTime(refunded, QTime(0, 0)),
         db::Money::fromVariant(args.value(3)).rounded().toVariant(),
         args.value(4).toString().trimmed(), args.value(5).toString().trimmed(),
         db::Money::fromVariant(args.value(6)).rounded().toVariant(),
         args.value(0).toString().trimmed()},
        source);
    if (r.affected == 0)
        throw db::DbError(
            source, QStringLiteral("there is no claim %1").arg(args.value(0).toString().trimmed()));
    return r;
}
