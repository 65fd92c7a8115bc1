#include "platform/db/Procedures.h"

// A step of a claim's quality objective (admission number, user's name, patient type or
// stage code, remark or member number, employee code): stage code "1" is the claim form 1
// step, anything else the computation step. The step is recorded again at every save.
BENEVANT_PROCEDURE("Benevant..sp_Medic_UpdateQualityObjective", 5)
{
    const QString id = args.value(0).toString().trimmed();
    const QDateTime now = conn.serverNow();
    const QString step = args.value(2).toString().trimmed() == QLatin1String("1")
                             ? QStringLiteral("FORM1")
                             : QStringLiteral("COMPUTATION");
    db::Transaction tx(conn);
    conn.execute(
        QStringLiteral("DELETE FROM Benevant.tbMedQualityObjective WHERE IDNum = ? AND Step = ?"),
        {id, step}, source);
    db::ProcResult r;
    r.affected = conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedQualityObjective (IDNum, "
                                             "Step, UserName, StepDate, DateRecorded) "
                                             "VALUES (?, ?, ?, ?, ?)"),
                              {id, step, args.value(1).toString(), now, now}, source);
    tx.commit();
    return r;
}
