#include "platform/db/Procedures.h"

// Stores the underpayment letter of an admission, replacing the one before (one letter per
// claim): (admission number, letter text, employee code). The text is kept as typed.
BENEVANT_PROCEDURE("Benevant..Medic_SaveLetterUnderPayment", 3)
{
    const QString id = args.value(0).toString().trimmed();
    const db::Params values{args.value(1).toString(), args.value(2).toString().trimmed(),
                            conn.serverNow(), id};
    db::Transaction tx(conn);
    db::ProcResult out;
    out.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedLetterOfUnderpaid SET Document = ?, EmployeeCode = ?, "
                       "DateSaved = ? WHERE Idnum = ?"),
        values, source);
    if (out.affected == 0)
        out.affected = conn.execute(
            QStringLiteral("INSERT INTO Benevant.tbMedLetterOfUnderpaid (Document, EmployeeCode, "
                           "DateSaved, Idnum) VALUES (?, ?, ?, ?)"),
            values, source);
    tx.commit();
    return out;
}
