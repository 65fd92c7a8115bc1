#pragma once

// The statement of account of a computed claim, rebuilt from its compensable items, and the
// hospital claim the computation saved posted with it.

#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include "procedures/computation/HospitalClaimLines.h"

namespace procedures {

// Arguments: admission number, employee code. `distributedOnly`: only the items the
// insurer's amount was spread over.
inline db::ProcResult saveStatementOfAccount(db::Connection &conn, const db::ProcArgs &args,
                                             bool distributedOnly, const QString &source)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedSOA WHERE IDNum = ?"), {id}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedSOA (IDNum, ItemID, RevenueID, Description, Amount, "
            "BenevantAmount, "
            "VLDAAmount, UserID) SELECT IDNum, ItemID, RevenueID, Description, Amount, %2, %2, ? "
            "FROM Benevant.Medic_Compensable WHERE IDNum = ? AND COALESCE(isCompensable, 0) = 0%1")
            .arg(distributedOnly ? QStringLiteral(" AND isDistribute = 1") : QString(),
                 // A distributed item carries the insurer amount the clerk gave it.
                 distributedOnly ? QStringLiteral("COALESCE(VLDAAmount, 0)")
                                 : QStringLiteral("Amount")),
        {user, id}, source);
    postHospitalClaim(conn, id, user, source);
    tx.commit();
    return r;
}

} // namespace procedures
