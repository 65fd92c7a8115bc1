#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace reports {

// What the general and daily report dialogs ask of the database: the report names and the
// preparation and clean-up of the per-user daily deductions rows.
class ReportDialogsDb
{
public:
    explicit ReportDialogsDb(db::Connection &conn)
        : m_conn(conn)
    {}

    // "Description-Name" of the report identifier, "0" when it has no row.
    QString reportDescription(int reportId) const;

    // Fills the user's rows of the daily work table for the period ("mm/dd/yyyy" texts),
    // through the named preparation procedure, after removing that user's earlier rows.
    void prepareDaily(const QString &procedure, const QString &start, const QString &end,
                      const QString &user) const;
    // Removes the user's rows of the daily work tables.
    void clearDaily(const QString &user) const;

private:
    db::Connection &m_conn;
};

} // namespace reports
