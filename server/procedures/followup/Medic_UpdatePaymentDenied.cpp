#include "platform/db/Procedures.h"

// Records a claim's payment as denied (flag 1), its balance falling to the patient, or takes
// the denial back (flag 0). Arguments: admission number, flag, remark, employee code. The
// "without breakdown" twin does the same for a claim paid in one sum, and says so.
namespace {

db::ProcResult deny(db::Connection &conn, const db::ProcArgs &args, bool brokenDown,
                    const QString &source)
{
    const bool denied = args.value(1).toInt() == 1;
    conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET PaymentDenied = ?, DeniedRemarks = ?, "
                       "DeniedUserID = ?, DeniedDate = ?, DeniedBreakDown = ? WHERE IDNum = ?"),
        {denied ? 1 : 0, denied ? QVariant(args.value(2).toString()) : QVariant(),
         denied ? QVariant(args.value(3).toString()) : QVariant(),
         denied ? QVariant(conn.serverNow()) : QVariant(),
         denied ? QVariant(brokenDown ? 1 : 0) : QVariant(), args.value(0).toString().trimmed()},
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
