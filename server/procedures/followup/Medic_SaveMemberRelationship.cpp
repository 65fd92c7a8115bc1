#include "platform/db/Procedures.h"

// The patient's relationship to the member for an admission (admission number, member
// number, "" self, "S", "C" or "P").
BENEVANT_PROCEDURE("Benevant..Medic_SaveMemberRelationship", 3)
{
    const db::Params v{args.value(1).toString().trimmed(), args.value(2).toString().trimmed(),
                       args.value(0).toString().trimmed()};
    db::Transaction tx(conn);
    if (conn.execute(QStringLiteral(
                         "UPDATE Benevant.tbMedRelationship SET MemberNumber = ?, Relationship = ? "
                         "WHERE IDNum = ?"),
                     v, source) == 0)
        conn.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedRelationship (MemberNumber, Relationship, IDNum) "
                "VALUES (?, ?, ?)"),
            v, source);
    tx.commit();
    return {};
}
