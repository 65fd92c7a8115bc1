#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Money.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Relative value scale search.
// One program-wide instance, connected at start-up with the login's connection string.
class clsRVS
{
public:
    clsRVS();
    ~clsRVS();
    clsRVS(const clsRVS &) = delete;
    clsRVS &operator=(const clsRVS &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // The search window, shown modally: it gives the chosen code, or an empty text when it
    // was closed without a choice. The program registers it at start-up.
    using SearchWindow = std::function<QString(QWidget *parent)>;
    static void setSearchWindow(SearchWindow window) { searchWindow() = std::move(window); }

    // Shows the search; true when a code was chosen: RVSCode and RVSPoints (NewUnit where
    // set, else Unit; 0 for a code without units) then describe it. Closed without a choice
    // (or with no search window) both keep what they held.
    bool ShowSearch(QWidget *parent = nullptr);
    QString RVSCode;
    db::Ratio RVSPoints;

private:
    static SearchWindow &searchWindow()
    {
        static SearchWindow w;
        return w;
    }
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
