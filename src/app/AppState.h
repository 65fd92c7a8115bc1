#pragma once

#include "platform/db/DateText.h"
#include "rights/MenuIds.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
}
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

// A component object owned by the program-wide state. It reads as a plain pointer too, so
// callers may hold `clsX *` or use get().
template <typename T> class Owned : public std::unique_ptr<T>
{
public:
    using std::unique_ptr<T>::unique_ptr;
    using std::unique_ptr<T>::operator=;
    Owned() = default;
    Owned(std::unique_ptr<T> p)
        : std::unique_ptr<T>(std::move(p))
    {}
    operator T *() const { return this->get(); }
};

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
    // The component objects, owned here; each also reads as a plain pointer.
    // Login components an unlock let go of while the service component or the account
    // search still hold them (they keep what start-up gave them); kept until the end.
    std::vector<std::unique_ptr<clsCurrentUser>> retiredLogins;
    Owned<clsBenevant> claims;
    Owned<clsDoctorMaster> doctorMaster;
    Owned<clsDoctorList> doctorList;
    Owned<clsZipCodes> zipCodes;
    Owned<clsZipCodeList> zipCodeList;
    Owned<clsBenevantType> memberTypes;
    Owned<clsPatient> patient;
    Owned<clsMemberList> memberList;
    Owned<clsEmployerList> employerList;
    Owned<clsBuildFiles> buildFiles;
    Owned<clsRVS> rvs;
    Owned<ICDCodeSearch> icdSearch;
    Owned<clsCodeSearch> codeSearch;
    Owned<clsZORVAN> service;

    QDateTime ServerDate = db::date::zeroDateTime();
    QString CurrentUserName;
    QString CurrentIDNum;
    bool TransactionValidated = false;
    // Which list the receivables report's returned-claims variant prints: the claims returned
    // to the hospital (true) or every denied claim (false); written by the report requests.
    bool IsRTHReport = false;
    // The flag of each menu ID whose rights row sets one, in the order of MenuRightIds.
    static constexpr std::array<int, rights::kFlagMenuIdCount> MenuRightIds = rights::kFlagMenuIds;
    std::array<bool, rights::kFlagMenuIdCount> MenuRightFlags{};
    QString Form1IDNum;
    QString Form1LookupNum;
    // Run after every load of the clerk's rights (start-up, unlock, the rights editor, the
    // reports window's load), which enables items by the rights rows alone: the main window
    // lays its list rule over them again. Empty while there is no main window.
    std::function<void()> afterRightsLoad;

    // Lets go of every component object but the login component and clears the pointers.
    void releaseComponents();

    bool menuRight(int menuId) const;
    void setMenuRight(int menuId, bool value);
};

// The program-wide instance.
AppState &State();

// The login component's shared connection; throws db::DbError when nobody is logged in.
db::Connection &Db();
// Whether somebody is logged in on a live connection (false between a cancelled unlock and
// the next login): timers that read the database wait for it.
bool UserConnected();
// The logged-in employee's code ("" when nobody is).
QString EmployeeCode();

} // namespace app
