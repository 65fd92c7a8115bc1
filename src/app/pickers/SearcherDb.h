#pragma once

#include "platform/db/ResultSet.h"

#include <QString>

namespace db {
class Connection;
} // namespace db

namespace app {

// The statements of the generic code picker (frmSearcher). A statement is program text,
// never the clerk's: either a SELECT (or WITH) statement whose ORDER BY a key ends ("LIMIT ?
// OFFSET ?" is added), or a registered stored procedure followed by its arguments, each "##"
// or a constant ("Patient_Data..sp_Adm_SearchPackage ##"), that takes the rows to skip and
// the rows to read after them. The criteria is bound at every "##" (quotes around a marker
// are dropped); a statement that cannot be bound that way is refused with db::DbError.
class SearcherDb
{
public:
    explicit SearcherDb(db::Connection &conn)
        : m_conn(conn)
    {}

    // The rows of `query` with `criteria` bound at every marker, after the first `offset`,
    // at most `count`.
    db::ResultSet rows(const QString &query, const QString &criteria, qint64 offset,
                       qint64 count) const;

private:
    db::Connection &m_conn;
};

} // namespace app
