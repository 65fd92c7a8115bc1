/*
 * Runs the payment area's reads and saves over one borrowed connection, turning window values into
 * statement parameters and result rows into small structs. Saves open a db::Transaction and commit
 * only after their last statement, so an early return or an exception abandons the work. For a new
 * payment the order matters: lock the claim, check the receipt, draw the payment order, then post
 * the split under it. Selections take two steps, runSelection before selectedClaims.
 */
#include "payments/PaymentsDb.h"

#include "app/ClientRules.h"
#include "app/classes/AdditionalClass.h"

#include "components/claims/ClaimTree.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Params.h"
#include "platform/db/Text.h"

#include <QHash>

namespace payments {

namespace {

QString source(const char *what)
{
    return QStringLiteral("PaymentsDb.%1").arg(QLatin1String(what));
}

} // namespace

db::Money PaymentsDb::hospitalClaim(const QString &idNum)
{
    const db::ResultSet rs =
        m_conn.callQuery(QStringLiteral("Benevant..Medic_PaymentHospitalClaim"), {idNum.trimmed()});
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("HospitalClaim"));
}

RefundDetails PaymentsDb::refundDetails(const QString &idNum)
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT TotalRefunded, VoucherNum, DebitMemo, DoctorRefunded "
                                    "FROM Benevant.tbMedPatient "
                                    "WHERE IDNum = ?"),
                     {idNum.trimmed()}, source("refundDetails"));
    RefundDetails d;
    if (rs.isEmpty())
        return d;
    // Set only once a row is there: a patient with nothing refunded has found true and zero
    // amounts, an unknown one has found false and the same zeros.
    d.found = true;
    d.totalRefunded = rs.money(QStringLiteral("TotalRefunded"));
    d.voucherNum = rs.text(QStringLiteral("VoucherNum"));
    d.debitMemo = rs.text(QStringLiteral("DebitMemo"));
    d.doctorRefunded = rs.money(QStringLiteral("DoctorRefunded"));
    return d;
}

