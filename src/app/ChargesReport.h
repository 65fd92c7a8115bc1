#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace app {

// The statement of accounts' lines of an admission for one user: the user's earlier lines
// cleared, the bill's lines gathered again (the in-patient or the out-patient bill), in one
// transaction, every time the report is asked for.
void gatherCharges(db::Connection &c, const QString &idNum, const QString &employeeCode,
                   bool outPatient);
// The charge work tables of an admission for a user, computed afresh from the bill (the
// in-patient or the out-patient bill).
void computeChargeWorkTables(db::Connection &c, const QString &idNum, const QString &user,
                             bool outPatient);
// The user's lines of the admission cleared once the report is closed.
void clearCharges(db::Connection &c, const QString &idNum, const QString &employeeCode);

} // namespace app
