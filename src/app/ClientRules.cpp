/*
 * Turns a client code into yes-or-no answers and a few enum choices. Most questions read the code
 * from Settings() at the moment of the call; the ones with a `client` parameter judge the code
 * they are handed, and nothing is stored between calls. A code that no rule names gets "no" from
 * the plain comparisons, "yes" from the negated ones and the last return of the enum choices, so a
 * new client starts with that default behaviour. Clients gain or lose a behaviour by editing the
 * code or list in its predicate.
 */
#include "app/ClientRules.h"

#include "app/HospitalSettings.h"

#include "platform/config/AppConfig.h"

#include <QDir>

#include <initializer_list>

namespace app::clients {

namespace {

// The comparison is case-sensitive and nothing is trimmed, so "qrv" or "QRV " does not match QRV.
// An empty list gives false.
bool isAnyOf(const QString &client, std::initializer_list<QString> codes)
{
    for (const QString &code : codes)
        if (client == code)
            return true;
    return false;
}

bool isClient(const QString &code) { return Settings().ClientName == code; }

bool isAnyClient(std::initializer_list<QString> codes)
{
    return isAnyOf(Settings().ClientName, codes);
}

} // namespace

bool rightsEditorAsksBillingHead() { return isAnyClient({WYQ, VTLORB, TQWN, ZVEO}); }

bool skipsOldEraPartV() { return isClient(GOTRA); }

bool distributesWithAmountLeft() { return isClient(TQWN); }

// This and the next rule name different clients, so no installation has both ways of choosing the
// report.
bool distributedPart34ByFirstCaseRate() { return isClient(TQWN); }

bool distributedPart34AlwaysReport2() { return isClient(GOTRA); }

bool paymentsWithoutTax() { return isClient(ZXOT); }

bool recordsPaymentWithTax() { return isClient(KWO); }

bool packageClaimIsPackageAmount() { return isAnyClient({KWO, QRV, GOTRA}); }

bool paymentEntryStaysOpen() { return isClient(KZV); }

bool receiptNumbersEndInN() { return isClient(ZVEO); }

bool netsReceiptShares() { return isClient(WYQ); }

bool receiptListPrintsPaymentSummary() { return isClient(ZVEO); }

// The result also feeds receiptAmount(), so a client moved to other lines here may change where
// its amount is read. Any code but the two tested gets InsurerAccounts.
ReceiptLines receiptLines()
{
    if (isClient(KZV))
        return ReceiptLines::CashMuPm;
    if (isClient(VTLORB))
        return ReceiptLines::CpP12;
    return ReceiptLines::InsurerAccounts;
}

bool showsStartLogo() { return isClient(VTLORB); }

// Only builds the path; whether the picture exists is not checked here.
QString startLogoPath()
{
    return QDir(config::programFolder()).filePath(QStringLiteral("STARTLOGO.JPG"));
}

// The quality-objective record hangs on four separate predicates, for form 1, its cancellation,
// the computation and the transmittal. Giving it to another client means changing each of them.
bool form1RecordsQualityObjective() { return isClient(XPB); }

bool summarySignedByAdministrator() { return isClient(JOQA); }

bool form1CancellationInQualityObjective() { return isClient(XPB); }

bool buildFilesCompensableFlag() { return isClient(XPB); }

// The code is compared only in the overload that takes it; the one without arguments passes the
// installation's code on. The pairs below work the same way, so a change of client is made once
// and both forms agree.
bool computationRecordsQualityObjective(const QString &client) { return client == XPB; }
bool computationRecordsQualityObjective()
{
    return computationRecordsQualityObjective(Settings().ClientName);
}

bool unpaidBillChecksCompanyAccount(const QString &client) { return client == RWYF; }
bool unpaidBillChecksCompanyAccount()
{
    return unpaidBillChecksCompanyAccount(Settings().ClientName);
}

bool computationDropsDoctorBillLines(const QString &client) { return client == TQWN; }
bool computationDropsDoctorBillLines()
{
    return computationDropsDoctorBillLines(Settings().ClientName);
}

bool nonCompensableByClaimAlone(const QString &client) { return client == TQWN; }
bool nonCompensableByClaimAlone() { return nonCompensableByClaimAlone(Settings().ClientName); }

bool computationDeletesDoctorsFirst(const QString &client) { return client == KZV; }
bool computationDeletesDoctorsFirst()
{
    return computationDeletesDoctorsFirst(Settings().ClientName);
}

bool erVisitsComputedAsInPatients(const QString &client) { return client == ZVEO; }
bool erVisitsComputedAsInPatients() { return erVisitsComputedAsInPatients(Settings().ClientName); }

// There is no form without arguments here or in the next rule, so the caller must supply the code.
bool refusesPast45ConfinementDays(const QString &client) { return client == KZV; }

bool dataEntryReadsFirstListsTab(const QString &client) { return client == QX; }

// ---- Computation windows -------------------------------------------------------------------

bool caseTypeStartsOrdinary() { return !isClient(XPB); }

bool allocatesInsurerShareByHand() { return isClient(QRV); }

bool packagePickKeepsCommands() { return isClient(ZVEO); }

bool showsPackageBox() { return isAnyClient({XPB, RWYF}); }

// Narrower than showsPackageBox(): for XPB the box is shown but not enabled, for RWYF it is both.
bool enablesPackageBox() { return isClient(RWYF); }

bool hidesCMAndOperationFrames() { return isClient(ZVEO); }

bool saveWaitsForDistribution() { return isClient(TQWN); }

bool actualFeeAddsShareToBilledFee() { return isClient(FYRADE); }

bool roleSetsItsFee() { return isClient(FYRADE); }

bool caseRateShareIncludesFee() { return isClient(QX); }

bool computesNoRuvDoctorShares(const QString &client) { return client == XPB; }

// QRV keeps the share under this rule only, while FYRADE also keeps it under the out-patient rule
// below. XPB is in neither, as its own two rules compute nothing or leave the line alone.
bool ruvRuleKeepsBilledShare(const QString &client) { return isAnyOf(client, {QRV, FYRADE}); }

bool outPatientRuleLeavesBilledLines(const QString &client) { return client == XPB; }

bool outPatientRuleKeepsBilledShare(const QString &client) { return client == FYRADE; }

// ---- Claim entry ---------------------------------------------------------------------------

bool keepsCashMedsApart() { return isClient(XPB); }

bool actualFeeIsTheTwoShares() { return isClient(UVQ); }

bool keepsUnprintedForm2List() { return isClient(XPB); }

bool editsDischargeInCaseRateWindow() { return isClient(KWO); }

bool oldEntryDischargeTimeEditable() { return isAnyClient({KZV, RWYF}); }

bool acrInPatientAdmissionTimeEditable() { return isClient(KZV); }

bool acrInPatientDischargeEditable() { return isAnyClient({TQWN, RWYF, UVQ, KZV, KWO}); }

// These are the five in-patient discharge clients plus XPB and OQRV, so those two can edit the
// time for out-patients only.
bool acrOutPatientDischargeTimeEditable()
{
    return isAnyClient({TQWN, RWYF, UVQ, XPB, OQRV, KZV, KWO});
}

bool acrKeepsStoredDischarge() { return isClient(RWYF); }

bool acrLabelsBenefitPackage() { return isAnyClient({EXBNT, QRV}); }

bool acrUsesTransmittalCategory() { return isClient(QRV); }

bool acrSplitsDiagnosisCodes() { return isClient(XPB); }

bool acrSkipsPatientHistory() { return isClient(UVQ); }

bool acrRereadsPatientHistory() { return isClient(FYRADE); }

bool acrShowsPayOptions() { return isClient(ZVEO); }

bool acrShowsHistoryUnderStoredDiagnoses() { return isClient(GOTRA); }

// ---- Main window ---------------------------------------------------------------------------

bool postsPaymentsForDirectFilers() { return isClient(QRV); }

bool newPart34InSecondViewer() { return isClient(ZXOT); }

bool offersCMPrint() { return isClient(ZVEO); }

// ---- Payments and lookups ------------------------------------------------------------------

bool recordsDoctorFeePayments() { return isAnyClient({TQWN, GOTRA}); }

// Negated, so an unknown or empty code takes the prefix too. ZVEO gets both this prefix and the
// "N" ending of receiptNumbersEndInN().
bool receiptNumbersTakeOR() { return !isClient(TQWN); }

// Clients with an amount source of their own are tested first; the rest follow their receipt
// lines. For GOTRA receiptLines() gives InsurerAccounts, yet the amount is CashLumpSum; KZV passes
// both tests and gets CashMuPm through the switch.
ReceiptAmount receiptAmount()
{
    if (isAnyClient({YJU, GOTRA}))
        return ReceiptAmount::CashLumpSum;
    if (isClient(ZVEO))
        return ReceiptAmount::CheckAmount;
    // Without a default label, a compiler with switch warnings on can point out a ReceiptLines
    // value added later but not handled here.
    switch (receiptLines()) {
    case ReceiptLines::CashMuPm:
        return ReceiptAmount::CashMuPm;
    case ReceiptLines::CpP12:
        return ReceiptAmount::CpP12;
    case ReceiptLines::InsurerAccounts:
        break;
    }
    return ReceiptAmount::InsurerAccounts;
}

// ---- Claim form 2 --------------------------------------------------------------------------

bool printsServicesAttachment() { return isClient(XPB); }

bool printsPhysicianDate() { return isClient(XPB); }

// The exact opposite of printsPhysicianDate(), so one of the two dates is printed for every
// client, never both.
bool printsSurgeonDate() { return !isClient(XPB); }

bool printsDoctorHmoAndDiscount() { return isClient(TQWN); }

bool printsPhysicianFeeLabel() { return isClient(QRV); }

// QRV must stay in this list: its physician fee label uses the same position, 94, as the sheet
// number.
bool printsSheetNumber() { return !isAnyClient({XPB, TQWN, QRV}); }

bool hasOwnPreFormsClaimForm() { return isClient(TQWN); }

bool printsClaimStatement() { return isClient(TQWN); }

bool entryPrintLeavesOutTempActual() { return isClient(FYRADE); }

// The two lists share no code, so the order of the tests does not matter. KWO gets WithBilledFees,
// and a code in neither list gets the charges alone.
PackageActualTotal packageActualTotal()
{
    if (isAnyClient({GOTRA, TQWN}))
        return PackageActualTotal::WithActualFees;
    if (isClient(KWO))
        return PackageActualTotal::WithBilledFees;
    return PackageActualTotal::Charges;
}

bool printsPatientShares() { return !isClient(TQWN); }

bool printsAgeInMonthsAsZero() { return isClient(OQRV); }

bool printsNoDaysForLetteredClaims() { return isClient(QRV); }

bool preFormsLeavesOutMembership() { return isClient(GOTRA); }

bool printsPackageFee() { return isAnyClient({RWYF, TQWN}); }

bool printsConfinementLines() { return isClient(ZVEO); }

// ---- Reports -------------------------------------------------------------------------------

bool hasRefiledTransmittalLetter() { return isClient(UVQ); }

bool letterNamesMemberHeading() { return isClient(ZVEO); }

bool letterShowsPatientType() { return isAnyClient({KWO, QRV, YJU}); }

bool letterShowsTrackingNumber() { return isClient(YJU); }

// No client is both here and in letterShowsTrackingNumber(), so a letter shows at most one of the
// two numbers.
bool letterShowsTransmittalNumber() { return isAnyClient({JOQA, TQWN, EXBNT, ZXOT}); }

bool reportsNameTheUser() { return isClient(ZXOT); }

bool paymentReportsInOtherViewers() { return isAnyClient({KWO, QRV, ZVEO, VTLORB, KZV, GOTRA}); }

// The code comes from the menu route, not from a constant, so an empty routeClient matches only
// when the installation's code is empty too.
bool takesClientRoute(const QString &routeClient) { return isClient(routeClient); }

bool offersReceivablesExport() { return isClient(GOTRA); }

bool offersPaymentRegisterExport() { return isClient(QRV); }

bool offersReport12And17Export() { return isClient(KZV); }

bool offersSecondViewerReport12Export() { return isClient(YJU); }

bool preparesLogBookFirstPart() { return isAnyClient({UVQ, QRV, EXBNT}); }

// The list differs from the first-part rule above: EXBNT prepares the first part without binding
// the user, ZVEO does the reverse, and UVQ and QRV do both.
bool logBookBindsUser() { return isAnyClient({UVQ, QRV, ZVEO}); }

bool preparesSummaryLogBook() { return isClient(UVQ); }

bool formsPart23ByPackage() { return isClient(TQWN); }

bool formsPart23PrintsSignatory() { return isClient(TQWN); }

bool formsPart34KeepsCaption() { return isClient(QX); }

// Covers QRV and QX, whose old or tentative parts print these details. A client added to either of
// those rules belongs here as well, since printing relies on the details having been read.
bool readsPart34AdmissionDetails() { return isAnyClient({ZVEO, QRV, QX}); }

bool oldPart34PrintsAdmissionDetails() { return isClient(QRV); }

bool tentativePart34PrintsAdmissionDetails() { return isAnyClient({QRV, QX}); }

bool part34PrintsConfinementAsAccount() { return isClient(QX); }

bool part34PrintsAccountDetails() { return isAnyClient({EXBNT, QRV}); }

bool part34PrintsConfinement() { return isClient(ZVEO); }

bool part34PrintsBenefitAmounts() { return isClient(YBAV); }

// ---- Transmittals --------------------------------------------------------------------------

TransmittalNumbering transmittalNumbering()
{
    // Each scheme belongs to one code, so at most one test can match; other codes, an empty one
    // included, draw numbers by Default.
    if (isClient(GOTRA))
        return TransmittalNumbering::Gotra;
    if (isClient(TQWN))
        return TransmittalNumbering::Tqwn;
    if (isClient(ZXOT))
        return TransmittalNumbering::Zxot;
    return TransmittalNumbering::Default;
}

bool transmittalListsCaseTypes() { return isAnyClient({ZVEO, YJU}); }

bool transmittalHidesPicker() { return isClient(ZUKE); }

bool transmittalHidesRefiled() { return isClient(ZVEO); }

bool transmittalOffersAllCategories() { return isClient(XPB); }

bool transmittalUsesSubType() { return isClient(QRV); }

bool transmittalListsConfinementAndAmount() { return isClient(JOQA); }

bool transmittalStagesHemoFlags() { return isClient(ZVEO); }

bool transmittalLimitsStagedListToTen() { return isAnyClient({YJU, ZXOT}); }

bool transmittalSkipsGroupTestForCancerBatches() { return isClient(GOTRA); }

bool transmittalRecordsQualityObjective() { return isClient(XPB); }

bool transmittalAlwaysTakesNumberStep() { return isClient(EXBNT); }

bool transmittalNamesCancerTreatment() { return isClient(GOTRA); }

// YJU also lists the case types through transmittalListsCaseTypes(); ZVEO lists them without this
// check.
bool transmittalChecksCaseTypeGroup() { return isClient(YJU); }

} // namespace app::clients