// The statement compares amounts for equality, so the argument is rounded first; digits beyond the
// stored ones would match no row. A payment whose order is null answers 0, the same as no payment
// at all.
int PaymentsDb::paymentOrderOf(const QString &idNum, db::Money amount)
{
    const db::ResultSet rs = m_conn.query(
        QStringLiteral(
            "SELECT COALESCE(PaymentOrder, 0) AS PaymentOrder FROM Benevant.tbMedPayment "
            "WHERE IDNum = ? AND Amount = ? ORDER BY PaymentOrder LIMIT 1"),
        {idNum.trimmed(), amount.rounded().toVariant()}, source("paymentOrderOf"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PaymentOrder"));
}

// A result of 0 can mean no payment under the receipt or one whose order is null; split uses the
// same COALESCE, so passing 0 on to it finds the latter.
int PaymentsDb::paymentOrderUnder(const QString &idNum, const QString &orNumber)
{
    const db::ResultSet rs = m_conn.query(
        QStringLiteral(
            "SELECT COALESCE(PaymentOrder, 0) AS PaymentOrder FROM Benevant.tbMedPayment "
            "WHERE IDNum = ? AND ORNumber = ? ORDER BY PaymentOrder LIMIT 1"),
        {idNum.trimmed(), orNumber.trimmed()}, source("paymentOrderUnder"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PaymentOrder"));
}

// The procedure gets the claim and the receipt but no payment order, so one payment out of several
// under the same receipt can't be singled out here.
void PaymentsDb::deletePayments(const QString &idNum, const QString &orNumber)
{
    db::Transaction tx(m_conn);
    m_conn.call(QStringLiteral("Benevant..Medic_DeletePayments"),
                {idNum.trimmed(), orNumber.trimmed()});
    tx.commit();
}

void PaymentsDb::saveRefund(const QString &idNum, bool refunded, const QDate &date,
                            db::Money amount, const QString &voucher, const QString &debitMemo,
                            db::Money doctorRefunded)
{
    db::Transaction tx(m_conn);
    m_conn.call(QStringLiteral("Benevant..Medic_UpdatePaymentRefund"),
                {idNum.trimmed(), refunded ? 1 : 0, db::text::mdy(date), amount.toVariant(),
                 voucher.trimmed(), debitMemo.trimmed(), doctorRefunded.toVariant()});
    tx.commit();
}

// Looks at one claim only: the same receipt number on another claim doesn't count, as one receipt
// can pay several claims. savePaymentOnce and saveBatch call it after the lock, so a payment
// posted just before is seen.
bool PaymentsDb::orExists(const QString &idNum, const QString &orNumber)
{
    return !m_conn
                .query(QStringLiteral("SELECT 1 FROM Benevant.tbMedPayment WHERE IDNum = ? AND "
                                      "ORNumber = ? LIMIT 1"),
                       {idNum.trimmed(), orNumber.trimmed()}, QStringLiteral("frmPayment.ORExists"))
                .isEmpty();
}

bool PaymentsDb::hasLaterPayment(const QString &idNum, const QString &orNumber, int paymentOrder)
{
    return paymentOrder > 1 && orExists(idNum, orNumber);
}

namespace {

// Shared by split and firstPayment. Each name read here must be in kSplitColumns, so a new field
// needs adding in both places.
PaymentSplit readSplit(const db::ResultSet &rs)
{
    PaymentSplit s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.roomBoard = rs.money(QStringLiteral("RoomBoardAmt"));
    s.drugs = rs.money(QStringLiteral("DrugAmt"));
    s.others = rs.money(QStringLiteral("OthersAmt"));
    s.orAmt = rs.money(QStringLiteral("ORAmt"));
    s.tax = rs.money(QStringLiteral("Tax"));
    s.refundAmount = rs.money(QStringLiteral("RefundAmount"));
    s.apvNum = rs.text(QStringLiteral("APVNum"));
    return s;
}

const QString kSplitColumns =
    QStringLiteral("RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, RefundAmount, APVNum");

} // namespace

PaymentSplit PaymentsDb::split(const QString &idNum, const QString &orNumber, int paymentOrder)
{
    // COALESCE in the condition lets order 0 match a row whose order is null; a plain equality
    // never matches null in SQL.
    return readSplit(m_conn.query(
        QStringLiteral("SELECT %1 FROM Benevant.tbMedPayment WHERE IDNum = ? AND ORNumber = ? "
                       "AND COALESCE(PaymentOrder, 0) = ?")
            .arg(kSplitColumns),
        {idNum.trimmed(), orNumber.trimmed(), paymentOrder}, source("split")));
}

// PaymentID breaks the tie between rows with equal orders, so the choice is settled;
// hospitalPayment sorts alike and therefore speaks of the same payment.
PaymentSplit PaymentsDb::firstPayment(const QString &idNum)
{
    return readSplit(m_conn.query(QStringLiteral("SELECT %1 FROM Benevant.tbMedPayment WHERE IDNum "
                                                 "= ? ORDER BY PaymentOrder, PaymentID LIMIT 1")
                                      .arg(kSplitColumns),
                                  {idNum.trimmed()}, source("firstPayment")));
}

// An empty result means the text is no whole number or no package with Status 1 has that id; a
// package priced at zero still returns an amount. Text such as 12A fails toInt and never reaches
// the database.
std::optional<db::Money> PaymentsDb::activePackageAmount(const QString &packageId)
{
    bool ok = false;
    const int id = packageId.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const db::ResultSet rs = m_conn.query(
        QStringLiteral(
            "SELECT Amount FROM Benevant.tbMedPackage WHERE PackageID = ? AND Status = 1"),
        {id}, source("activePackageAmount"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.money(QStringLiteral("Amount"));
}

db::Money PaymentsDb::doctorsPaid(const QString &idNum)
{
    const db::ResultSet rs = m_conn.query(
        QStringLiteral(
            "SELECT COALESCE(SUM(Payment), 0) AS Paid FROM Benevant.tbMedDoctors WHERE IDNum = ?"),
        {idNum.trimmed()}, source("doctorsPaid"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Paid"));
}

InsurerShare PaymentsDb::insurerShare(const QString &idNum)
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM "
                                    "Benevant.tbMedActual WHERE IDNum = ?"),
                     {idNum.trimmed()}, source("insurerShare"));
    InsurerShare s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.roomBoard = rs.money(QStringLiteral("MedRoomBoard"));
    s.drugs = rs.money(QStringLiteral("MedDrug"));
    s.others = rs.money(QStringLiteral("MedOthers"));
    s.orAmt = rs.money(QStringLiteral("MedOR"));
    return s;
}

QString PaymentsDb::postedMeanwhileMessage()
{
    return QStringLiteral("Another workstation posted a payment to this claim at the same moment, "
                          "so this payment was not saved. Look at the claim's payments and save "
                          "again.");
}

// Holds only inside an open transaction, as in savePaymentOnce and saveBatch; run alone, the
// update would commit at once and the lock would go with it. The value written is the one already
// there, so the row's data stays as it was.
void PaymentsDb::lockClaimPayments(const QString &idNum)
{
    // A write to the claim's row holds off another workstation's payment to the claim until
    // this save ends (the embedded files are locked whole by the transaction already).
    m_conn.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET IDNum = IDNum WHERE IDNum = ?"),
                   {idNum.trimmed()}, source("lockClaimPayments"));
}

// Turns one kind of failure into an outcome the window can explain. If two workstations both draw
// order 3 for a claim, the second insert breaks the unique key and throws; the transaction in
// savePaymentOnce ends uncommitted before the catch runs, and the caller gets PostedMeanwhile with
// order 0. Other errors pass on unchanged.
PaymentSaved PaymentsDb::savePayment(const PaymentEntry &e)
{
    try {
        return savePaymentOnce(e);
    } catch (const db::DbError &err) {
        // A claim without its row is not locked: the order's unique key catches the race.
        if (err.isKeyClash())
            return {PaymentSaved::PostedMeanwhile, 0};
        throw;
    }
}

// An edit keeps the entry's own order, while a new payment takes the one its insert returns.
// Either way the split is posted last, under that order, because it belongs to a payment already
// recorded.
PaymentSaved PaymentsDb::savePaymentOnce(const PaymentEntry &e)
{
    db::Transaction tx(m_conn);
    int order = e.paymentOrder;
    if (e.isNew) {
        lockClaimPayments(e.idNum);
        // A receipt the claim already has stops the save before the insert, unless the clerk
        // confirmed it; the early return leaves the transaction uncommitted.
        if (!e.sameReceiptConfirmed && orExists(e.idNum, e.orNumber))
            return {PaymentSaved::ReceiptOnClaim, 0};
        if (e.withTax)
            order =
                m_conn
                    .callQuery(QStringLiteral("Benevant..Medic_InsertPayment"),
                               {e.idNum.trimmed(), e.payment.toVariant(), db::text::mdy(e.datePaid),
                                e.orNumber.trimmed(), e.employeeCode, e.tax.toVariant()})
                    .integer(QStringLiteral("PaymentOrder"));
        else
            order = clsPayments().AddPayment(m_conn, e.idNum, e.payment, e.datePaid, e.orNumber,
                                             e.employeeCode);
        if (e.updateAllDates)
            m_conn.call(QStringLiteral("Benevant..Medic_UpdateAllPaymentsWithOR"),
                        {db::text::mdy(e.datePaid), e.orNumber.trimmed()});
    } else {
        QVariantList args{e.idNum.trimmed(),
                          e.payment.toVariant(),
                          db::text::mdy(e.datePaid),
                          e.orNumber.trimmed(),
                          e.oldORNumber.trimmed(),
                          e.employeeCode,
                          QString::number(e.paymentOrder)};
        // The tax is an eighth argument and must come last; without it the procedure gets seven.
        if (e.withTax)
            args << e.tax.toVariant();
        m_conn.call(QStringLiteral("Benevant..Medic_EditPayment"), args);
    }
    // The local order is passed, not e.paymentOrder: a new payment's entry may still hold its
    // default 0, while the drawn order names the row just inserted.
    m_conn.call(QStringLiteral("Benevant..Medic_UpdatePaymentRoomDrugOthers"),
                {e.idNum.trimmed(), e.orNumber.trimmed(), e.roomBoard.toVariant(),
                 e.drugs.toVariant(), e.others.toVariant(), e.orAmt.toVariant(), e.tax.toVariant(),
                 db::text::mdy(e.datePaid), e.employeeCode, QString::number(order),
                 e.apvNum.trimmed()});
    tx.commit();
    return {PaymentSaved::Saved, order};
}

// Pages the cashier's lines as one row per account and receipt number. The client's receiptLines
// setting picks the filter, the database groups and sums, and the loop rebuilds the rows as texts.
// The limit counts groups, not lines, so a receipt isn't split between two pages.
db::ResultSet PaymentsDb::receipts(const QDate &start, const QDate &end, int offset, int count)
{
    QString filter;
    switch (app::clients::receiptLines()) {
    case app::clients::ReceiptLines::CashMuPm:
        filter = QStringLiteral("IDNum = 'CASH' AND RevenueID IN ('MU', 'PM')");
        break;
    case app::clients::ReceiptLines::CpP12:
        filter = QStringLiteral("IDNum = 'P12' AND RevenueID = 'CP'");
        break;
    case app::clients::ReceiptLines::InsurerAccounts:
        filter = QStringLiteral("IDNum IN ('VLGS', 'VLDA', 'VLOW') AND RevenueID = 'CP'");
        break;
    }
    // Through the end day's 23:59:59.99: before the next day. Grouped in the statement, so a
    // page reads only its receipts: the date is the greatest of the lines' "mm/dd/yyyy"
    // texts (dates are kept as ISO text on both engines), the amount a sum of whole cents.
    const QString day = QStringLiteral("CAST(TransDate AS VARCHAR(30))");
    // Only the fixed filter and the date expression are put into the text; dates and page limits
    // go as parameters. An end of 31 March asks for TransDate before 1 April 00:00, so that day's
    // late lines count. A negative count or offset becomes 0.
    const db::ResultSet rs = m_conn.query(
        QStringLiteral("SELECT RefNum, MAX(SUBSTR(%2, 6, 2) || '/' || SUBSTR(%2, 9, 2) || '/' || "
                       "SUBSTR(%2, 1, 4)) AS DayText, "
                       "SUM(CAST(ROUND(Amount * 100) AS BIGINT)) AS Cents "
                       "FROM Billing.tbBillOPDailyOut WHERE %1 AND TransDate >= ? AND "
                       "TransDate < ? GROUP BY RefNum, IDNum ORDER BY RefNum, IDNum "
                       "LIMIT ? OFFSET ?")
            .arg(filter, day),
        {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0)),
         qint64(qMax(0, count)), qint64(qMax(0, offset))},
        source("receipts"));
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    // Cents become money units by a factor of 100: lines of 10.25 and 2.09 add up to 1234 cents,
    // which is 123400 units or 12.34. A null date becomes empty text.
    for (const auto &line : rs.rows())
        rows.push_back({line[0], line[1].isNull() ? QString() : line[1].toString(),
                        db::text::plain(db::Money::fromUnits(line[2].toLongLong() * 100))});
    return db::ResultSet(
        {QStringLiteral("RefNum"), QStringLiteral("TransDate"), QStringLiteral("Amount")}, rows);
}

// frmDoctorListPatient shows these columns as they come and finds cells by position, so the
// procedure's column order must match that window's Column list.
db::ResultSet PaymentsDb::doctorList(const QString &idNum)
{
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_DoctorList_Patient"),
                            {idNum.trimmed(), QStringLiteral("1"), QString()});
}

// The rate is in percent, so twelve percent is 12 and not 0.12, as doctorNet expects. An unknown
// doctor or an unreadable rate gives the default ratio.
db::Ratio PaymentsDb::doctorTaxRate(const QString &docCode)
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT COALESCE(taxwithheld, 0) AS Rate FROM "
                                    "Build_File.tbcoDoctor WHERE DoctorID = ?"),
                     {docCode.trimmed()}, source("doctorTaxRate"));
    return rs.isEmpty()
               ? db::Ratio()
               : db::Ratio::fromVariant(rs.value(QStringLiteral("Rate"))).value_or(db::Ratio());
}

