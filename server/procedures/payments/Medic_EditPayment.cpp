#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// Edits one payment of a claim: admission, amount, date paid, new receipt, old receipt (empty:
// any), employee, payment order, and optionally the tax. The payment is named by claim and
// payment order; the old receipt, when given, must match. Raises when no payment matches, so
// an edit is never a silent success.
BENEVANT_PROCEDURE("Benevant..Medic_EditPayment", -1)
{
    if (args.size() != 7 && args.size() != 8)
        throw db::DbError(source,
                          QStringLiteral("expects 7 or 8 arguments, got %1").arg(args.size()));
    const QString id = args.value(0).toString().trimmed();
    const QDate paid = db::date::requireDate(args.value(2), source, QStringLiteral("date paid"));
    bool orderOk = false;
    const int order = args.value(6).toString().trimmed().toInt(&orderOk);
    if (!orderOk || order <= 0)
        throw db::DbError(source, QStringLiteral("the payment order is not a number"));
    const QString oldOR = args.value(4).toString().trimmed();

    QString set = QStringLiteral("Amount = ?, DatePaid = ?, ORNumber = ?, UserID = ?");
    QVariantList values{db::Money::fromVariant(args.value(1)).rounded().toVariant(),
                        QDateTime(paid, QTime(0, 0)), args.value(3).toString().trimmed(),
                        args.value(5).toString().trimmed()};
    if (args.size() == 8) {
        set += QStringLiteral(", Tax = ?");
        values << db::Money::fromVariant(args.value(7)).rounded().toVariant();
    }
    QString where = QStringLiteral("IDNum = ? AND PaymentOrder = ?");
    values << id << order;
    if (!oldOR.isEmpty()) {
        where += QStringLiteral(" AND ORNumber = ?");
        values << oldOR;
    }
    db::ProcResult r;
    r.affected =
        conn.execute(QStringLiteral("UPDATE Benevant.tbMedPayment SET %1 WHERE %2").arg(set, where),
                     db::Params(values), source);
    if (r.affected == 0)
        throw db::DbError(
            source, QStringLiteral("there is no payment %1 of claim %2%3")
                        .arg(order)
                        .arg(id, oldOR.isEmpty() ? QString() : QStringLiteral(" under ") + oldOR));
    return r;
}
