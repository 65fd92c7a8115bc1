// Demo rows of the claim follow-up: on the transmittal demo's day, one claim the insurer has
// received and the others still waiting; a refiled claim that keeps its first received date
// and waits for the refiled one.
#include "demo/Demo.h"

BENEVANT_DEMO_STEP(1650, "claim follow-up: received dates")
{
    db::Connection &c = ctx.conn;
    const QDate day = ctx.today.addDays(-7);
    const db::ResultSet sent = c.query(
        QStringLiteral(
            "SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate >= ? AND TransDate < ? "
            "AND (TagRefiled IS NULL OR TagRefiled <> 1) ORDER BY IDNum LIMIT 1"),
        {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))},
        QStringLiteral("demo received claim"));
    if (!sent.isEmpty())
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDAReceived = ? WHERE IDNum = ?"),
            {QDateTime(day.addDays(3), QTime(0, 0)), sent.at(0, 0)},
            QStringLiteral("demo received date"));
    const db::ResultSet refiled = c.query(
        QStringLiteral(
            "SELECT IDNum FROM Benevant.tbMedPatient WHERE TagRefiled = 1 AND TransDate IS NOT "
            "NULL ORDER BY IDNum LIMIT 1"),
        {}, QStringLiteral("demo refiled claim"));
    if (!refiled.isEmpty())
        c.execute(QStringLiteral(
                      "UPDATE Benevant.tbMedPatient SET VLDAReceived = TransDate WHERE IDNum = ?"),
                  {refiled.at(0, 0)}, QStringLiteral("demo first received date"));
}
