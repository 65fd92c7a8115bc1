// The rights area's windows that other areas open by name through the dispatch point.
#include "admin/PasswordPrompt.h"
#include "admin/frmDeletePassword.h"
#include "admin/frmPassword.h"
#include "admin/frmTransaction_UserValidation.h"
#include "admin/frmUserSetting.h"

#include "app/WindowDispatch.h"

#include "platform/ui/ModalHost.h"

#include <QLineEdit>

namespace {

// Shows one of the two password windows and copies its outcome into the result. OKCharge and
// VerifyID are read after exec returns and before `w` is destroyed at the end of the function.
template <typename Prompt> app::WindowResult openPrompt(const app::WindowRequest &request)
{
    request.checkInputs({});
    Prompt w(request.parent);
    ui::ModalHost::exec(w);
    return {true,
            {{QStringLiteral("OKCharge"), w.OKCharge}, {QStringLiteral("VerifyID"), w.VerifyID}}};
}

app::WindowResult openSignIn(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("Remarks"), QStringLiteral("Idnum")});
    frmTransaction_UserValidation w(request.parent);
    // Remarks and Idnum are filled in before the window is shown, as RequireSupervisor does for
    // the same window.
    w.Remarks = request.property(QStringLiteral("Remarks")).toString();
    w.txtIdnum()->setText(request.property(QStringLiteral("Idnum")).toString());
    ui::ModalHost::exec(w);
    // No values are returned with the result; RequireSupervisor, after the same window, reads
    // app::State().TransactionValidated.
    return {true, {}};
}

} // namespace

BENEVANT_WINDOW_OPENER("frmPassword", &openPrompt<frmPassword>);
BENEVANT_WINDOW_OPENER("frmDeletePassword", &openPrompt<frmDeletePassword>);
BENEVANT_WINDOW_OPENER("frmTransaction_UserValidation", &openSignIn);
BENEVANT_WINDOW_OPENER("frmUserSetting", app::propertyOpener<frmUserSetting>());
