#pragma once

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"

#include <QString>
#include <QWidget>

// The supervisor sign-in of the computation windows' guarded actions.
namespace computation {

// A guarded action goes on by its own sign-in's answer, and without one when verification
// is off: never by the answer another action's sign-in left behind.
inline bool signedIn(const QString &remark, const QString &idNum, QWidget *parent)
{
    if (!app::Settings().isAllowUserVerification)
        return true;
    app::State().TransactionValidated = false;
    return app::RequireSupervisor(remark, idNum, app::SignIn::WhenVerificationOn, parent);
}

} // namespace computation
