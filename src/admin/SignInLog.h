#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace admin {

// Writes the audit row of an accepted supervisor sign-in: the user ID as typed, the guarded
// action's name, the server's own time and the admission number ("" when none). Never the
// password. Throws db::DbError when the row cannot be written.
void writeSignInLog(db::Connection &conn, const QString &userId, const QString &remarks,
                    const QString &idnum);

} // namespace admin
