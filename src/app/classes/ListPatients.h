#pragma once

#include <QString>

#include <memory>

namespace db {
class Connection;
}

namespace app {

// The member and package pickers. Unlike the rest of the program it works on a connection
// of its own, opened at first use from the connection string its creator passes.
class ListPatients
{
public:
    explicit ListPatients(const QString &connectionString);
    ~ListPatients();
    ListPatients(const ListPatients &) = delete;
    ListPatients &operator=(const ListPatients &) = delete;

    // The instance the payment windows share, on the login's connection string.
    static ListPatients &shared();

    // Opens the discharged-patient list with the search text and option (both trimmed) and
    // returns the chosen member number, "" when cancelled. A failure is raised again as a
    // db::DbError with the source "ListMembers.ShowList".
    QString ShowList(const QString &search, const QString &option);

    // The last package found; both "" until a search succeeds, kept by a failed one.
    QString code() const { return m_code; }
    QString Description() const { return m_description; }

    // Resolves a typed package code: one match is taken at once, none shows "Invalid
    // Code!", several open the code searcher. True when a package was taken.
    bool SearchPackage(const QString &code);

    // The class's own connection (opened at first use; throws db::DbError).
    db::Connection &connection();

private:
    QString m_connectionString;
    std::unique_ptr<db::Connection> m_conn;
    QString m_code;
    QString m_description;
};

} // namespace app
