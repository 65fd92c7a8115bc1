#pragma once

#include "components/claims/ClaimTree.h"
#include "platform/db/Connection.h"

#include <QString>

#include <memory>

// The hospital system's claims component: one program-wide instance, connected at start-up.
// It holds the claim being edited or printed between its load and save, and serves the main
// window's patient lists, the hospital header and the print log. The claim tree and the
// list members are added by the areas that use them; they read and write through
// Connection().
class clsBenevant : public ClaimObject
{
public:
    clsBenevant();
    virtual ~clsBenevant();
    clsBenevant(const clsBenevant &) = delete;
    clsBenevant &operator=(const clsBenevant &) = delete;

    // Connects the component with the login's connection string and reads the hospital's
    // header and signatory. False when the databases cannot be reached or the claims tables
    // are missing; throws db::DbError on a text that is no connection string or claims
    // tables it cannot read.
    bool InitConnection(QString &connectionString);

    // The main window's lists, a page at a time: the rows after the first `offset`, at most
    // `count`, in an indexed order that a unique key ends. Search texts are last names or
    // numbers as typed.
    db::ResultSet ListConfinedPatients(const QString &search, int offset, int count);
    // registration: 1 current visits, 2 past ones; searchBy: 1 all, 2 male, 3 female.
    db::ResultSet ListOutPatients(const QString &search, int registration, int searchBy, int offset,
                                  int count);
    db::ResultSet ListDischargedPatients(const QString &search, int searchBy, int offset,
                                         int count);
    // The discharged confinements of one patient.
    db::ResultSet ListSubReceivables(const QString &hospitalNumber, int offset, int count);
    // Records that claim form 2 of the admission was printed by the employee.
    void SavePrintLog(const QString &idNum, const QString &employeeCode);
    // The same on a given connection, within the caller's transaction.
    static void SavePrintLog(db::Connection &c, const QString &idNum, const QString &employeeCode);
    // Empties the employee's transmittal letter rows (the claims of the letter in work), before
    // a letter's claims are recorded and after it closes; the date ("mm/dd/yyyy") is the letter's.
    void ResetTransmittal(const QString &employeeCode, const QString &transDate);

    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // The claim of an admission into the object (true when one is stored), and the object
    // back into the claims tables on the component's connection. A window that stores the
    // claim with its satellites in one transaction calls SaveClaim on its own connection.
    bool Load(QString &idNum) { return LoadClaim(conn(), idNum); }
    void Save() { SaveClaim(conn()); }

protected:
    // Throws db::DbError when the component is not connected.
    db::Connection &conn() const;

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
