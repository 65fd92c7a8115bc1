#pragma once

// The demo clerk logged in on the test's database, with the components a test reaches
// connected to the login's connection as the started program connects them. Header-only:
// each test program that includes it links the areas it names.

#include "app/AppState.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <memory>

namespace testdb {

enum ClerkComponent { Claims = 1, DoctorMaster = 2, MemberTypes = 4, Patient = 8, IcdSearch = 16 };

// A fatal test failure when the login or a component refuses; call it from SetUpDb. The
// login connects with `info` (the test's database, say with a shorter lock wait).
inline void signInClerk(const db::ConnectionInfo &info, int components)
{
    app::AppState &s = app::State();
    s.login = std::make_unique<clsCurrentUser>();
    s.login->setConnectionInfo(info);
    ASSERT_EQ(s.login->Login(QStringLiteral("CLERK"), QStringLiteral("clerk")),
              clsCurrentUser::LoginResult::Accepted);
    QString cs = s.login->ConnectionString();
    if (components & Claims) {
        s.claims = std::make_unique<clsBenevant>();
        ASSERT_TRUE(s.claims->InitConnection(cs));
    }
    if (components & DoctorMaster) {
        s.doctorMaster = std::make_unique<clsDoctorMaster>();
        ASSERT_TRUE(s.doctorMaster->InitConnection(cs));
    }
    if (components & MemberTypes) {
        s.memberTypes = std::make_unique<clsBenevantType>();
        ASSERT_TRUE(s.memberTypes->InitConnection(cs));
    }
    if (components & Patient) {
        s.patient = std::make_unique<clsPatient>();
        s.patient->OpenConnection(cs);
    }
    if (components & IcdSearch)
        s.icdSearch = std::make_unique<ICDCodeSearch>();
}

inline void signInClerk(const FreshDatabase &db, int components)
{
    signInClerk(db.info(), components);
}

// Components first, the login whose connection they share last.
inline void signOutClerk()
{
    app::AppState &s = app::State();
    s.claims.reset();
    s.doctorMaster.reset();
    s.memberTypes.reset();
    s.patient.reset();
    s.icdSearch.reset();
    s.login.reset();
    s.CurrentIDNum.clear();
    s.TransactionValidated = false;
}

} // namespace testdb
