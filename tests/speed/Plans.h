#pragma once

// Asks the engine how it would run a captured statement, and which large tables that plan
// reads whole.

#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"

#include <QString>
#include <QStringList>

namespace plans {

// Tables whose rows grow with the admissions (lower case, without the database): at a
// million admissions each holds from a hundred thousand to two million rows.
const QStringList &largeTables();

struct Plan
{
    QString text;          // the engine's plan, one line per step
    QStringList fullScans; // the large tables it reads whole (lower case)
};

// A read: a SELECT (or WITH) statement.
bool isRead(const db::SentStatement &s);

// The plan of `s` on `c` (the connection it was captured from, or one like it). SQLite: a
// large table scanned without an index, or scanned along an index with no LIMIT to stop it
// or with a sort after it (the scan is not in the order asked for). PostgreSQL: a
// sequential scan of a large table while sequential scans are switched off. `everyTable`:
// any table counts as large (a report's own query, which the clerk waits for whole).
//
// PostgreSQL plans by cost: on a test's few rows it may read a whole index and sort where a
// large table would be read along an index, so there only a table no index serves is told.
Plan explain(db::Connection &c, const db::SentStatement &s, bool everyTable = false);

} // namespace plans
