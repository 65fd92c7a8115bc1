#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db { class Connection; }

namespace login {

// Which accounts a prompt accepts: one of these departments and both right codes.
struct AccountRule
{
    QStringList departments;
    QString rightCode1 = QStringLiteral("A");
    QString rightCode2 = QStringLiteral("S");
};

// Finds the accounts of `employeeId` (compared without regard to case, as the hospital
// system's server did) that match the rule, and verifies the typed password against the
// stored value: an argon2id hash, or the scrambled form older login components wrote
// (compared through EncryptDecryptText with the installation's key). Nothing is trimmed
// here; the caller decides. Returns the stored EmployeeID of the accepted account. Reads
// only; a database failure is thrown as db::DbError.
// The one password check: `typed` against a stored argon2id hash or a legacy scrambled value.
bool passwordMatches(const QString &stored, const QString &typed);

std::optional<QString> verifyAccount(db::Connection &conn, const QString &employeeId,
                                     const QString &password, const AccountRule &rule);

} // namespace login
