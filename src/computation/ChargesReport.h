#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace computation {

// The statement of accounts' lines of an admission for one user: the user's earlier lines
// cleared, the bill's lines gathered again (the in-patient or the out-patient bill), in one
// transaction, every time the report is asked for.
void gatherCharges(db::Connection &c, const QString &idNum, const QString &employeeCode,
                   bool outPatient);

} // namespace computation
