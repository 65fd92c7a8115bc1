#pragma once

#include "platform/db/DateText.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <memory>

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
    std::unique_ptr<clsCurrentUser> login;
    clsBenevant *claims = nullptr;
    clsDoctorMaster *doctorMaster = nullptr;
    clsDoctorList *doctorList = nullptr;
    clsZipCodes *zipCodes = nullptr;
    clsZipCodeList *zipCodeList = nullptr;
    clsBenevantType *memberTypes = nullptr;
    clsPatient *patient = nullptr;
    clsMemberList *memberList = nullptr;
    clsEmployerList *employerList = nullptr;
    clsBuildFiles *buildFiles = nullptr;
    clsRVS *rvs = nullptr;
    ICDCodeSearch *icdSearch = nullptr;
    clsCodeSearch *codeSearch = nullptr;
    clsZORVAN *service = nullptr;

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
