#pragma once

// The program as start-up leaves it, for the benchmarks of its windows: an employee logged
// in, the claims component connected and the hospital settings and server date loaded.
// Header only: the benchmark programs that include it link the whole program.
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include <memory>

namespace benchdb {

inline bool startProgram(const db::ConnectionInfo &info, const QString &employee, const QString &password)
{
    auto login = std::make_unique<clsCurrentUser>();
    login->setConnectionInfo(info);
    if (login->Login(employee, password) != clsCurrentUser::LoginResult::Accepted)
        return false;
    app::State().login = std::move(login);
    app::State().claims = std::make_unique<clsBenevant>();
    QString connection = app::State().login->ConnectionString();
    if (!app::State().claims->InitConnection(connection))
        return false;
    app::Settings() = app::HospitalSettings{};
    app::LoadHospitalInfo();
    app::LoadHospitalSettings();
    app::LoadHospitalFlags();
    app::LoadServerDate();
    app::State().MenuRightFlags.fill(true);
    return true;
}

inline void stopProgram()
{
    app::State().releaseComponents();
    app::State().login.reset();
}

} // namespace benchdb
