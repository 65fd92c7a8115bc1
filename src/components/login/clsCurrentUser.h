#pragma once

#include "platform/db/Connection.h"

#include <QObject>
#include <QString>

#include <memory>

class frmLogin;

// The hospital system's login component: runs its own login dialog, verifies the account
// and owns the one shared database connection of the program.
class clsCurrentUser : public QObject
{
    Q_OBJECT
public:
    explicit clsCurrentUser(QObject *parent = nullptr);
    ~clsCurrentUser() override;

    // Set before each login dialog; "8" is the claims desk's department. Only accounts of
    // this department (tbPasswordMain.DepartmentID) are admitted, and the dialog admits no
    // one while it is empty.
    QString PasswordDeptCode;

    // Runs the modal login dialog; returns when it closes.
    void ShowMain();

    enum class LoginResult { Accepted, Refused, NoConnection };
    // Checks an account without the dialog (the dialog calls this). On acceptance the
    // component is connected and the user's values are filled. With PasswordDeptCode empty
    // (tests and tools that sign in directly) an account of any department is admitted.
    // An unknown ID is refused after as long as a wrong password; a legacy account is
    // re-stored as a hash (login::storeLegacyAsHash).
    LoginResult Login(const QString &employeeId, const QString &password);
    // The driver's text of the last failed connection attempt, for the dialog.
    QString LastConnectionError() const { return m_connectionError; }

    bool Connected() const { return m_connection != nullptr && m_connected; }
    db::Connection *SQLConnection() const { return m_connection.get(); }
    QString ConnectionString() const
    {
        return m_connection ? m_connection->connectionString() : QString();
    }

    QString EmployeeCode() const { return m_employeeCode; }
    QString EmployeeName() const { return m_employeeName; }
    QString Initial() const { return m_initial; }
    QString ServerName() const
    {
        return m_connection ? m_connection->info().serverName() : QString();
    }
    // The database login of the connection (reports reuse the connection itself).
    QString UserID() const { return m_connection ? m_connection->info().user : QString(); }
    // Never handed out: the server password stays in the server's own password file.
    QString ServerPassword() const { return QString(); }
    QString Database() const { return m_connection ? m_connection->info().database : QString(); }
    bool CheckUserSettings() const { return m_checkUserSettings; }
    bool Have_Rights(const QString &code) const;

    // Where the databases are; by default the installation's settings file.
    void setConnectionInfo(const db::ConnectionInfo &info)
    {
        m_info = info;
        m_infoSet = true;
    }

private:
    db::ConnectionInfo m_info;
    bool m_infoSet = false;
    std::shared_ptr<db::Connection>
        m_connection; // offered to the components (ComponentConnection.h)
    bool m_connected = false;
    QString m_connectionError;
    QString m_employeeCode;
    QString m_employeeName;
    QString m_initial;
    QString m_right1;
    QString m_right2;
    bool m_checkUserSettings = false;
};
