// Demo rows of the first viewer's receivables lists: a denied claim and a refunded claim on
// the two latest discharged admissions that had no claim yet, an underpayment letter, and the
// administrator's payment-status and daily deductions work rows, as their requests leave them.
#include "demo/Demo.h"

#include "platform/db/DateText.h"

BENEVANT_DEMO_STEP(1710,
                   "receivables lists: a denied and a refunded claim, payment-status work rows")
{
    db::Connection &c = ctx.conn;
    const db::ResultSet free = c.query(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, p.MemberType, m.LastName, "
            "m.FirstName, "
            "m.MiddleName FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum "
            "= p.HospNum "
            "WHERE p.DcrDate IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient c "
            "WHERE c.IDNum = p.IDNum) ORDER BY p.DcrDate DESC, p.IDNum LIMIT 2"),
        {}, QStringLiteral("demo admissions without a claim"));
    for (int i = 0; i < free.rowCount(); ++i) {
        const auto &r = free.rows()[i];
        const bool denied = i == 0;
        const QDateTime discharged = db::date::fromVariant(r[3]).value_or(QDateTime());
        const QDateTime transmitted = discharged.addDays(20);
        c.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MiddleName, "
                "MemberType, AdmissionDate, DischargeDate, TransDate, PaymentDenied, istagrth, "
                "isRefunded, RefundDate, TotalRefunded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
                "?, ?, ?)"),
            {r[0], r[1], r[5], r[6], r[7], r[4], r[2], r[3], transmitted, denied ? 1 : 0,
             denied ? 0 : 1, denied ? QVariant() : QVariant(transmitted.addDays(30)),
             denied ? QVariant() : QVariant(750)},
            QStringLiteral("demo denied and refunded claims"));
        if (!denied)
            c.execute(QStringLiteral(
                          "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, "
                          "RoomBoardAmt, "
                          "DrugAmt, OthersAmt, ORAmt, DatePaid, UserID, PaymentOrder, DatePosted) "
                          "VALUES (?, ?, 4750, 0, 2500, 1500, 750, 0, ?, ?, 1, ?)"),
                      {r[0], QStringLiteral("OR9%1").arg(i), transmitted.addDays(10),
                       ctx.employeeIds.value(0), transmitted.addDays(10)},
                      QStringLiteral("demo refunded claim's payment"));
    }
    // An underpayment letter on the first paid claim that has none (a hospital may have none).
    c.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedLetterUnderPayment (IDNum, Letter, EmployeeCode, DateSaved) "
            "SELECT MIN(y.IDNum), ?, ?, ? FROM Benevant.tbMedPayment y WHERE NOT EXISTS "
            "(SELECT 1 FROM Benevant.tbMedLetterUnderPayment l WHERE l.IDNum = y.IDNum) "
            "HAVING MIN(y.IDNum) IS NOT NULL"),
        {QStringLiteral(
             "We write about the payment of the claim named above, which fell short of the "
             "benefit the hospital claimed. We ask for the balance to be reviewed and paid."),
         ctx.employeeIds.value(0), QDateTime(ctx.today, QTime(9, 0))},
        QStringLiteral("demo underpayment letter"));
    // The administrator's last payment-status request: the over-paid claims of the years
    // the demo covers.
    c.call(QStringLiteral("Benevant..MedicRep_GetPaymentOverPaidAll"),
           {QStringLiteral("01/01/2005"), QStringLiteral("12/31/2026"), QStringLiteral("1"),
            QStringLiteral("ADMIN")});
    // And the administrator's last daily deductions list.
    c.call(QStringLiteral("Benevant..MedicRep_DailyBenevantActual"),
           {QStringLiteral("01/01/2005"), QStringLiteral("12/31/2026"), QStringLiteral("ADMIN")});
    // The hospital's region code for the health department's monthly report.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET HospitalRegion = 'IV-A' WHERE "
                             "HospitalRegion IS NULL"),
              {}, QStringLiteral("demo hospital region"));
}
