// Demo rows of the third viewer's credit-memo reports: the first direct filer's credit memo,
// made in November of the demo year by the first clerk.
#include "demo/Demo.h"

BENEVANT_DEMO_STEP(1950, "credit memo of a direct filer")
{
    db::Connection &c = ctx.conn;
    const db::ResultSet filer = c.query(
        QStringLiteral(
            "SELECT IDNum FROM Benevant.tbMedPatient WHERE SUBSTR(IDNum, LENGTH(IDNum), 1) = 'D' "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedCM m WHERE m.IDNum = "
            "Benevant.tbMedPatient.IDNum) "
            "ORDER BY IDNum LIMIT 1"),
        {}, QStringLiteral("demo direct filer for a credit memo"));
    if (filer.isEmpty())
        return;
    demo::Inserter memo(c, QStringLiteral("Benevant.tbMedCM"),
                        {QStringLiteral("IDNum"), QStringLiteral("RoomBoard"),
                         QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("ORAmt"),
                         QStringLiteral("CMNumber"), QStringLiteral("UserID"),
                         QStringLiteral("DateCreated")});
    memo.add({filer.at(0, 0), QStringLiteral("3200.00"), QStringLiteral("1875.50"),
              QStringLiteral("940.25"), QStringLiteral("0.00"), QStringLiteral("CM-2026-0001"),
              ctx.employeeIds.value(0), QDateTime(QDate(ctx.today.year(), 11, 9), QTime(10, 30))});
}
