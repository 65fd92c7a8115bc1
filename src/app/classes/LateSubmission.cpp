/*
 * Reads and writes a claim's late-submission mark and asks whether billing has a computation, each
 * through one stored procedure on the connection conn() picks. The two questions catch db::DbError
 * and raise it again under a source of their own, while the update lets it pass. Nothing is
 * cached, so a read after an update goes to the database again.
 */
#include "app/classes/LateSubmission.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"

namespace app {

LateSubmission &LateSubmission::instance()
{
    static LateSubmission s;
    return s;
}

db::Connection &LateSubmission::conn() const { return m_conn ? *m_conn : Db(); }

bool LateSubmission::IsLateSubmission(const QString &idNum)
{
    try {
        const db::ResultSet rs = conn().callQuery(
            QStringLiteral("Benevant..Medic_LateSubmissionInfo"), {idNum.trimmed()});
        // No row and a null mark both count as not late, and are settled before any conversion.
        if (rs.isEmpty() || rs.isNull(QStringLiteral("LateSubmission")))
            return false;
        // Only the number 1 marks a late claim; 2, -1 or a text do not.
        bool ok = false;
        // Read as a double so that 1 and 1.0 both pass, whatever numeric type the column returns;
        // ok stays false for text that is no number.
        const double v = rs.value(QStringLiteral("LateSubmission")).toDouble(&ok);
        return ok && v == 1.0;
    } catch (const db::DbError &e) {
        throw db::DbError(QStringLiteral("LateSubmission.LateSubmission"), e.message());
    }
}

bool LateSubmission::ComputationInBilling(const QString &idNum)
{
    try {
        // Only the presence of a row counts; its columns are not read.
        return !conn()
                    .callQuery(QStringLiteral("Benevant..Medic_ComputationInBilling"),
                               {idNum.trimmed()})
                    .isEmpty();
    } catch (const db::DbError &e) {
        throw db::DbError(QStringLiteral("LateSubmission"), e.message());
    }
}

void LateSubmission::UpdateLateSubmission(const QString &idNum, bool late)
{
    // The mark is sent as text, "1" or "0", and "1" converts to the 1.0 that IsLateSubmission
    // tests for.
    conn().call(QStringLiteral("Benevant..Medic_UpdateLateSubmission"),
                {idNum.trimmed(), late ? QStringLiteral("1") : QStringLiteral("0")});
}

} // namespace app
