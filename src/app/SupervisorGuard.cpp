/*
 * Puts guarded actions behind a sign-in or password window, opened by name through WindowDispatch.
 * The sign-in's answer comes back through State().TransactionValidated, while the password prompts
 * answer through the values of the WindowResult.
 */
#include "app/SupervisorGuard.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"

namespace app {

// The sign-in and password windows belong to the rights area, which registers their openers;
// the guard only asks for them by name.
bool RequireSupervisor(const QString &remark, const QString &idnum, SignIn when, QWidget *parent)
{
    if (when == SignIn::Always || Settings().isAllowUserVerification) {
        WindowRequest r;
        r.window = QStringLiteral("frmTransaction_UserValidation");
        r.parent = parent;
        r.set(QStringLiteral("Remarks"), remark).set(QStringLiteral("Idnum"), idnum);
        // The returned result is not used: the request is modal by default, and the answer is read
        // from State() afterwards.
        WindowDispatch::open(r);
    }
    return State().TransactionValidated;
}

bool SignedInWhenAsked(const QString &remark, const QString &idnum, QWidget *parent)
{
    // Returning here avoids RequireSupervisor's flag, which may still be false from an earlier
    // refusal.
    if (!Settings().isAllowUserVerification)
        return true;
    return RequireSupervisor(remark, idnum, SignIn::WhenVerificationOn, parent);
}

namespace {

bool ask(const QString &window, QWidget *parent, QString *verifiedId)
{
    const WindowResult result = WindowDispatch::open(window, parent);
    // Written whatever the outcome; without a VerifyID value it becomes an empty string.
    if (verifiedId)
        *verifiedId = result.values.value(QStringLiteral("VerifyID")).toString();
    return result.flag(QStringLiteral("OKCharge"));
}

} // namespace

bool AskBillingHeadPassword(QWidget *parent, QString *verifiedId)
{
    return ask(QStringLiteral("frmPassword"), parent, verifiedId);
}

bool AskSupervisorPassword(QWidget *parent, QString *verifiedId)
{
    return ask(QStringLiteral("frmDeletePassword"), parent, verifiedId);
}

} // namespace app
