#include "procedures/payments/PaymentSplit.h"

// The batch window's posting: the split as the single payment's, then the over-payment and
// the payment amount as typed (arguments 12 and 13, texts; empty is none). The caller runs
// it in one transaction, so an unreadable amount leaves the split unwritten too.
BENEVANT_PROCEDURE("Benevant..Medic_UpdatePaymentRoomDrugOthers_Batch", 13)
{
    procedures::postPaymentSplit(conn, args, source);

    auto amount = [&](int i, const char *what) -> QVariant {
        const QString typed = args.value(i).toString().trimmed();
        if (typed.isEmpty())
            return db::Params::null();
        QString refusal;
        const auto m = db::Money::parse(typed, &refusal);
        if (!m)
            throw db::DbError(
                source, refusal.isEmpty()
                            ? QStringLiteral("the %1 is not an amount").arg(QLatin1String(what))
                            : refusal);
        return QVariant::fromValue(m->rounded());
    };
    const QVariant overPayment = amount(11, "over-payment");
    const QVariant payment = amount(12, "payment amount");

    const QString orderText = args.value(9).toString().trimmed();
    QVariantList values{overPayment, payment, args.value(0).toString().trimmed(),
                        args.value(1).toString().trimmed()};
    QString where = QStringLiteral("IDNum = ? AND ORNumber = ?");
    if (!orderText.isEmpty() && orderText != QLatin1String("0")) {
        where += QStringLiteral(" AND PaymentOrder = ?");
        values << orderText.toInt();
    }
    conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPayment SET RefundAmount = ?, PaymentAmount = ? WHERE %1")
            .arg(where),
        db::Params(values), source);
    return {};
}
