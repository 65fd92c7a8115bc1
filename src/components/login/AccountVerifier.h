#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace login {

// Which accounts a prompt accepts: one of these departments and both right codes.
struct AccountRule
{
    QStringList departments;
    QString rightCode1 = QStringLiteral("A");
    QString rightCode2 = QStringLiteral("S");
};

// The one password check: `typed` against a stored argon2id hash or a legacy scrambled value
// (compared through EncryptDecryptText with the installation's key). Whatever is stored, a
// check costs one argon2id verification, so its time tells nothing about the account.
bool passwordMatches(const QString &stored, const QString &typed);

// Spends on `typed` what a check against a stored hash costs and matches nothing: refusing an
// employee ID with no account takes as long as refusing a wrong password.
void checkWithoutAccount(const QString &typed);

// After `typed` was accepted for the account `employeeId` whose stored value is `stored`:
// when that value is still the legacy scrambled form, stores the password as an argon2id hash
// instead (only while the row still holds that value). A failed write is logged, with no
// secret in the line, and leaves the legacy value for the next accepted sign-in to try
// again; it never refuses the sign-in. Every sign-in path calls it.
void storeLegacyAsHash(db::Connection &conn, const QString &employeeId, const QString &stored,
                       const QString &typed);

// Finds the accounts of `employeeId` (compared without regard to case, as the hospital
// system's server did) that match the rule, and verifies the typed password against the
// stored value. Nothing is trimmed here; the caller decides. Returns the stored EmployeeID of
// the accepted account, whose legacy value is re-stored as a hash (storeLegacyAsHash). A
// database failure of the read is thrown as db::DbError.
std::optional<QString> verifyAccount(db::Connection &conn, const QString &employeeId,
                                     const QString &password, const AccountRule &rule);

} // namespace login
