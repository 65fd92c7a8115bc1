/*
 * Scrambles a text into pairs of hex characters, the first pair being the start value. Each byte
 * is mixed with the previous result and one key byte, so a pair depends on the text before it.
 */
#include "platform/security/Scrambler.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace security {

namespace {

ScramblerSettings &current()
{
    static ScramblerSettings s;
    return s;
}

QString hexPair(int v)
{
    // Right-aligned in two positions: a value below 16 is a blank and one digit.
    return QStringLiteral("%1").arg(QString::number(v, 16).toUpper(), 2, QLatin1Char(' '));
}

} // namespace

ScramblerSettings scramblerSettings() { return current(); }

void setScramblerSettings(const ScramblerSettings &s) { current() = s; }

QString scramble(const QString &key, int start, const QString &text)
{
    // The loop reads keyBytes[0] for the first character, so an empty key must stop here.
    if (key.isEmpty())
        return QString();
    // Single-byte codes of the workstation's ANSI code page (Windows-1252).
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder(text)) : text.toLatin1();
    const QByteArray keyBytes = key.toLatin1();
    QString out = hexPair(start & 0xFF);
    int p = start & 0xFF;
    int k = 0;
    for (char ch : bytes) {
        // With start 16 and key "A" (65), the text "A" gives (65 + 16) % 255 = 81, then 81 ^ 65 =
        // 16: the result is "1010".
        int v = (int(static_cast<unsigned char>(ch)) + p) % 255;
        // k counts key positions from 1 and returns to 1 after the last.
        k = k < keyBytes.size() ? k + 1 : 1;
        v ^= static_cast<unsigned char>(keyBytes[k - 1]);
        out += hexPair(v);
        p = v;
    }
    return out;
}

} // namespace security

QString EncryptDecryptText(const QString &mode, const QString &key, const QString &text)
{
    if (mode != QLatin1String("E"))
        return QString();
    return security::scramble(key, security::scramblerSettings().start, text);
}
