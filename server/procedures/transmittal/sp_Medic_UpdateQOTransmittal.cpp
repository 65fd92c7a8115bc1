#include "procedures/common/TransmittalSql.h"

// The transmittal step of a claim's quality objective: (IDNum, user name, date
// "mm/dd/yyyy"). Recorded again, the step keeps the latest.
BENEVANT_PROCEDURE("Benevant..sp_Medic_UpdateQOTransmittal", 3)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    const QString id = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
    conn.execute(
        QStringLiteral(
            "DELETE FROM Benevant.tbMedQualityObjective WHERE IDNum = ? AND Step = 'TRANSMITTAL'"),
        {id}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedQualityObjective (IDNum, Step, UserName, StepDate, "
            "DateRecorded) VALUES (?, 'TRANSMITTAL', ?, ?, {{NOW}})"),
        {id, args.value(1).toString().trimmed(), QDateTime(day, QTime(0, 0))}, source);
    tx.commit();
    return r;
}
