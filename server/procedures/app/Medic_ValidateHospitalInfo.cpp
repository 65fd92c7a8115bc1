#include "platform/db/Procedures.h"

// The hospital's option flags, one row.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_ValidateHospitalInfo", 0, R"SQL(
SELECT Administrator, AdminTitle, isAllowCashMeds, isAllowOperationDate,
       isAllowUpdateSlashingCharges, isAllowDistributeSlashing, isAllowPrintOutDiagnosis,
       AllowedPrintOutDiagnosis, isAllowTentativeTransmittal, isAllowShowElapsedClaims,
       isAllowShowRTHClaims, isAllowMaximize, isAllowPrintPartV, isAllowUpdateDoctorPF,
       isAllowLateSubmission, isAllowTransmittalRefiled, SlashingForm, isAllowSlashing,
       isAllowSignatoryUserAccount, isAllowPatientAutomaticCompute, isAllowEntryAutomaticCompute,
       isAllowBuildFileNew, IsAllowIndexNumber, isAllowDirectAutomaticCompute,
       IsAllowDeleteTransmittal, IsAllowShowPerformedDate, IsAllowLockedFormsPrinting,
       FormsImplementationDate, IsAllowSeparatePart45, IsAllowEditPatientDays,
       IsAllowPart23Signatory, AccountNum, BenefitsImplementationDate,
       isAllowNewSearchingCaseRate, isallowSplitCaserate, isPart34onEntry,
       isVBEFImplementationDate, EnableVBEF, isAllowCaseRateTerms,
       AllowCaseRateTermsImplementationDate, isAllowFieldsCF2, EnablePFVLDAValidCF1,
       isValidate90daysCaserate, isAllowShowAdmittedVLDAPx,
       isAllowShowAdmittedVLDAPx_ImplementationDate, VBEFTransmittal,
       VBEFTransmittalImplementationDate, AutoComputePFSharing, EnablePrePrintCF2,
       EnablePrompt90DaysCF1, isTransmittalCaseType, isDistributeWholeCaserate
FROM Benevant.tbMedHospital
ORDER BY HospitalID
LIMIT 1
)SQL");
