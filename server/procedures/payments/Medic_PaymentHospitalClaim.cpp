#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/Procedures.h"

// The hospital claim of one admission as the payment status rule reads it (column
// HospitalClaim; procedures::hospitalClaimSql), so the payment list and the payment
// procedures agree on one figure.
BENEVANT_PROCEDURE("Benevant..Medic_PaymentHospitalClaim", 1)
{
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT %1 AS HospitalClaim FROM (SELECT CAST(? AS VARCHAR(20)) AS IDNum) k")
            .arg(procedures::hospitalClaimSql(QStringLiteral("k.IDNum"))),
        {args.value(0).toString().trimmed()}, source);
    return r;
}
