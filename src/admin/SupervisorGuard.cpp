/*
 * Opens the sign-in and password windows modally for code that needs a supervisor's consent, and
 * reduces each to a yes or no. The sign-in answers through the shared application state, the two
 * password prompts through their own fields.
 */
#include "admin/SupervisorGuard.h"

#include "admin/frmDeletePassword.h"
#include "admin/frmPassword.h"
#include "admin/frmTransaction_UserValidation.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "platform/ui/ModalHost.h"

#include <QLineEdit>

namespace admin {

bool RequireSupervisor(const QString &remark, const QString &idnum, SignIn when, QWidget *parent)
{
    // When neither condition holds, no window opens and the flag is returned as it stands.
    if (when == SignIn::Always || app::Settings().isAllowUserVerification) {
        frmTransaction_UserValidation signIn(parent);
        signIn.Remarks = remark;
        signIn.txtIdnum()->setText(idnum);
        ui::ModalHost::exec(signIn);
    }
    return app::State().TransactionValidated;
}

namespace {

bool ask(PasswordPrompt &prompt, QString *verifiedId)
{
    ui::ModalHost::exec(prompt);
    // Copied also after a refusal or a cancel, when VerifyID is empty; callers go by the returned
    // bool.
    if (verifiedId)
        *verifiedId = prompt.VerifyID;
    return prompt.OKCharge;
}

} // namespace

bool AskBillingHeadPassword(QWidget *parent, QString *verifiedId)
{
    frmPassword prompt(parent);
    return ask(prompt, verifiedId);
}

bool AskSupervisorPassword(QWidget *parent, QString *verifiedId)
{
    frmDeletePassword prompt(parent);
    return ask(prompt, verifiedId);
}

} // namespace admin
