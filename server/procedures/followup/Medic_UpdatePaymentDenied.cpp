#include "platform/db/KeyList.h"
#include "platform/db/Procedures.h"

// Records claims' payments as denied (flag 1), their balance falling to the patient, or takes
// the denial back (flag 0). Arguments: admission number or a list of them, flag, remark,
// employee code; one statement for the list, all stamped with the same time. The
// "without breakdown" twin does the same for a claim paid in one sum, and says so.
namespace {

db::ProcResult deny(db::Connection &conn, const db::ProcArgs &args, bool brokenDown,
                    const QString &source)
{
    const bool denied = args.value(1).toInt() == 1;
    conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET PaymentDenied = ?, DeniedRemarks = ?, "
                       "DeniedUserID = ?, DeniedDate = ?, DeniedBreakDown = ? "
                       "WHERE IDNum IN (SELECT t.k FROM %1 t)")
            .arg(db::keyTable(conn.dialect())),
        {denied ? 1 : 0, denied ? QVariant(args.value(2).toString()) : QVariant(),
         denied ? QVariant(args.value(3).toString()) : QVariant(),
         denied ? QVariant(conn.serverNow()) : QVariant(),
         denied ? QVariant(brokenDown ? 1 : 0) : QVariant(),
         db::keyList(db::keysArgument(args.value(0)))},
        source);
    return db::ProcResult{};
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_UpdatePaymentDenied", 4)
{
    return deny(conn, args, true, source);
}

BENEVANT_PROCEDURE("Benevant..Medic_UpdatePDWithoutBreakDown", 4)
{
    return deny(conn, args, false, source);
}
