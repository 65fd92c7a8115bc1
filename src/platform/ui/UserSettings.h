#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace ui {

// The one per-user value of the program, in QSettings("ZORVAN", "BENEVANT").
class UserSettings
{
public:
    // The stored text ("1", "0", or "" while absent).
    static QString printTrackingNumberForm2Text();
    // Its numeric value is not 0: claim form 2 shows the tracking number.
    static bool printTrackingNumberForm2();
    // Stored as "1" or "0".
    static void setPrintTrackingNumberForm2(bool show);

    // Tests keep the clerk's own settings untouched: an ini file at `path` takes their
    // place; an empty path restores the real store.
    static void setStorageForTests(const QString &iniPath);

private:
    static std::unique_ptr<QSettings> open();
};

} // namespace ui
