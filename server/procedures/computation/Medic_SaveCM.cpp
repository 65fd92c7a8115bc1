/*
 * Swaps an admission's credit-memo row for a new one by delete and insert in one transaction, with
 * amounts passed through db::Money and the server's time as DateCreated.
 */
#include "platform/db/Procedures.h"

// The claim's credit memo (admission number; room and board, drugs, others and operating-room
// amounts; credit-memo number; employee code), replacing an earlier one.
BENEVANT_PROCEDURE("Benevant..Medic_SaveCM", 7)
{
    // Trimmed once for both statements, so " 123 " replaces the row stored under "123".
    const QString id = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
    // Without this, a second save could leave two rows, and the join in Medic_GetMemberCaseType
    // would return the admission twice.
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedCM WHERE IDNum = ?"), {id}, source);
    db::ProcResult r;
    // Counts the insert alone; rows removed above are not in the result.
    r.affected = conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedCM (IDNum, RoomBoard, "
                                             "Drugs, Others, ORAmt, CMNumber, UserID, "
                                             "DateCreated) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                              {id, QVariant::fromValue(db::Money::fromVariant(args.value(1))),
                               QVariant::fromValue(db::Money::fromVariant(args.value(2))),
                               QVariant::fromValue(db::Money::fromVariant(args.value(3))),
                               QVariant::fromValue(db::Money::fromVariant(args.value(4))),
                               args.value(5).toString().trimmed(),
                               args.value(6).toString().trimmed(), conn.serverNow()},
                              source);
    tx.commit();
    return r;
}