// COALESCE on each part keeps a payment that has no tax: in SQL an amount plus null is null.
db::Money PaymentsDb::hospitalPayment(const QString &idNum)
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT COALESCE(Amount, 0) + COALESCE(Tax, 0) AS Paid FROM "
                                    "Benevant.tbMedPayment WHERE IDNum = ? "
                                    "ORDER BY PaymentOrder, PaymentID LIMIT 1"),
                     {idNum.trimmed()}, source("hospitalPayment"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Paid"));
}

// All shares are saved or none: the first one the writer refuses returns false with the
// transaction uncommitted. With three doctors and the second refused, the first is undone as well.
// An empty list writes no share and returns true.
bool PaymentsDb::saveDoctorShares(const QString &idNum, const QString &orNumber,
                                  const QDate &datePaid, const QString &employeeCode,
                                  const std::vector<DoctorShare> &shares)
{
    db::Transaction tx(m_conn);
    app::AdditionalClass writer(&m_conn, [employeeCode] { return employeeCode; });
    for (const DoctorShare &s : shares)
        if (!writer.SavePaymentDoctor(idNum, orNumber, s.docCode.trimmed(), s.payment,
                                      db::text::mdy(datePaid), s.wtax, s.net, employeeCode))
            return false;
    tx.commit();
    return true;
}

