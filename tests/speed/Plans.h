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
    bool sortsAll = false; // sorts every row it finds before the first one is given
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

// The plan as the engine chooses it on a hospital of realistic shape (PostgreSQL analysed,
// every access path allowed), for a list's page or a search: a large table read without an
// index or along one with nothing to stop it (SQLite `SCAN`; PostgreSQL `Seq Scan`), and a
// sort of every candidate row before the first (SQLite's temporary tree for the ORDER BY;
// PostgreSQL's `Sort` under the `Limit`). A sort of the order's later keys within rows the
// index gives in its first ones (SQLite's right part, PostgreSQL's incremental sort) reads
// no more than the page and its ties.
Plan explainPage(db::Connection &c, const db::SentStatement &s);

} // namespace plans
