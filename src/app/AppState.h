#pragma once

#include "platform/db/DateText.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace db { class Connection; }
class clsCurrentUser;
class clsBenevant;
class clsDoctorMaster;
class clsDoctorList;
class clsZipCodes;
class clsZipCodeList;
class clsBenevantType;
class clsPatient;
class clsMemberList;
class clsEmployerList;
class clsBuildFiles;
class clsRVS;
class ICDCodeSearch;
class clsCodeSearch;
class clsZORVAN;

namespace app {

// The values of the running program beside the settings. The component objects are
// created by the start-up and live until the program ends; only the login component is
// replaced, by the unlock.
struct AppState
{
    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    std::unique_ptr<clsCurrentUser> login;
    // Login components an unlock let go of while the service component or the account
    // search still hold them (they keep what start-up gave them); kept until the end.
    std::vector<std::unique_ptr<clsCurrentUser>> retiredLogins;
    std::unique_ptr<clsBenevant> claims;
    std::unique_ptr<clsDoctorMaster> doctorMaster;
    std::unique_ptr<clsDoctorList> doctorList;
    std::unique_ptr<clsZipCodes> zipCodes;
    std::unique_ptr<clsZipCodeList> zipCodeList;
    std::unique_ptr<clsBenevantType> memberTypes;
    std::unique_ptr<clsPatient> patient;
    std::unique_ptr<clsMemberList> memberList;
    std::unique_ptr<clsEmployerList> employerList;
    std::unique_ptr<clsBuildFiles> buildFiles;
    std::unique_ptr<clsRVS> rvs;
    std::unique_ptr<ICDCodeSearch> icdSearch;
    std::unique_ptr<clsCodeSearch> codeSearch;
    std::unique_ptr<clsZORVAN> service;

    QDateTime ServerDate = db::date::zeroDateTime();
    QString CurrentUserName;
    QString CurrentIDNum;
    bool TransactionValidated = false;
    // Rights-table menu IDs 1, 4, 6, 9, 13, 19, 22, 25, 28, 37 and 226, in that order.
    static constexpr std::array<int, 11> MenuRightIds = {1, 4, 6, 9, 13, 19, 22, 25, 28, 37, 226};
    std::array<bool, 11> MenuRightFlags{};
    QString Form1IDNum;
    QString Form1LookupNum;

    bool menuRight(int menuId) const;
    void setMenuRight(int menuId, bool value);
};

// The program-wide instance.
AppState &State();

// The login component's shared connection; throws db::DbError when nobody is logged in.
db::Connection &Db();
// The logged-in employee's code ("" when nobody is).
QString EmployeeCode();

} // namespace app