// A receipt whose date can't be read is still returned, with an invalid QDate, so check datePaid
// apart from the optional.
std::optional<PaymentsDb::ValidReceipt> PaymentsDb::validateReceipt(const QString &orNumber)
{
    const db::ResultSet rs =
        m_conn.callQuery(QStringLiteral("Benevant..Medic_ValidateORPayment"), {orNumber.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    const auto d = db::date::fromVariant(rs.value(QStringLiteral("DatePaid")));
    return ValidReceipt{rs.text(QStringLiteral("ORNumber")), d ? d->date() : QDate()};
}

db::ResultSet PaymentsDb::receiptPayments(const QString &orNumber, const QDate &datePaid)
{
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_LoadListORPayment"),
                            {orNumber.trimmed(), db::text::mdy(datePaid)});
}

db::ResultSet PaymentsDb::receiptPaymentsMatching(const QString &orNumber, const QString &filter)
{
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_LoadListORPayment_Search"),
                            {orNumber.trimmed(), filter.trimmed()});
}

// Sums over all claims paid under the receipt, since the condition names no IDNum. SUM over no
// rows is null in SQL, which COALESCE turns into 0.
db::Money PaymentsDb::paymentsOn(const QString &orNumber)
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Paid FROM "
                                    "Benevant.tbMedPayment WHERE ORNumber = ?"),
                     {orNumber.trimmed()}, source("paymentsOn"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Paid"));
}

