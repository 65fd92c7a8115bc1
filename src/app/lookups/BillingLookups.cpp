/*
 * Answers cashier and billing questions through the connection passed in, with one query or one
 * stored procedure call per function. Keys are trimmed before they are bound, so stray blanks
 * around a number do not hide a row. The Money functions return a default Money when no row comes
 * back, so a caller cannot tell "not found" from a stored zero. GetORAmount differs: it returns
 * whether the receipt was found and leaves the amount as text in the shared Results(), where the
 * next call overwrites it. The rules in clients:: decide how a receipt number is completed and
 * which table, column and accounts are searched.
 */
#include "app/lookups/BillingLookups.h"

#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Params.h"
#include "platform/db/Text.h"

#include <cmath>

namespace app::lookups {

namespace {

// Builds the label passed along with a query, such as "BillingLookups.GetORAmount", so that the
// query can be traced to its function.
QString source(const char *name)
{
    return QStringLiteral("BillingLookups.%1").arg(QLatin1String(name));
}

} // namespace

// Completes the receipt number by the hospital's rules, picks the one query that fits its cashier
// records, then stores the amount found. `receipt` is taken by value because it is edited here.
bool GetORAmount(db::Connection &c, QString receipt)
{
    LookupResults &r = Results();
    // Set before the query, so neither a missing receipt nor a failing query leaves the amount of
    // an earlier receipt in the shared results.
    r.ORAmountText = QStringLiteral("0");
    // The prefix and the suffix are added only where the number lacks them. With both rules on,
    // "123" becomes "OR123" and then "OR123N", while "OR123N" stays as it is.
    if (!receipt.trimmed().startsWith(QLatin1String("OR")) && clients::receiptNumbersTakeOR())
        receipt.prepend(QLatin1String("OR"));
    if (clients::receiptNumbersEndInN() && !receipt.trimmed().endsWith(QLatin1Char('N')))
        receipt = receipt.trimmed() + QLatin1Char('N');
    const QString number = receipt.trimmed();

    QString sql;
    db::Params params{number};
    // Must name the column that the chosen SELECT returns, since the amount is read by this name
    // below. Only the CheckAmount case changes it.
    QString amountColumn = QStringLiteral("Amount");
    const clients::ReceiptAmount from = clients::receiptAmount();
    if (from == clients::ReceiptAmount::CashLumpSum) {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashLumpSum WHERE RefNum = ?");
    } else if (from == clients::ReceiptAmount::CashMuPm) {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND "
                             "RevenueID IN ('MU', 'PM') "
                             "AND IDNum = 'CASH'");
    } else if (from == clients::ReceiptAmount::CpP12) {
        sql = QStringLiteral(
            "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID = 'CP' "
            "AND IDNum = 'P12'");
    } else if (from == clients::ReceiptAmount::CheckAmount) {
        sql = QStringLiteral("SELECT CheckAmount FROM Billing.tbCashORMaster WHERE RefNum = ?");
        amountColumn = QStringLiteral("CheckAmount");
    } else {
        // The insurer's accounts and the hospital's own; an unset hospital account matches none.
        sql = QStringLiteral(
            "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID = 'CP' "
            "AND IDNum IN ('VLDA', 'VLGS', 'VLOW', 'VLDA-SSS', 'VLDA-GSI', 'VLDA-OWW', ?)");
        // This account fills the second placeholder, so it is added after the receipt number. A
        // null inside IN equals no stored IDNum, while a blank text could match rows whose IDNum
        // is blank; the six fixed accounts still match either way.
        const QString account = Settings().AccountNum.trimmed();
        params.add(account.isEmpty() ? db::Params::null() : QVariant(account));
    }
    const db::ResultSet rs = c.query(sql, params, source("GetORAmount"));
    // No row can also mean that the receipt exists but under a revenue code or account that the
    // chosen query does not accept.
    if (rs.isEmpty())
        return false;
    r.ORAmountText = db::text::plain(rs.money(amountColumn));
    return true;
}

// Adds two sums over the same receipt: payments less their tax, and payments to doctors. With
// payments of 1000, tax of 100 and doctors' payments of 500 the result is 1400.
db::Money GetORBalance(db::Connection &c, const QString &ORNumber, const QString &IDNum)
{
    const QString orNumber = ORNumber.trimmed();
    const QString idNum = IDNum.trimmed();
    // The same condition goes into both subqueries, because arg() replaces every %1 in the text.
    const QString others = idNum.isEmpty() ? QString() : QStringLiteral(" AND IDNum <> ?");
    // Placeholders are filled by position, so the values must follow the order of the subqueries.
    // Receipt "OR12" with admission "77" binds OR12, 77, OR12, 77; with a blank admission it binds
    // OR12, OR12. A change to the condition needs the same change here.
    db::Params params{orNumber};
    if (!idNum.isEmpty())
        params.add(idNum);
    params.add(orNumber);
    if (!idNum.isEmpty())
        params.add(idNum);
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT (SELECT COALESCE(SUM(Amount), 0) - COALESCE(SUM(Tax), 0) "
                               "FROM Benevant.tbMedPayment "
                               "WHERE ORNumber = ?%1) AS Payments, "
                               "(SELECT COALESCE(SUM(Payment), 0) FROM Benevant.tbMedDoctors WHERE "
                               "ORNumber = ?%1) AS Doctors")
                    .arg(others),
                params, source("GetORBalance"));
    if (rs.isEmpty())
        return {};
    return rs.money(QStringLiteral("Payments")) + rs.money(QStringLiteral("Doctors"));
}

// The answer is whether the procedure returns a row at all; no column of it is read.
bool IsCompanyAccount(db::Connection &c, const QString &accountNum)
{
    return !c.callQuery(QStringLiteral("Patient_Data..SP_AOPD_CheckCompanyAccount"),
                        {accountNum.trimmed()})
                .isEmpty();
}

db::Money GetHMOAmount(db::Connection &c, const QString &IDNum, const QString &category)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_GetHMOAmount"),
                                         {IDNum.trimmed(), category.trimmed()});
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("HMO"));
}

db::Money GetDiscountAmount(db::Connection &c, const QString &IDNum, const QString &category)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_GetDiscountAmount"),
                                         {IDNum.trimmed(), category.trimmed()});
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Discount"));
}

// Reads one charge line with revenue code 'MD' whose ItemID is the doctor's code; it does not add
// up several lines.
db::Money GetDoctorHMO(db::Connection &c, const QString &IDNum, const QString &docCode)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT HMO FROM Billing.tbBillHMOChargesDetailed "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'MD' LIMIT 1"),
                {IDNum.trimmed(), docCode.trimmed()}, source("GetDoctorHMO"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("HMO"));
}

db::Money GetDoctorFDAmount(db::Connection &c, const QString &IDNum, const QString &docCode)
{
    const QString idNum = IDNum.trimmed();
    const QString doc = docCode.trimmed();
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT Amount, 1 AS Source, LineID FROM Billing.tbBillDailyBill "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD' "
                       "UNION ALL SELECT Amount, 2 AS Source, LineID FROM Billing.tbBillOPDailyOut "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD' "
                       "ORDER BY Source, LineID LIMIT 1"),
        {idNum, doc, idNum, doc}, source("GetDoctorFDAmount"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Amount"));
}

} // namespace app::lookups
