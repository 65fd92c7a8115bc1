#include "procedures/common/TransmittalSql.h"

#include "platform/db/KeyList.h"

// The transmittal step of claims' quality objectives: (IDNum or a list of them, user name,
// date "mm/dd/yyyy"). Recorded again, the step keeps the latest; a claim listed twice has one.
BENEVANT_PROCEDURE("Benevant..sp_Medic_UpdateQOTransmittal", 3)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    const QVariant keys = db::keyList(db::keysArgument(args.value(0)));
    const QString table = db::keyTable(conn.dialect());
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedQualityObjective WHERE Step = "
                                "'TRANSMITTAL' AND IDNum IN (SELECT t.k FROM %1 t)")
                     .arg(table),
                 {keys}, source);
    db::ProcResult r;
    // In the order the claims were last listed, as a claim recorded again comes last.
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedQualityObjective (IDNum, Step, UserName, "
                       "StepDate, DateRecorded) SELECT t.k, 'TRANSMITTAL', ?, ?, {{NOW}} "
                       "FROM %1 t GROUP BY t.k ORDER BY MAX(t.pos)")
            .arg(table),
        {args.value(1).toString().trimmed(), QDateTime(day, QTime(0, 0)), keys}, source);
    tx.commit();
    return r;
}
