#pragma once

#include <QString>

// The hospital system's keyed scrambler of short texts. Mode "E" (exactly) scrambles; any
// other mode gives "". The key and the start value are settings that must equal those of
// the login component that wrote the stored texts.
QString EncryptDecryptText(const QString &mode, const QString &key, const QString &text);

namespace security {

struct ScramblerSettings
{
    QString key;   // PasswordScrambleKey: 13 upper-case letters
    int start = 0; // PasswordScrambleStart: 16 to 254
    bool isValid() const { return !key.isEmpty() && start >= 16 && start <= 254; }
};

// The installation's settings (from the program's settings file); invalid when not set.
ScramblerSettings scramblerSettings();
void setScramblerSettings(const ScramblerSettings &s);

// Mode "E" with an explicit start value.
QString scramble(const QString &key, int start, const QString &text);

} // namespace security
