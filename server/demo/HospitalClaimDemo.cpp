// The hospital claim of every computed demo claim, as the computation's statement-of-account
// save posts it: the insurer's share of each charge category as the admission's 'SS' bill
// lines, so the payment list's status reads the computed claim. Runs after the last step that
// saves a computation and before the payments; it draws nothing from the random source.
#include "demo/Demo.h"

#include "procedures/computation/HospitalClaimLines.h"

BENEVANT_DEMO_STEP(1500, "hospital claims of the computed claims")
{
    const QString clerk = ctx.employeeIds.value(0);
    const QDateTime posted(ctx.today, QTime(8, 0));
    const QString source = QStringLiteral("demo hospital claims");
    procedures::insertHospitalClaimLines(ctx.conn, QStringLiteral("Billing.tbBillOPDailyOut"),
                                         QStringLiteral("SUBSTR(IDNum, LENGTH(IDNum), 1) = 'B'"),
                                         {}, clerk, posted, source);
    procedures::insertHospitalClaimLines(
        ctx.conn, QStringLiteral("Billing.tbBillDailyBill"),
        QStringLiteral("SUBSTR(IDNum, LENGTH(IDNum), 1) NOT IN ('B', 'D')"), {}, clerk, posted,
        source);
}
