#include "components/login/clsCurrentUser.h"

#include "components/common/ComponentConnection.h"
#include "components/login/AccountVerifier.h"
#include "components/login/frmLogin.h"

#include "platform/config/AppConfig.h"
#include "platform/ui/ModalHost.h"

clsCurrentUser::clsCurrentUser(QObject *parent)
    : QObject(parent)
{}

clsCurrentUser::~clsCurrentUser() = default;

void clsCurrentUser::ShowMain()
{
    frmLogin dialog(*this);
    ui::ModalHost::exec(dialog);
}

bool clsCurrentUser::Have_Rights(const QString &code) const
{
    if (!Connected() || code.trimmed().isEmpty())
        return false;
    return m_right1.compare(code.trimmed(), Qt::CaseInsensitive) == 0 ||
           m_right2.compare(code.trimmed(), Qt::CaseInsensitive) == 0;
}

clsCurrentUser::LoginResult clsCurrentUser::Login(const QString &employeeId,
                                                  const QString &password)
{
    m_connected = false;
    m_connectionError.clear();
    if (!m_connection) {
        try {
            m_connection = db::Connection::open(m_infoSet ? m_info : config::connectionInfo());
            // The components connected with this login's string work on this connection.
            components::shareConnection(m_connection);
        } catch (const db::DbError &e) {
            m_connectionError = e.text();
            return LoginResult::NoConnection;
        }
    }
    const QString id = employeeId.trimmed();
    if (id.isEmpty() || password.isEmpty())
        return LoginResult::Refused;
    // No account holds a NUL; the data layer would refuse the ID as a fault, not a wrong login.
    if (db::holdsNulCharacter(id)) {
        login::checkWithoutAccount(password);
        return LoginResult::Refused;
    }
    // The program's department: only its accounts are admitted. Without one (tests and
    // tools that sign in directly) any department is; the dialog never admits without one.
    const QString department = PasswordDeptCode.trimmed();
    db::Params params{id};
    if (!department.isEmpty())
        params.add(department);
    try {
        db::ResultSet acct = m_connection->query(
            QStringLiteral("SELECT M.EmployeeID, M.Password, M.Right_Code1, M.Right_Code2, "
                           "M.CheckUserSettings, "
                           "P.LastName, P.FirstName, P.Initial "
                           "FROM Password.tbPasswordMain M LEFT JOIN Password.tbpasswordmaster P "
                           "ON P.EmployeeID = M.EmployeeID "
                           "WHERE UPPER(M.EmployeeID) = UPPER(?)%1")
                .arg(department.isEmpty() ? QString() : QStringLiteral(" AND M.DepartmentID = ?")),
            params, QStringLiteral("login account"));
        if (acct.rowCount() == 0) {
            // No such account (or not of this department): refused after as long as a wrong
            // password.
            login::checkWithoutAccount(password);
            return LoginResult::Refused;
        }
        const QString stored = acct.text(QStringLiteral("Password"));
        if (!login::passwordMatches(stored, password))
            return LoginResult::Refused;
        // An account written by an older login component: stored as a hash from now on.
        login::storeLegacyAsHash(*m_connection, acct.text(QStringLiteral("EmployeeID")), stored,
                                 password);
        m_employeeCode = acct.text(QStringLiteral("EmployeeID"));
        const QString first = acct.text(QStringLiteral("FirstName")).trimmed();
        const QString last = acct.text(QStringLiteral("LastName")).trimmed();
        m_employeeName = (first + QLatin1Char(' ') + last).trimmed();
        m_initial = acct.text(QStringLiteral("Initial")).trimmed();
        m_right1 = acct.text(QStringLiteral("Right_Code1")).trimmed();
        m_right2 = acct.text(QStringLiteral("Right_Code2")).trimmed();
        m_checkUserSettings = acct.flag(QStringLiteral("CheckUserSettings"));
        m_connected = true;
        return LoginResult::Accepted;
    } catch (const db::DbError &e) {
        m_connectionError = e.text();
        return LoginResult::NoConnection;
    }
}
