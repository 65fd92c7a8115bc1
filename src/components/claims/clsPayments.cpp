/*
 * Reads, totals and records the payments of one admission. Each method works on the connection its
 * caller passes in, so it can take part in that caller's transaction, and trims the admission
 * number before using it. Reading and totalling query tbMedPayment directly, while recording goes
 * through a stored procedure.
 */
#include "components/claims/ClaimTree.h"

#include "platform/db/Connection.h"

colPayments clsPayments::PaymentList(db::Connection &c, const QString &idNum) const
{
    colPayments list;
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT ORNumber, DatePaid, Amount, Tax, PaymentOrder FROM Benevant.tbMedPayment "
            "WHERE IDNum = ? ORDER BY PaymentOrder, PaymentID"),
        {idNum.trimmed()}, QStringLiteral("clsPayments.PaymentList"));
    for (const auto &row : rs.rows()) {
        clsPaymentLine l;
        // Columns are read by position, so these indexes must follow the order of the SELECT list.
        l.ORNumber = row[0].toString();
        // A value that yields no date leaves DatePaid as the new line had it.
        if (const auto d = db::date::fromVariant(row[1]))
            l.DatePaid = d->date();
        l.Amount = db::Money::fromVariant(row[2]);
        l.Tax = db::Money::fromVariant(row[3]);
        l.PaymentOrder = row[4].isNull() ? 0 : row[4].toInt();
        list.append(std::move(l));
    }
    return list;
}

// Adds amounts and taxes. Each SUM has its own COALESCE, so a missing tax cannot blank the total:
// amounts 1000 and 500 with taxes null and 20 give 1520.
db::Money clsPayments::TotalPayments(db::Connection &c, const QString &idNum) const
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) + COALESCE(SUM(Tax), 0) AS Total "
                               "FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("clsPayments.TotalPayments"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Total"));
}

int clsPayments::AddPayment(db::Connection &c, const QString &idNum, db::Money amount,
                            const QDate &datePaid, const QString &orNumber,
                            const QString &employeeCode) const
{
    if (idNum.trimmed().isEmpty())
        throw db::DbError(QStringLiteral("clsPayments.AddPayment"),
                          QStringLiteral("the payment has no admission number"));
    // The recording procedure numbers the payment; without a tax it leaves the column empty.
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_InsertPayment"),
                                         {idNum.trimmed(), amount.rounded().toVariant(), datePaid,
                                          orNumber.trimmed(), employeeCode.trimmed(), QVariant()});
    // Hands back the order number the procedure gave the payment.
    return rs.integer(QStringLiteral("PaymentOrder"));
}
