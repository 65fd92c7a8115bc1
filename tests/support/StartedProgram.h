#pragma once

// The program as start-up leaves it, for tests of the areas' windows: an employee logged in,
// the claims component connected and the hospital settings and server date loaded. Header
// only: the test programs that include it link the login, claims and shared layers.
#include "support/TestDb.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include <gtest/gtest.h>

#include <memory>

namespace testdb {

// Logs `employee` in on `test`'s database and connects the claims component; call from
// SetUpDb and stop on a fatal failure.
inline void startProgram(const FreshDatabase &database, const QString &employee,
                         const QString &password)
{
    auto login = std::make_unique<clsCurrentUser>();
    login->setConnectionInfo(database.info());
    ASSERT_EQ(login->Login(employee, password), clsCurrentUser::LoginResult::Accepted);
    app::State().login = std::move(login);
    app::State().claims = std::make_unique<clsBenevant>();
    QString connection = app::State().login->ConnectionString();
    ASSERT_TRUE(app::State().claims->InitConnection(connection));
    app::Settings() = app::HospitalSettings{};
    app::LoadHospitalInfo();
    app::LoadHospitalSettings();
    app::LoadHospitalFlags();
    app::LoadServerDate();
}

} // namespace testdb
