#pragma once

#include "platform/db/DateText.h"
#include "platform/db/Money.h"

#include <QDateTime>
#include <QString>

namespace app {

// The hospital's option record, loaded at start-up (see SettingsLoaders.h). Fields keep
// their column names. Before a loader fills a field it holds "", false, 0 or the zero date.
struct HospitalSettings
{
    // LoadHospitalInfo
    QString ClientName;
    QString Company;
    QString Address1;
    // PCF read: the money value of one relative unit, to the cent
    db::Money PCF;
    // LoadHospitalSettings
    QString HospitalCode;
    // The hospital's region code as the health department's monthly report prints it.
    QString HospitalRegion;
    QDateTime ACRFormsImplementationDate = db::date::zeroDateTime();
    bool isPart34onEntry = false;
    bool isAllowNewTransmital = false;
    bool isAlloSeniorDiscountVlda = false;
    // LoadHospitalFlags
    QString Administrator;
    QString AdminTitle;
    bool isAllowCashMeds = false;
    bool isAllowOperationDate = false;
    bool isAllowUpdateSlashingCharges = false;
    bool isAllowDistributeSlashing = false;
    bool isAllowPrintOutDiagnosis = false;
    qint16 AllowedPrintOutDiagnosis = 0;
    bool isAllowTentativeTransmittal = false;
    bool isAllowShowElapsedClaims = false;
    bool isAllowShowRTHClaims = false;
    bool isAllowMaximize = false;
    bool isAllowPrintPartV = false;
    bool isAllowUpdateDoctorPF = false;
    bool isAllowLateSubmission = false;
    bool isAllowTransmittalRefiled = false;
    QString SlashingForm;
    bool isAllowSlashing = false;
    bool isAllowSignatoryUserAccount = false;
    bool isAllowPatientAutomaticCompute = false;
    bool isAllowEntryAutomaticCompute = false;
    bool isAllowBuildFileNew = false;
    bool IsAllowIndexNumber = false;
    bool isAllowDirectAutomaticCompute = false;
    bool IsAllowDeleteTransmittal = false;
    bool IsAllowShowPerformedDate = false;
    bool IsAllowLockedFormsPrinting = false;
    QDateTime FormsImplementationDate = db::date::zeroDateTime();
    bool IsAllowSeparatePart45 = false;
    bool IsAllowEditPatientDays = false;
    bool IsAllowPart23Signatory = false;
    QString AccountNum;
    QDateTime BenefitsImplementationDate = db::date::zeroDateTime();
    bool isAllowNewSearchingCaseRate = false;
    bool isallowSplitCaserate = false;
    // LoadBuildFileSetting
    bool isAllowUserVerification = false;
    // LoadHospitalPhases
    bool ActivatePhase1 = false;
    bool ActivatePhase1_2 = false;
    bool isAllowShowReportDescription = false;
    // LoadEClaimsSettings (with LoadHospitalSettings): the electronic-claims export. The
    // insurer's password stays sealed in the database; only the key file's path is here.
    QString XMLNumPrefix;           // six digits, the hospital's number with the insurer
    QString HospitalMailingAddress; // pMailingAddress of every claim
    QString InsurerWebAddress;      // pDocumentURL of every claim
    QString InsurerUserName;
    QString InsurerPasswordKeyFile;
    QString EClaimsExportFolder; // "" : config::exportFolder(), under the data folder
};

// The program-wide instance.
HospitalSettings &Settings();

} // namespace app
