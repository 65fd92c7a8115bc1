#pragma once

#include <QString>

class QWidget;

namespace app {

enum class SignIn {
    WhenVerificationOn, // only while the hospital setting isAllowUserVerification is on
    Always,             // removing a claim from a transmittal
};

// The guarded-action contract in one call: asks for the supervisor sign-in with `remark`
// naming the action (and `idnum`, the admission number to log, where the caller has one),
// then answers whether the action may go on: app::State().TransactionValidated. With the
// sign-in switched off no window opens and the flag is answered as it stands (False after a
// refused or cancelled sign-in until the next accepted one or the next unlock).
bool RequireSupervisor(const QString &remark, const QString &idnum = QString(),
                       SignIn when = SignIn::WhenVerificationOn, QWidget *parent = nullptr);
// A guarded action that goes on without a sign-in while the hospital does not ask for one:
// true with isAllowUserVerification off, else RequireSupervisor's answer.
bool SignedInWhenAsked(const QString &remark, const QString &idnum, QWidget *parent);

// The password prompts: the billing head's (frmPassword) and a supervisor's
// (frmDeletePassword). True when an account was accepted; `verifiedId` receives its ID.
bool AskBillingHeadPassword(QWidget *parent = nullptr, QString *verifiedId = nullptr);
bool AskSupervisorPassword(QWidget *parent = nullptr, QString *verifiedId = nullptr);

} // namespace app
