#pragma once

#include <QList>
#include <QString>

namespace demo {

// The demo hospital's login accounts, documented in README.md. Demo data only: a real
// installation's accounts come from the hospital system.
struct DemoAccount
{
    QString employeeId;
    QString password;
    QString lastName;
    QString firstName;
    QString middleName;
    QString initial;
    QString departmentId;
    QString right1;
    QString right2;
    bool checkUserSettings;
    bool legacy; // stored in the older scrambled form
};

const QList<DemoAccount> &demoAccounts();

// The scrambler settings of the demo installation (written to its settings file by the
// set-up command), under which the legacy demo account was stored.
inline const QString kDemoScrambleKey = QStringLiteral("QWERTYUIOPASD");
constexpr int kDemoScrambleStart = 0x5A;

} // namespace demo
