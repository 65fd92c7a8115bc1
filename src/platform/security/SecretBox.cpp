/*
 * Seals byte strings with libsodium's secretbox under a key kept in a file, and opens them again.
 * A sealed text is the Base64 form of the nonce, the authentication tag and the ciphertext, so
 * opening needs just that text and the key. Keys and opened values travel in SecretBytes, which
 * can be moved and clears its buffer when destroyed or replaced. Failures are reported as
 * SecretError.
 */
#include "platform/security/SecretBox.h"

#include <QFile>

#include <sodium.h>

#include <utility>

namespace security {

namespace {

void ensureSodium()
{
    // sodium_init gives 1 when the library is already running, which counts as success here.
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw SecretError("The encryption library could not be started.");
}

} // namespace

SecretBytes::SecretBytes(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    // QByteArray shares its buffer between copies; detaching gives this object one of its own,
    // which wipe() can zero without changing a caller's copy.
    m_bytes.detach();
}

SecretBytes::~SecretBytes() { wipe(); }

SecretBytes::SecretBytes(SecretBytes &&other) noexcept
    : m_bytes(std::move(other.m_bytes))
{}

SecretBytes &SecretBytes::operator=(SecretBytes &&other) noexcept
{
    // Without this test a self-assignment would wipe the value it is meant to keep.
    if (this != &other) {
        wipe();
        m_bytes = std::move(other.m_bytes);
    }
    return *this;
}

void SecretBytes::wipe()
{
    // On a shared buffer data() would first make a private copy and zero only that, so the
    // reference is dropped instead.
    if (!m_bytes.isEmpty() && !m_bytes.isDetached())
        m_bytes = QByteArray();
    if (!m_bytes.isEmpty())
        sodium_memzero(m_bytes.data(), size_t(m_bytes.size()));
    m_bytes.clear();
}

namespace secretbox {

SecretBytes readKeyFile(const QString &path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw SecretError(
            QStringLiteral("The key file %1 cannot be read.").arg(path).toStdString());
    // One byte more than a key is asked for, so that a longer file fails the size test: of 40
    // bytes 33 are read, and a key has 32.
    SecretBytes key(f.read(crypto_secretbox_KEYBYTES + 1));
    if (key.bytes().size() != crypto_secretbox_KEYBYTES)
        throw SecretError(QStringLiteral("The key file %1 is not a key.").arg(path).toStdString());
    return key;
}

void createKeyFile(const QString &path)
{
    ensureSodium();
    QFile f(path);
    if (f.exists())
        throw SecretError(
            QStringLiteral("The key file %1 exists already.").arg(path).toStdString());
    // NewOnly makes the open fail if the file has appeared since the test above. The permissions
    // are narrowed before any key byte is written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw SecretError(
            QStringLiteral("The key file %1 cannot be written.").arg(path).toStdString());
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    // The flush brings out write errors that buffering would hide until close.
    const bool written = f.write(key) == key.size() && f.flush();
    sodium_memzero(key.data(), size_t(key.size()));
    f.close();
    if (!written) {
        // A partly written file would make the next attempt stop at the exists() test.
        f.remove();
        throw SecretError(
            QStringLiteral("The key file %1 cannot be written.").arg(path).toStdString());
    }
}

QString seal(const QByteArray &plain, const SecretBytes &key)
{
    ensureSodium();
    if (key.bytes().size() != crypto_secretbox_KEYBYTES)
        throw SecretError("The key is not a key.");
    // The nonce takes 24 bytes and the tag 16: 5 plain bytes give 45, or 60 Base64 characters.
    QByteArray out(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(),
                   '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    // A nonce must not repeat under one key; a random one also makes equal values seal to
    // different texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.constData()),
                          size_t(plain.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.bytes().constData()));
    return QString::fromLatin1(out.toBase64());
}

SecretBytes open(const QString &sealed, const SecretBytes &key)
{
    ensureSodium();
    const QByteArray in = QByteArray::fromBase64(sealed.toLatin1());
    const int head = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    // Exactly `head` bytes is a sealed empty value; fewer would make the size of `plain` negative.
    if (key.bytes().size() != crypto_secretbox_KEYBYTES || in.size() < head)
        throw SecretError("The stored value is not sealed under this key.");
    QByteArray plain(in.size() - head, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(in.constData());
    // The tag is checked before anything is decrypted, so a wrong key and an altered text end in
    // the same error. The length passed includes the tag.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
            size_t(in.size()) - crypto_secretbox_NONCEBYTES, nonce,
            reinterpret_cast<const unsigned char *>(key.bytes().constData())) != 0)
        throw SecretError("The stored value is not sealed under this key.");
    return SecretBytes(std::move(plain));
}

} // namespace secretbox
} // namespace security