db::Money PaymentsDb::doctorPaymentsOn(const QString &orNumber)
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT COALESCE(SUM(Payment), 0) AS Paid FROM "
                                    "Benevant.tbMedDoctors WHERE ORNumber = ?"),
                     {orNumber.trimmed()}, source("doctorPaymentsOn"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Paid"));
}

// Saves a batch entry in one transaction: insert or edit, then the split, then the claim-wide
// over-payment. A receipt the claim already has throws, since the return value carries only the
// order, and BatchEntry has no confirmation to override it.
int PaymentsDb::saveBatch(const BatchEntry &e)
{
    db::Transaction tx(m_conn);
    int order = e.paymentOrder;
    if (e.isNew) {
        lockClaimPayments(e.idNum);
        if (orExists(e.idNum, e.orNumber))
            throw db::DbError(
                source("saveBatch"),
                QStringLiteral("OR # already exists.  Please type the correct OR #."));
        order = clsPayments().AddPayment(m_conn, e.idNum, e.payment, e.datePaid, e.orNumber,
                                         e.employeeCode);
    } else {
        m_conn.call(QStringLiteral("Benevant..Medic_EditPayment"),
                    {e.idNum.trimmed(), e.payment.toVariant(), db::text::mdy(e.datePaid),
                     e.orNumber.trimmed(), e.oldORNumber.trimmed(), e.employeeCode,
                     QString::number(e.paymentOrder)});
    }
    m_conn.call(QStringLiteral("Benevant..Medic_UpdatePaymentRoomDrugOthers_Batch"),
                {e.idNum.trimmed(), e.orNumber.trimmed(), e.roomBoard.toVariant(),
                 e.drugs.toVariant(), e.others.toVariant(), e.orAmt.toVariant(), e.tax.toVariant(),
                 db::text::mdy(e.datePaid), e.employeeCode, QString::number(order),
                 e.apvNum.trimmed(), e.overPayment.trimmed(), e.amountText.trimmed()});
    // The claim's over-payment stands on every payment row of the claim.
    const QString over = e.overPayment.trimmed();
    // With the same value on all rows, firstPayment finds it whichever row comes first. An empty
    // entry stores null, while a typed 0 stores zero; text that isn't an amount also stores zero.
    m_conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPayment SET RefundAmount = ? WHERE IDNum = ?"),
        {over.isEmpty() ? db::Params::null()
                        : db::Money::parse(over).value_or(db::Money()).toVariant(),
         e.idNum.trimmed()},
        source("saveBatch refund amount"));
    tx.commit();
    return order;
}

