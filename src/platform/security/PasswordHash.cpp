/*
 * Turns passwords into argon2id hash texts with libsodium and checks a password against such a
 * text. Hashing and checking both start the library first and work on their own UTF-8 copy of the
 * password.
 */
#include "platform/security/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace security {

namespace {

void ensureInit()
{
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QString hashPassword(const QString &plain)
{
    ensureInit();
    QByteArray utf8 = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc =
        crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // Zeroed before rc is tested, so the copy is gone on the throwing path too.
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    if (rc != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

bool verifyPassword(const QString &stored, const QString &plain)
{
    // A stored text of another form counts as a mismatch, not as an error.
    if (!isPasswordHash(stored))
        return false;
    ensureInit();
    const QByteArray hash = stored.toLatin1();
    QByteArray utf8 = plain.toUtf8();
    const bool ok =
        crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    return ok;
}

} // namespace security
