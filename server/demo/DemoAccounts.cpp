#include "demo/DemoAccounts.h"

namespace demo {

const QList<DemoAccount> &demoAccounts()
{
    // The login admits only the claims desk's department "8"; the billing head is of "46",
    // the department of the billing head's prompt, and so signs that prompt only.
    // clang-format off
    static const QList<DemoAccount> accounts = {
        {QStringLiteral("ADMIN"), QStringLiteral("admin"), QStringLiteral("ALCANTARA"), QStringLiteral("LIZA"),
         QStringLiteral("MORALES"), QStringLiteral("LMA"), QStringLiteral("8"), QStringLiteral("A"), QStringLiteral("S"), true, false},
        {QStringLiteral("BHEAD"), QStringLiteral("head"), QStringLiteral("DIMAANO"), QStringLiteral("CORAZON"),
         QStringLiteral("PEREZ"), QStringLiteral("CPD"), QStringLiteral("46"), QStringLiteral("A"), QStringLiteral("S"), false, false},
        {QStringLiteral("SUPER"), QStringLiteral("super"), QStringLiteral("MANALO"), QStringLiteral("RICARDO"),
         QStringLiteral("SY"), QStringLiteral("RSM"), QStringLiteral("8"), QStringLiteral("A"), QStringLiteral("S"), false, false},
        {QStringLiteral("CLERK"), QStringLiteral("clerk"), QStringLiteral("ROXAS"), QStringLiteral("JENNY"),
         QString(), QStringLiteral("JR"), QStringLiteral("8"), QStringLiteral("U"), QStringLiteral("U"), false, false},
        {QStringLiteral("LEGACY"), QStringLiteral("legacy"), QStringLiteral("BERNARDO"), QStringLiteral("NESTOR"),
         QStringLiteral("LUNA"), QStringLiteral("NLB"), QStringLiteral("8"), QStringLiteral("U"), QStringLiteral("U"), false, true},
    };
    // clang-format on
    return accounts;
}

} // namespace demo