Refundable PaymentsDb::refundable(const QString &idNum)
{
    const db::ResultSet rs = m_conn.callQuery(
        QStringLiteral("Benevant..MedicRep_LoadRefundablePayment"), {idNum.trimmed()});
    Refundable r;
    if (rs.isEmpty())
        return r;
    r.found = true;
    r.payments = rs.money(QStringLiteral("Payments"));
    r.deductions = rs.money(QStringLiteral("Deductions"));
    r.totalRefunded = rs.money(QStringLiteral("TotalRefunded"));
    r.recorded = rs.money(QStringLiteral("refund"));
    return r;
}

db::ResultSet PaymentsDb::pettyCashEntries(const QString &idNum)
{
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_GetPettycash"), {idNum.trimmed()});
}

// Deletes all petty cash rows of the claim and returns how many went; 0 is no error. It commits by
// itself, so an insertPettyCash after it is a separate transaction.
int PaymentsDb::deletePettyCash(const QString &idNum)
{
    db::Transaction tx(m_conn);
    const int n =
        m_conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedPettyCash WHERE idnum = ?"),
                       {idNum.trimmed()}, source("deletePettyCash"));
    tx.commit();
    return n;
}

void PaymentsDb::insertPettyCash(const QString &idNum, const QString &orNumber,
                                 const QDate &datePaid, const QString &paymentFor,
                                 const QString &entry, db::Money refund, db::Money payments,
                                 const QString &patientName, const QString &employeeCode)
{
    db::Transaction tx(m_conn);
    app::AdditionalClass(&m_conn).InsertPettycash(idNum, orNumber, db::text::mdy(datePaid),
                                                  paymentFor, entry, refund.rounded(), payments,
                                                  patientName, employeeCode);
    tx.commit();
}

// An empty member type picks another procedure rather than passing an empty argument; without that
// leading argument the search, offset and count each move one place forward.
db::ResultSet PaymentsDb::receiptList(const QString &memberType, const QString &search, int offset,
                                      int count)
{
    if (memberType.isEmpty())
        return m_conn.callQuery(QStringLiteral("Benevant..Medic_ORListAll"),
                                {search.trimmed(), offset, count});
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_ORList"),
                            {memberType, search.trimmed(), offset, count});
}

db::ResultSet PaymentsDb::receiptBreakdown(const QString &orNumber, const QString &memberType)
{
    if (memberType.isEmpty())
        return m_conn.callQuery(QStringLiteral("Benevant..Medic_ORBreakDownListAll"),
                                {orNumber.trimmed()});
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_ORBreakDownList"),
                            {orNumber.trimmed(), memberType});
}

// The selection is committed before this returns, so its rows are in place when selectedClaims
// reads them. The arguments must suit the named procedure in number and order.
void PaymentsDb::runSelection(const QString &procedure, const QVariantList &args)
{
    db::Transaction tx(m_conn);
    m_conn.call(procedure, args);
    tx.commit();
}

// Rows are kept per employee, so the code given here must be the one the selection ran under;
// other users' selections stay out of the result.
db::ResultSet PaymentsDb::selectedClaims(const QString &employeeCode)
{
    return m_conn.query(
        QStringLiteral("SELECT IDnum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
                       "MemberNumber FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ? "
                       "ORDER BY PatientName, IDnum"),
        {employeeCode.trimmed()}, source("selectedClaims"));
}

} // namespace payments
