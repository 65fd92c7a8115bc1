#include "app/SettingsLoaders.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "platform/db/Connection.h"

namespace app {

namespace {

const QString kHospitalRow =
    QStringLiteral(" FROM Benevant.tbMedHospital ORDER BY HospitalID LIMIT 1");

} // namespace

void LoadPCF(db::Connection &c)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT PCF") + kHospitalRow, {}, QStringLiteral("hospital PCF"));
    if (rs.rowCount() > 0)
        Settings().PCF = rs.money(QStringLiteral("PCF")).rounded(2);
}

void LoadHospitalSettings(db::Connection &c)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT HospitalCode, ACRFormsImplementationDate, isPart34onEntry, "
                               "isAllowNewTransmital, isAlloSeniorDiscountVlda, HospitalRegion") +
                    kHospitalRow,
                {}, QStringLiteral("hospital settings"));
    if (rs.rowCount() == 0)
        return;
    HospitalSettings &s = Settings();
    s.HospitalCode = rs.text(QStringLiteral("HospitalCode"));
    s.HospitalRegion = rs.text(QStringLiteral("HospitalRegion"));
    s.ACRFormsImplementationDate = rs.dateTime(QStringLiteral("ACRFormsImplementationDate"));
    s.isPart34onEntry = rs.flag(QStringLiteral("isPart34onEntry"));
    s.isAllowNewTransmital = rs.flag(QStringLiteral("isAllowNewTransmital"));
    s.isAlloSeniorDiscountVlda = rs.flag(QStringLiteral("isAlloSeniorDiscountVlda"));
    LoadEClaimsSettings(c);
}

void LoadEClaimsSettings(db::Connection &c)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT XMLNumPrefix, HospitalMailingAddress, InsurerWebAddress, "
                               "InsurerUserName, PasswordKeyFile, ExportFolder FROM "
                               "Benevant.tbMedEClaimsSetting ORDER BY SettingID LIMIT 1"),
                {}, QStringLiteral("electronic-claims settings"));
    if (rs.rowCount() == 0)
        return;
    HospitalSettings &s = Settings();
    s.XMLNumPrefix = rs.text(QStringLiteral("XMLNumPrefix"));
    s.HospitalMailingAddress = rs.text(QStringLiteral("HospitalMailingAddress"));
    s.InsurerWebAddress = rs.text(QStringLiteral("InsurerWebAddress"));
    s.InsurerUserName = rs.text(QStringLiteral("InsurerUserName"));
    s.InsurerPasswordKeyFile = rs.text(QStringLiteral("PasswordKeyFile"));
    s.EClaimsExportFolder = rs.text(QStringLiteral("ExportFolder"));
}

bool IsValidXMLNumPrefix(const QString &prefix)
{
    if (prefix.size() != 6)
        return false;
    for (const QChar ch : prefix)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

void LoadHospitalFlags(db::Connection &c)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_ValidateHospitalInfo"));
    if (rs.rowCount() == 0)
        return;
    HospitalSettings &s = Settings();
    auto flag = [&rs](const char *column) { return rs.flag(QString::fromLatin1(column)); };
    s.Administrator = rs.text(QStringLiteral("Administrator"));
    s.AdminTitle = rs.text(QStringLiteral("AdminTitle"));
    s.isAllowCashMeds = flag("isAllowCashMeds");
    s.isAllowOperationDate = flag("isAllowOperationDate");
    s.isAllowUpdateSlashingCharges = flag("isAllowUpdateSlashingCharges");
    s.isAllowDistributeSlashing = flag("isAllowDistributeSlashing");
    s.isAllowPrintOutDiagnosis = flag("isAllowPrintOutDiagnosis");
    s.AllowedPrintOutDiagnosis = qint16(rs.integer(QStringLiteral("AllowedPrintOutDiagnosis")));
    s.isAllowTentativeTransmittal = flag("isAllowTentativeTransmittal");
    s.isAllowShowElapsedClaims = flag("isAllowShowElapsedClaims");
    s.isAllowShowRTHClaims = flag("isAllowShowRTHClaims");
    s.isAllowMaximize = flag("isAllowMaximize");
    s.isAllowPrintPartV = flag("isAllowPrintPartV");
    s.isAllowUpdateDoctorPF = flag("isAllowUpdateDoctorPF");
    s.isAllowLateSubmission = flag("isAllowLateSubmission");
    s.isAllowTransmittalRefiled = flag("isAllowTransmittalRefiled");
    s.SlashingForm = rs.text(QStringLiteral("SlashingForm"));
    s.isAllowSlashing = flag("isAllowSlashing");
    s.isAllowSignatoryUserAccount = flag("isAllowSignatoryUserAccount");
    s.isAllowPatientAutomaticCompute = flag("isAllowPatientAutomaticCompute");
    s.isAllowEntryAutomaticCompute = flag("isAllowEntryAutomaticCompute");
    s.isAllowBuildFileNew = flag("isAllowBuildFileNew");
    s.IsAllowIndexNumber = flag("IsAllowIndexNumber");
    s.isAllowDirectAutomaticCompute = flag("isAllowDirectAutomaticCompute");
    s.IsAllowDeleteTransmittal = flag("IsAllowDeleteTransmittal");
    s.IsAllowShowPerformedDate = flag("IsAllowShowPerformedDate");
    s.IsAllowLockedFormsPrinting = flag("IsAllowLockedFormsPrinting");
    s.FormsImplementationDate = rs.dateTime(QStringLiteral("FormsImplementationDate"));
    s.IsAllowSeparatePart45 = flag("IsAllowSeparatePart45");
    s.IsAllowEditPatientDays = flag("IsAllowEditPatientDays");
    s.IsAllowPart23Signatory = flag("IsAllowPart23Signatory");
    s.AccountNum = rs.text(QStringLiteral("AccountNum"));
    s.BenefitsImplementationDate = rs.dateTime(QStringLiteral("BenefitsImplementationDate"));
    s.isAllowNewSearchingCaseRate = flag("isAllowNewSearchingCaseRate");
    s.isallowSplitCaserate = flag("isallowSplitCaserate");
}

