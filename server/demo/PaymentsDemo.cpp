// Demo rows of the insurer payment windows: the cashier's receipt lines under each client's
// receipt filter, the split of every payment, a second payment on some claims, the doctors'
// shares of the paid claims with their withholding-tax rates.
#include "demo/Demo.h"

// The insurer pays a claim the hospital computed, filed and sent: the early steps pay claim
// headers by chance, before any computation or filing exists, so here the payments of every
// claim that did not go that road are taken back (with the doctors' shares booked on them),
// before the splits and second payments below build on them. Their receipts stay on the
// cashier's side, not yet applied.
BENEVANT_DEMO_STEP(1590, "insurer payments only on computed, filed and transmitted claims")
{
    db::Connection &c = ctx.conn;
    const QString unpaid =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient p WHERE p.IDNum = %1 "
                       "AND COALESCE(p.isFiled, 0) = 1 AND p.TransDate IS NOT NULL "
                       "AND (EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum) "
                       "OR (SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D' AND EXISTS (SELECT 1 FROM "
                       "Benevant.tbMedClaimCharges h WHERE h.IDNum = p.IDNum))))");
    c.execute(QStringLiteral("UPDATE Benevant.tbMedDoctors SET ORNumber = NULL, Payment = NULL, "
                             "DatePaid = NULL, WTax = NULL, Net = NULL WHERE ORNumber IS NOT NULL "
                             "AND ") +
                  unpaid.arg(QStringLiteral("Benevant.tbMedDoctors.IDNum")),
              {}, QStringLiteral("demo doctors' shares of unsent claims"));
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedPayment WHERE ") +
                  unpaid.arg(QStringLiteral("Benevant.tbMedPayment.IDNum")),
              {}, QStringLiteral("demo payments of unsent claims"));
}

BENEVANT_DEMO_STEP(1600, "insurer payments: receipts, splits and doctors' shares")
{
    db::Connection &c = ctx.conn;
    const QString clerk = ctx.employeeIds.value(0);

    // The doctors' withholding-tax rates: 10 % for most, none for a few.
    c.execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET taxwithheld = CASE WHEN "
                             "SUBSTR(DoctorID, LENGTH(DoctorID), 1) "
                             "IN ('0', '5') THEN 0 ELSE 10 END"),
              {}, QStringLiteral("demo doctor tax rates"));

    // Each insurer receipt of the cashier as the receipt search reads it: one line under the
    // insurer's pseudo-account, and for the two clients with their own filter a cash line and a
    // P12 line of the same receipts.
    c.execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, RevenueID, "
                             "ItemID, Quantity, Amount, "
                             "RefNum) SELECT CASE WHEN SUBSTR(RefNum, LENGTH(RefNum), 1) IN ('1', "
                             "'4', '7') THEN 'VLGS' "
                             "WHEN SUBSTR(RefNum, LENGTH(RefNum), 1) IN ('2', '5', '8') THEN "
                             "'VLOW' ELSE 'VLDA' END, "
                             "TransDate, 'CP', 'OR', 1, Amount, RefNum FROM Billing.tbCashORMaster "
                             "WHERE RevenueID = 'CP'"),
              {}, QStringLiteral("demo insurer receipt lines"));
    c.execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, RevenueID, "
                             "ItemID, Quantity, Amount, "
                             "RefNum) SELECT 'CASH', TransDate, CASE WHEN SUBSTR(RefNum, "
                             "LENGTH(RefNum), 1) IN ('0', '2', "
                             "'4', '6', '8') THEN 'MU' ELSE 'PM' END, 'OR', 1, Amount, RefNum FROM "
                             "Billing.tbCashORMaster "
                             "WHERE RevenueID = 'CP'"),
              {}, QStringLiteral("demo cash receipt lines"));
    c.execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, RevenueID, "
                             "ItemID, Quantity, Amount, "
                             "RefNum) SELECT 'P12', TransDate, 'CP', 'OR', 1, Amount, RefNum FROM "
                             "Billing.tbCashORMaster "
                             "WHERE RevenueID = 'CP'"),
              {}, QStringLiteral("demo P12 receipt lines"));

    // Every payment carries its split: half room and board, three tenths drugs, the rest others.
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPayment SET RoomBoardAmt = ROUND(Amount * 0.5, 2), "
            "DrugAmt = ROUND(Amount * 0.3, 2), OthersAmt = Amount - ROUND(Amount * 0.5, 2) - "
            "ROUND(Amount * 0.3, 2), ORAmt = 0, Tax = COALESCE(Tax, 0) WHERE RoomBoardAmt IS NULL"),
        {}, QStringLiteral("demo payment splits"));
    // A second, smaller payment under the same receipt on some claims.
    c.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, RoomBoardAmt, "
            "DrugAmt, "
            "OthersAmt, ORAmt, DatePaid, UserID, PaymentOrder, DatePosted) SELECT y.IDNum, "
            "y.ORNumber, "
            "500, 10, 300, 210, 0, 0, y.DatePaid, ?, 2, y.DatePaid FROM Benevant.tbMedPayment y "
            "WHERE y.PaymentOrder = 1 AND SUBSTR(y.IDNum, LENGTH(y.IDNum), 1) = '3' AND NOT EXISTS "
            "(SELECT 1 FROM Benevant.tbMedPayment z WHERE z.IDNum = y.IDNum AND z.PaymentOrder = "
            "2)"),
        {clerk}, QStringLiteral("demo second payments"));

    // The attending physician's share of each paid claim, booked under the claim's receipt.
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedDoctors SET ORNumber = (SELECT MIN(y.ORNumber) FROM "
            "Benevant.tbMedPayment y WHERE y.IDNum = Benevant.tbMedDoctors.IDNum), "
            "Payment = ROUND(COALESCE(BenevantPF, 0), 2), WTax = 10, "
            "Net = ROUND(COALESCE(BenevantPF, 0) - COALESCE(BenevantPF, 0) * 10.0 / 112, 2), "
            "DatePaid = (SELECT MIN(y.DatePaid) FROM Benevant.tbMedPayment y "
            "WHERE y.IDNum = Benevant.tbMedDoctors.IDNum) "
            "WHERE DocType = 'P' AND LineNo = 1 AND Payment IS NULL AND EXISTS (SELECT 1 FROM "
            "Benevant.tbMedPayment y WHERE y.IDNum = Benevant.tbMedDoctors.IDNum)"),
        {}, QStringLiteral("demo doctors' shares"));
}
