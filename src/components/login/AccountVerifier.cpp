#include "components/login/AccountVerifier.h"

#include "platform/db/Connection.h"
#include "platform/security/PasswordHash.h"
#include "platform/security/Scrambler.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

namespace login {

namespace {

Q_LOGGING_CATEGORY(lcLogin, "benevant.login")

// What a typed password is checked against when no stored hash is: made at the first need,
// by the same function (and so with the same cost parameters) as every stored hash, from a
// random text that no one can type.
const QString &dummyHash()
{
    static const QString hash = [] {
        QString text;
        for (int i = 0; i < 4; ++i)
            text += QString::number(QRandomGenerator::system()->generate64(), 36);
        return security::hashPassword(text);
    }();
    return hash;
}

} // namespace

void checkWithoutAccount(const QString &typed)
{
    (void)security::verifyPassword(dummyHash(), typed);
}

bool passwordMatches(const QString &stored, const QString &typed)
{
    if (typed.isEmpty())
        return false;
    if (security::isPasswordHash(stored))
        return security::verifyPassword(stored, typed);
    // A legacy value (or none) compares at once: spend what a hash would have cost first.
    checkWithoutAccount(typed);
    if (stored.isEmpty())
        return false;
    const security::ScramblerSettings sc = security::scramblerSettings();
    return sc.isValid() && stored == EncryptDecryptText(QStringLiteral("E"), sc.key, typed);
}

void storeLegacyAsHash(db::Connection &conn, const QString &employeeId, const QString &stored,
                       const QString &typed)
{
    if (stored.isEmpty() || security::isPasswordHash(stored))
        return;
    const QString hash = security::hashPassword(typed);
    try {
        // Its own (nested) transaction: a refused write leaves a caller's transaction usable.
        db::Transaction tx(conn);
        conn.execute(QStringLiteral("UPDATE Password.tbPasswordMain SET Password = ? "
                                    "WHERE EmployeeID = ? AND Password = ?"),
                     {hash, employeeId, stored}, QStringLiteral("store password hash"));
        tx.commit();
    } catch (const db::DbError &e) {
        // The error names the statement and the server's reason, never a bound value.
        qCWarning(lcLogin).noquote()
            << QStringLiteral(
                   "The password of account %1 is still stored in the older form: "
                   "storing it as a hash failed (%2). It is tried again at the next sign-in.")
                   .arg(employeeId, e.text());
    }
}

std::optional<QString> verifyAccount(db::Connection &conn, const QString &employeeId,
                                     const QString &password, const AccountRule &rule)
{
    if (employeeId.isEmpty() || password.isEmpty() || rule.departments.isEmpty())
        return std::nullopt;
    if (db::holdsNulCharacter(employeeId)) {
        checkWithoutAccount(password);
        return std::nullopt;
    }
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
                       "AND DepartmentID IN (%1)")
            .arg(marks.join(QStringLiteral(", "))),
        params, QStringLiteral("account verification"));
    if (rows.rowCount() == 0)
        checkWithoutAccount(password);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString stored = rows.at(r, 1).toString();
        if (passwordMatches(stored, password)) {
            const QString id = rows.at(r, 0).toString();
            storeLegacyAsHash(conn, id, stored, password);
            return id;
        }
    }
    return std::nullopt;
}

} // namespace login
