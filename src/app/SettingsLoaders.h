#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The loaders of the hospital settings and program state. Each is one query; it reads the
// first row only when one comes back, and a query without a row leaves every field it would
// set unchanged. A failing query throws db::DbError to the caller. Without a connection
// argument they run on the login component's connection (app::Db()).
namespace app {

// PCF of Benevant.tbMedHospital, null as 0, rounded to two decimals.
void LoadPCF();
void LoadPCF(db::Connection &c);
// HospitalCode, ACRFormsImplementationDate, isPart34onEntry, isAllowNewTransmital,
// isAlloSeniorDiscountVlda.
void LoadHospitalSettings();
void LoadHospitalSettings(db::Connection &c);
// The electronic-claims settings of Benevant.tbMedEClaimsSetting (also run by
// LoadHospitalSettings).
void LoadEClaimsSettings(db::Connection &c);
// Six digits exactly: what XMLNumPrefix must hold.
bool IsValidXMLNumPrefix(const QString &prefix);
// The option flags of Benevant..Medic_ValidateHospitalInfo.
void LoadHospitalFlags();
void LoadHospitalFlags(db::Connection &c);
// ServerDate := the server's date and time, to the second.
void LoadServerDate();
void LoadServerDate(db::Connection &c);
// Company, Address1 and the client code ClientName of Patient_Data.tbHospitalInfo.
void LoadHospitalInfo();
void LoadHospitalInfo(db::Connection &c);
// TransactionValidated := true, then isAllowUserVerification of the build-file setting.
void LoadBuildFileSetting();
void LoadBuildFileSetting(db::Connection &c);
// ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription.
void LoadHospitalPhases();
void LoadHospitalPhases(db::Connection &c);

// "LastName , FirstName" of the employee ("" when there is none); also stored in
// CurrentUserName.
QString GetEmployeeName(const QString &employeeCode);
QString GetEmployeeName(db::Connection &c, const QString &employeeCode);

// What start-up cannot run without: the hospital settings row and the implementation dates
// that choose each admission's generation of rules. Empty when all is there; otherwise one
// text per missing item, naming it.
QStringList MissingHospitalSettings(db::Connection &c);

} // namespace app
