/*
 * Holds the program-wide state and settings, each built on the first call of State() or
 * Settings(). The free functions at the end reach the connection and the employee code through the
 * login component and allow for there being none.
 */
#include "app/AppState.h"

#include "app/HospitalSettings.h"

#include "components/buildfiles/clsBuildFiles.h"
#include "components/claims/clsBenevant.h"
#include "components/codesearch/clsCodeSearch.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/login/clsCurrentUser.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/rvs/clsRVS.h"
#include "components/service/clsZORVAN.h"
#include "components/zipcodes/clsZipCodeList.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/DbError.h"

#include <algorithm>

namespace app {

HospitalSettings &Settings()
{
    static HospitalSettings s;
    return s;
}

// Defined here because destroying the owned components needs their full class definitions, which
// the header only declares.
AppState::AppState() = default;
AppState::~AppState() = default;

void AppState::releaseComponents()
{
    claims.reset();
    doctorMaster.reset();
    doctorList.reset();
    zipCodes.reset();
    zipCodeList.reset();
    memberTypes.reset();
    patient.reset();
    memberList.reset();
    employerList.reset();
    buildFiles.reset();
    rvs.reset();
    icdSearch.reset();
    codeSearch.reset();
    service.reset();
}

AppState &State()
{
    static AppState s;
    return s;
}

bool AppState::menuRight(int menuId) const
{
    // The two arrays are parallel: an ID found at index 3 has its flag at index 3. An unlisted ID
    // reads as false, and setMenuRight ignores it.
    const auto it = std::find(MenuRightIds.begin(), MenuRightIds.end(), menuId);
    return it != MenuRightIds.end() && MenuRightFlags[size_t(it - MenuRightIds.begin())];
}

void AppState::setMenuRight(int menuId, bool value)
{
    const auto it = std::find(MenuRightIds.begin(), MenuRightIds.end(), menuId);
    if (it != MenuRightIds.end())
        MenuRightFlags[size_t(it - MenuRightIds.begin())] = value;
}

db::Connection &Db()
{
    // An unlock replaces the login component, so fetch the connection anew rather than keeping the
    // reference.
    AppState &s = State();
    if (!s.login || !s.login->SQLConnection())
        throw db::DbError(QStringLiteral("connection"), QStringLiteral("nobody is logged in"));
    return *s.login->SQLConnection();
}

bool UserConnected()
{
    // Stricter than Db(), which does not ask Connected().
    const AppState &s = State();
    return s.login && s.login->Connected() && s.login->SQLConnection();
}

QString EmployeeCode()
{
    const AppState &s = State();
    return s.login ? s.login->EmployeeCode() : QString();
}

} // namespace app
