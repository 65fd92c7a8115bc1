// Demo rows of the first viewer's transmittal reprint list and summarized statements: the
// transmittal of the demo day reprinted twice by its clerk (the next morning, the first batch
// alone; a week later, the whole day), and the statement of the first demo admission with an HMO
// share as two clerks last viewed it (the administrator the complete one, the second clerk the
// split one), with its discount and HMO share stored; two transmittals deleted.
#include "demo/Demo.h"

#include "platform/db/DateText.h"

BENEVANT_DEMO_STEP(1780, "reprinted transmittals")
{
    db::Connection &c = ctx.conn;
    const QString clerk = ctx.employeeIds.value(0);
    const db::ResultSet logged =
        c.query(QStringLiteral("SELECT IDNum, TransDate, TransBatch, isRefiled FROM "
                               "Benevant.tbMedTransmittalLog ORDER BY IDNum"),
                {}, QStringLiteral("demo transmittal log"));
    const QDate day =
        ctx.extra.value(QStringLiteral("transmittalDay"), ctx.today.addDays(-7)).toDate();
    const QDateTime nextMorning(day.addDays(1), QTime(9, 15));
    const QDateTime weekLater(day.addDays(7), QTime(14, 0));
    demo::Inserter reprint(c, QStringLiteral("Benevant.tbMedTransmittalReprint"),
                           {QStringLiteral("IDNum"), QStringLiteral("EmployeeCode"),
                            QStringLiteral("TransDate"), QStringLiteral("isRefiled"),
                            QStringLiteral("TransBatch"), QStringLiteral("DatePrinted")});
    int n = 0;
    for (const auto &row : logged.rows()) {
        if (n++ < 2)
            reprint.add({row[0], clerk, row[1], row[3], row[2], nextMorning});
        reprint.add({row[0], clerk, row[1], row[3], row[2], weekLater});
    }
    // Two discharged claims sent ten days after discharge and taken back the next morning.
    const db::ResultSet unsent = c.query(
        QStringLiteral(
            "SELECT IDNum, DischargeDate FROM Benevant.tbMedPatient WHERE TransDate IS NULL "
            "AND DischargeDate IS NOT NULL ORDER BY IDNum LIMIT 2"),
        {}, QStringLiteral("demo claims to delete from a transmittal"));
    demo::Inserter deleted(c, QStringLiteral("Benevant.tbMedTransmittalDeleted"),
                           {QStringLiteral("IDNum"), QStringLiteral("isRefiled"),
                            QStringLiteral("TransDate"), QStringLiteral("TransBatch"),
                            QStringLiteral("SentBy"), QStringLiteral("DeletedBy"),
                            QStringLiteral("DateDeleted")});
    for (const auto &row : unsent.rows()) {
        const auto discharged = db::date::fromVariant(row[1]);
        if (!discharged)
            continue;
        const QDate sent = discharged->date().addDays(10);
        deleted.add({row[0], 0, QDateTime(sent, QTime(0, 0)), 1, clerk,
                     ctx.employeeIds.value(1, clerk), QDateTime(sent.addDays(1), QTime(8, 30))});
    }

    const db::ResultSet first = c.query(
        QStringLiteral("SELECT MIN(h.IDNum) FROM Billing.tbBillHMOChargesDetailed h "
                       "WHERE EXISTS (SELECT 1 FROM Benevant.tbMedSOA s WHERE s.IDNum = h.IDNum)"),
        {}, QStringLiteral("demo admission with a statement"));
    const QString admission =
        first.isEmpty() ? QString() : first.rows().front().value(0).toString();
    if (admission.isEmpty())
        return;
    c.call(QStringLiteral("Benevant..Medic_SaveDiscount"), {admission});
    c.call(QStringLiteral("Benevant..Medic_SaveHMO"), {admission});
    c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA"),
           {admission, QString(), QStringLiteral("Y"), QStringLiteral("ADMIN")});
    c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA_VLDA_SPLIT"),
           {admission, QString(), QStringLiteral("Y"),
            ctx.employeeIds.value(1, QStringLiteral("ADMIN"))});
}
