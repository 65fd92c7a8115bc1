#include "components/login/AccountVerifier.h"

#include "platform/db/Connection.h"
#include "platform/security/PasswordHash.h"
#include "platform/security/Scrambler.h"

namespace login {

bool passwordMatches(const QString &stored, const QString &password)
{
    if (stored.isEmpty() || password.isEmpty())
        return false;
    if (security::isPasswordHash(stored))
        return security::verifyPassword(stored, password);
    const security::ScramblerSettings sc = security::scramblerSettings();
    return sc.isValid() && stored == EncryptDecryptText(QStringLiteral("E"), sc.key, password);
}

std::optional<QString> verifyAccount(db::Connection &conn, const QString &employeeId,
                                     const QString &password, const AccountRule &rule)
{
    if (employeeId.isEmpty() || password.isEmpty() || rule.departments.isEmpty())
        return std::nullopt;
    // One placeholder per department of the program's own rule; every value is bound.
    QStringList marks;
    db::Params params{employeeId, rule.rightCode1, rule.rightCode2};
    for (const QString &d : rule.departments) {
        marks << QStringLiteral("?");
        params.add(d);
    }
    const db::ResultSet rows = conn.query(
        QStringLiteral("SELECT EmployeeID, Password FROM Password.tbPasswordMain "
                       "WHERE UPPER(EmployeeID) = UPPER(?) AND Right_Code1 = ? AND Right_Code2 = ? "
                       "AND DepartmentID IN (%1)").arg(marks.join(QStringLiteral(", "))),
        params, QStringLiteral("account verification"));
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (passwordMatches(rows.at(r, 1).toString(), password))
            return rows.at(r, 0).toString();
    }
    return std::nullopt;
}

} // namespace login
