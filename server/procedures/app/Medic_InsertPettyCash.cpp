#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// One over-payment refund entry: admission, receipt, date paid ("mm/dd/yyyy"), what it is
// paid for, remarks, refund amount, the claim's payments at the time, patient name, clerk.
BENEVANT_PROCEDURE("Benevant..Medic_InsertPettyCash", 9)
{
    const QDate paid = db::date::requireDate(args.value(2).toString().trimmed(), source,
                                             QStringLiteral("date paid"));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, Entry, "
            "Refund, Payments, PatientName, UserID, DateEntered) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, {{NOW}})"),
        {args.value(0), args.value(1), paid, args.value(3), args.value(4), args.value(5),
         args.value(6), args.value(7), args.value(8)},
        source);
    return r;
}
