#include "platform/db/Procedures.h"

// Records the claim form 1 of an admission (admission number, member number, employee code,
// member-type code): the first recording keeps its date; a later one changes the member and
// the recorder.
BENEVANT_PROCEDURE("Benevant..Medic_InsertUpdateForm1", 4)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString member = args.value(1).toString().trimmed();
    const QString user = args.value(2).toString().trimmed();
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedForm1 SET MemberNumber = ?, UserID = ? WHERE IDNum = ?"),
        {member, user, idNum}, source);
    if (r.affected == 0)
        r.affected = conn.execute(
            QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber, DateEntered, "
                           "UserID) VALUES (?, ?, ?, ?)"),
            {idNum, member, conn.serverNow(), user}, source);
    tx.commit();
    return r;
}
