#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

#include <QDateTime>

// The charge lines of a claim posted after its slashing (admission number, the user whose
// slashing it is, the slashing date as "yyyy-MM-dd hh:mm:ss", ISO or "MM/dd/yyyy hh:mm:ss"),
// in the slashing lists' columns. Without a date that reads, the user's earliest slashing
// date of the claim is taken; with neither nothing is late.
BENEVANT_PROCEDURE("Benevant..Medic_GetLateCompensable", 3)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    const QString text = args.value(2).toString().trimmed();
    QDateTime since = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!since.isValid())
        since = QDateTime::fromString(text, Qt::ISODate);
    if (!since.isValid())
        since = QDateTime::fromString(text, QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    if (!since.isValid()) {
        const db::ResultSet rs = conn.query(
            QStringLiteral("SELECT MIN(SlashedDate) AS d FROM Benevant.Medic_DumpCompensable "
                           "WHERE IDNum = ? AND UserID = ?"),
            {id, user}, source);
        if (rs.isNull(QStringLiteral("d")))
            return {};
        since = rs.dateTime(QStringLiteral("d"));
    }
    db::ProcResult r;
    r.rows = conn.query(procedures::deductions::chargeItemsSql(
                            id, false, false, QStringLiteral(" AND b.TransDate > ?")),
                        {id, since}, source);
    return r;
}
