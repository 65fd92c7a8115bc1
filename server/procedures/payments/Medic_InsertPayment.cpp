#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// Records one insurer payment of a claim under the claim's next payment order: admission,
// amount, date paid ("mm/dd/yyyy" or a date), receipt, employee, tax (null: none). Returns
// the row's PaymentOrder. The unique key on (IDNum, PaymentOrder) makes a second recording of
// the same number fail instead of sharing it, for a claim without its row.
BENEVANT_PROCEDURE("Benevant..Medic_InsertPayment", 6)
{
    const QString id = args.value(0).toString().trimmed();
    if (id.isEmpty())
        throw db::DbError(source, QStringLiteral("the payment has no admission number"));
    const QDate paid = db::date::requireDate(args.value(2), source, QStringLiteral("date paid"));
    // The claim's row is written first: another workstation's payment to the claim waits
    // here until this one's transaction ends, then draws the order after it.
    conn.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET IDNum = IDNum WHERE IDNum = ?"),
                 {id}, source);
    const db::ResultSet next =
        conn.query(QStringLiteral("SELECT COALESCE(MAX(PaymentOrder), 0) + 1 AS NextOrder FROM "
                                  "Benevant.tbMedPayment WHERE IDNum = ?"),
                   {id}, source);
    const int order = next.integer(QStringLiteral("NextOrder"));
    const QVariant tax = args.value(5).isNull()
                             ? db::Params::null()
                             : db::Money::fromVariant(args.value(5)).rounded().toVariant();
    conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, DatePaid, UserID, "
            "PaymentOrder, DatePosted) VALUES (?, ?, ?, ?, ?, ?, ?, {{NOW}})"),
        {id, args.value(3).toString().trimmed(),
         db::Money::fromVariant(args.value(1)).rounded().toVariant(), tax,
         QDateTime(paid, QTime(0, 0)), args.value(4).toString().trimmed(), order},
        source);
    db::ProcResult r;
    r.affected = 1;
    r.rows = db::ResultSet({QStringLiteral("PaymentOrder")}, {{order}});
    return r;
}
