#pragma once

#include <QString>

namespace security {

// argon2id (libsodium) in its self-describing text form ("$argon2id$v=19$...").
// The plain password lives only in the caller's memory for the call.
QString hashPassword(const QString &plain);
bool verifyPassword(const QString &stored, const QString &plain);
bool isPasswordHash(const QString &stored);

} // namespace security
