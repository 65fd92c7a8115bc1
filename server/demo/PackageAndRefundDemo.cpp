// Demo rows of the second viewer's fee, refund and unpaid-claim lists: two hemodialysis
// sessions with their claims, one paid (the doctor's fee under a receipt of its own) and one
// awaiting payment, and the refund entries of the two latest over-paid package claims.
#include "demo/Demo.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"

BENEVANT_DEMO_STEP(1940,
                   "hemodialysis session claims with paid doctors' fees, over-payment refunds")
{
    db::Connection &c = ctx.conn;
    const QString clerk = ctx.employeeIds.value(0);

    // Two hemodialysis sessions of patients who have had them, in November 2004, before the
    // rest of the demo's claims (the lists of the demo years keep theirs): each with a claim
    // transmitted a week later; the first one's doctor's fee and session paid two weeks after
    // the session, the second one still awaiting payment.
    const db::ResultSet patients = c.query(
        QStringLiteral(
            "SELECT o.HospNum, o.MemberType, o.AttendingDr, m.LastName, m.FirstName, m.MiddleName "
            "FROM Patient_Data.tbOutPatient o JOIN Patient_Data.tbMaster m ON m.HospNum = "
            "o.HospNum "
            "WHERE COALESCE(o.IsHemodialysis, 0) = 1 AND o.AttendingDr IS NOT NULL ORDER BY "
            "o.IDNum LIMIT 2"),
        {}, QStringLiteral("demo hemodialysis patients"));
    for (int n = 0; n < patients.rowCount(); ++n) {
        const auto &r = patients.rows()[n];
        const QString id = QStringLiteral("HD%1B").arg(n + 1, 4, 10, QLatin1Char('0'));
        const QDate day(2004, 11, 8 + 7 * n);
        const QDateTime session(day, QTime(9, 15)), done(day, QTime(13, 0));
        const QDateTime transmitted(day.addDays(7), QTime(10, 0)),
            paid(day.addDays(21), QTime(14, 0));
        c.execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, "
                                 "DcrDate, MemberType, "
                                 "AttendingDr, IsVLDA, IsHemodialysis, IsChemo, IsRadiotherapy) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 1, 1, 0, 0)"),
                  {id, r[0], session, done, r[1], r[2]},
                  QStringLiteral("demo hemodialysis session"));
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, "
                                 "FirstName, MiddleName, "
                                 "MemberType, AdmissionDate, DischargeDate, TransDate, "
                                 "TransmittalNum, PaymentDenied, "
                                 "istagrth) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                  {id, r[0], r[3], r[4], r[5], r[1], session, done, transmitted,
                   QStringLiteral("TH-%1").arg(day.toString(QStringLiteral("yyyyMMdd")))},
                  QStringLiteral("demo hemodialysis claim"));
        const int fee = 1500;
        const bool isPaid = n == 0;
        c.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, GridRow, DocCode, "
                "ServicePerformed, ActualPF, BenevantPF, PatientPF, ORNumber, Payment, DatePaid, "
                "WTax, Net) "
                "VALUES (?, 'P', 1, 1, ?, 'HEMODIALYSIS', ?, ?, 0, ?, ?, ?, ?, ?)"),
            {id, r[2], fee, fee, isPaid ? QVariant(QStringLiteral("ORH001")) : QVariant(),
             isPaid ? QVariant(fee) : QVariant(), isPaid ? QVariant(paid) : QVariant(),
             isPaid ? QVariant(10) : QVariant(), isPaid ? QVariant(1350) : QVariant()},
            QStringLiteral("demo hemodialysis doctor's fee"));
        if (isPaid)
            c.execute(
                QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, "
                               "RoomBoardAmt, DrugAmt, "
                               "OthersAmt, ORAmt, DatePaid, UserID, PaymentOrder, DatePosted) "
                               "VALUES (?, 'ORH001', 2600, 0, 0, 1600, 1000, 0, ?, ?, 1, ?)"),
                {id, paid, clerk, paid}, QStringLiteral("demo hemodialysis payment"));
    }

    // The refund entry of the two latest paid claims whose payments exceed their package.
    const db::ResultSet over = c.query(
        QStringLiteral(
            "SELECT p.IDNum, TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')), "
            "MIN(y.ORNumber), MAX(y.DatePaid), SUM(COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0)), "
            "k.Amount "
            "FROM Benevant.tbMedPatient p JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
            "JOIN Benevant.tbMedPackage k ON k.PackageID = a.PackageID "
            "JOIN Benevant.tbMedPayment y ON y.IDNum = p.IDNum WHERE a.PackageID > 1 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPettyCash e WHERE e.idnum = p.IDNum) "
            "GROUP BY p.IDNum, p.LastName, p.FirstName, k.Amount "
            "HAVING SUM(COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0)) > k.Amount "
            "ORDER BY MAX(y.DatePaid) DESC, p.IDNum LIMIT 2"),
        {}, QStringLiteral("demo over-paid package claims"));
    for (const auto &r : over.rows()) {
        const QDateTime paid = db::date::fromVariant(r[3]).value_or(QDateTime());
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPettyCash (idnum, ORNumber, DatePaid, "
                                 "paymentfor, Entry, "
                                 "Refund, Payments, PatientName, UserID, DateEntered) "
                                 "VALUES (?, ?, ?, 'REFUND OF OVER PAYMENT', ?, ?, ?, ?, ?, ?)"),
                  {r[0], r[2], paid,
                   QStringLiteral("Over payment of the package refunded to the patient."),
                   (db::Money::fromVariant(r[4]) - db::Money::fromVariant(r[5])).toVariant(),
                   db::Money::fromVariant(r[4]).toVariant(), r[1], clerk, paid.addDays(3)},
                  QStringLiteral("demo over-payment refund"));
    }
}