void LoadServerDate(db::Connection &c)
{
    QDateTime now = c.serverNow();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    State().ServerDate = now;
}

void LoadHospitalInfo(db::Connection &c)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT Company, Address1, ClientName FROM Patient_Data.tbHospitalInfo "
                       "ORDER BY HospitalID LIMIT 1"),
        {}, QStringLiteral("hospital information"));
    if (rs.rowCount() == 0)
        return;
    HospitalSettings &s = Settings();
    s.Company = rs.text(QStringLiteral("Company"));
    s.Address1 = rs.text(QStringLiteral("Address1"));
    s.ClientName = rs.text(QStringLiteral("ClientName"));
}

void LoadBuildFileSetting(db::Connection &c)
{
    State().TransactionValidated = true;
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT isAllowUserVerification FROM Build_File.tbcoBuildFileSetting "
                       "ORDER BY SettingID LIMIT 1"),
        {}, QStringLiteral("build-file setting"));
    if (rs.rowCount() > 0)
        Settings().isAllowUserVerification = rs.flag(QStringLiteral("isAllowUserVerification"));
}

void LoadHospitalPhases(db::Connection &c)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT ActivatePhase1, ActivatePhase1_2, ActivatePhase2, "
                               "isAllowShowReportDescription") +
                    kHospitalRow,
                {}, QStringLiteral("hospital phases"));
    if (rs.rowCount() == 0)
        return;
    HospitalSettings &s = Settings();
    s.ActivatePhase1 = rs.flag(QStringLiteral("ActivatePhase1"));
    s.ActivatePhase1_2 = rs.flag(QStringLiteral("ActivatePhase1_2"));
    s.isAllowShowReportDescription = rs.flag(QStringLiteral("isAllowShowReportDescription"));
}

QString GetEmployeeName(db::Connection &c, const QString &employeeCode)
{
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT LastName, FirstName FROM Password.tbpasswordmaster WHERE EmployeeID = ?"),
        {employeeCode}, QStringLiteral("employee name"));
    QString name;
    if (rs.rowCount() > 0)
        name = rs.text(QStringLiteral("LastName")) + QStringLiteral(" , ") +
               rs.text(QStringLiteral("FirstName"));
    State().CurrentUserName = name;
    return name;
}

QStringList MissingHospitalSettings(db::Connection &c)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT ACRFormsImplementationDate, FormsImplementationDate, "
                               "BenefitsImplementationDate") +
                    kHospitalRow,
                {}, QStringLiteral("hospital settings check"));
    if (rs.rowCount() == 0)
        return {QStringLiteral("the hospital settings record (Benevant.tbMedHospital has no row)")};
    QStringList missing;
    for (const char *column :
         {"ACRFormsImplementationDate", "FormsImplementationDate", "BenefitsImplementationDate"}) {
        if (rs.isNull(QString::fromLatin1(column)))
            missing << QString::fromLatin1(column);
    }
    return missing;
}

void LoadPCF() { LoadPCF(Db()); }
void LoadHospitalSettings() { LoadHospitalSettings(Db()); }
void LoadHospitalFlags() { LoadHospitalFlags(Db()); }
void LoadServerDate() { LoadServerDate(Db()); }
void LoadHospitalInfo() { LoadHospitalInfo(Db()); }
void LoadBuildFileSetting() { LoadBuildFileSetting(Db()); }
void LoadHospitalPhases() { LoadHospitalPhases(Db()); }
QString GetEmployeeName(const QString &employeeCode) { return GetEmployeeName(Db(), employeeCode); }

} // namespace app
