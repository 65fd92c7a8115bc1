#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace security {

// Bytes that are wiped when they go away (a password decrypted for one use, a key).
class SecretBytes
{
public:
    SecretBytes() = default;
    explicit SecretBytes(QByteArray bytes);
    ~SecretBytes();
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    SecretBytes(SecretBytes &&other) noexcept;
    SecretBytes &operator=(SecretBytes &&other) noexcept;

    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }

private:
    void wipe();
    QByteArray m_bytes;
};

// A failure of the key file or of a sealed value. Its text names the file, never a secret.
class SecretError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Values sealed with libsodium's secretbox (XSalsa20-Poly1305) under a key kept in a file
// outside the database. A sealed value is base64 text of the nonce followed by the box.
namespace secretbox {

// Reads the key (32 bytes) from the file; SecretError when it is missing or of another size.
SecretBytes readKeyFile(const QString &path);
// Creates a new random key file readable by its owner only; SecretError when it exists
// already or cannot be written.
void createKeyFile(const QString &path);

QString seal(const QByteArray &plain, const SecretBytes &key);
// SecretError when the text is not a value sealed under this key.
SecretBytes open(const QString &sealed, const SecretBytes &key);

} // namespace secretbox
} // namespace security
