/*
 * Adds one row to Benevant.tbMedLogs with a single INSERT, taking the time from the {{NOW}}
 * placeholder in the SQL instead of from a bound value.
 */
#include "admin/SignInLog.h"

#include "platform/db/Connection.h"

namespace admin {

void writeSignInLog(db::Connection &conn, const QString &userId, const QString &remarks,
                    const QString &idnum)
{
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedLogs (UserID, Remarks, LogDate, IDNum) "
                                "VALUES (?, ?, {{NOW}}, ?)"),
                 {userId, remarks, idnum}, QStringLiteral("supervisor sign-in log"));
}

} // namespace admin
