#pragma once

#include <QString>

// The one place for rules that differ by client code (HospitalSettings::ClientName). Each
// client code the program knows is a named constant here; a rule is a small predicate named
// after what it decides, so a search for a client code finds every rule it changes. Codes
// are compared exactly, as the hospital system stores them, and only in ClientRules.cpp. A
// rule that takes `client` decides for that code (the code paths handed one), the others for
// the installation's.
namespace app::clients {

// Every client code of the hospital system, in its own order.
inline const QString QRV = QStringLiteral("QRV");
inline const QString ZVEO = QStringLiteral("ZVEO");
inline const QString XPB = QStringLiteral("XPB");
inline const QString TQWN = QStringLiteral("TQWN");
inline const QString FYRADE = QStringLiteral("FYRADE");
inline const QString KZV = QStringLiteral("KZV");
inline const QString YJU = QStringLiteral("YJU");
inline const QString GOTRA = QStringLiteral("GOTRA");
inline const QString UVQ = QStringLiteral("UVQ");
inline const QString ZXOT = QStringLiteral("ZXOT");
inline const QString RWYF = QStringLiteral("RWYF");
inline const QString JOQA = QStringLiteral("JOQA");
inline const QString EXBNT = QStringLiteral("EXBNT");
inline const QString KWO = QStringLiteral("KWO");
inline const QString QX = QStringLiteral("QX");
inline const QString VTLORB = QStringLiteral("VTLORB");
inline const QString WYQ = QStringLiteral("WYQ");
inline const QString OQRV = QStringLiteral("OQRV");
inline const QString ZUKE = QStringLiteral("ZUKE");
inline const QString YBAV = QStringLiteral("YBAV");

// The user-rights editor opens only after the billing head's password.
bool rightsEditorAsksBillingHead();
// Part V of a claim from before the forms era is not printed.
bool skipsOldEraPartV();

// The distribution of the insurer's amount over items: the category "All" can be chosen, and
// a save goes through with an amount left undistributed.
bool distributesWithAmountLeft();
// Its Parts 3 and 4 follow the claim's first case rate (report 2 for case rate "4").
bool distributedPart34ByFirstCaseRate();
// Its Parts 3 and 4 print report 2 even for a distributed claim.
bool distributedPart34AlwaysReport2();

// Insurer payments. No tax is withheld on the hospital's payments: the entry windows hide
// the tax box and compute none.
bool paymentsWithoutTax();
// A payment is recorded with its tax by the recording procedure (and edited with it).
bool recordsPaymentWithTax();
// The payment entry's hospital claim of a package claim is the package's amount.
bool packageClaimIsPackageAmount();
// The payment entry stays open after a save for the next payment of the receipt.
bool paymentEntryStaysOpen();
// Receipt numbers end in "N".
bool receiptNumbersEndInN();
// What is left of a receipt nets 0.02 % off its payments and 0.2 % off the doctors' shares.
bool netsReceiptShares();
// The receipt list prints the insurer's payment summary of one receipt instead of the register.
bool receiptListPrintsPaymentSummary();
// Which cashier's lines are the insurer's receipts.
enum class ReceiptLines { CashMuPm, CpP12, InsurerAccounts };
ReceiptLines receiptLines();

// The splash shows STARTLOGO.JPG from the program folder instead of the built-in picture.
bool showsStartLogo();
// Where that picture lies.
QString startLogoPath();

// The monthly summary of activities is signed by the hospital administrator, not the
// medical director.
bool summarySignedByAdministrator();

// Saving claim form 1 records the claim's quality-objective event of stage "1".
bool form1RecordsQualityObjective();
// Cancelling claim form 1, and taking the cancellation back, is noted in the claim's
// quality-objective record.
bool form1CancellationInQualityObjective();

// The older build-file classification window shows the other-revenue items' compensable
// flag ("NC") and lets the clerk set it for equipment that is not covered.
bool buildFilesCompensableFlag();

// ---- Computation saves ---------------------------------------------------------------------
// Saving a computation records the claim's quality-objective event of stage "2".
bool computationRecordsQualityObjective();
// A patient's unpaid bill stops a save unless the company-account lookup confirms the
// account (for other clients: unless the account number is no number).
bool unpaidBillChecksCompanyAccount();
// Saving a computation removes the doctors' lines of the patient's bill ("MD"; "MF" in the
// first-generation save).
bool computationDropsDoctorBillLines();
// The non-compensable items are computed by the procedure that takes the claim alone.
bool nonCompensableByClaimAlone();
// Saving a computation first removes the claim's doctors through their procedure.
bool computationDeletesDoctorsFirst();
// Out-patient visits that came through the emergency room are computed in the in-patient
// window (their case rates as of today).
bool erVisitsComputedAsInPatients();
bool erVisitsComputedAsInPatients(const QString &client);
bool computationRecordsQualityObjective(const QString &client);
bool unpaidBillChecksCompanyAccount(const QString &client);
bool computationDropsDoctorBillLines(const QString &client);
bool nonCompensableByClaimAlone(const QString &client);
bool computationDeletesDoctorsFirst(const QString &client);
// A computation is refused once the patient's confinement days reach 45.
bool refusesPast45ConfinementDays(const QString &client);
// The data entry of the first two lists reads the list's own tab.
bool dataEntryReadsFirstListsTab(const QString &client);

// ---- Computation windows -------------------------------------------------------------------
// The case type starts on "Ordinary" (A) before the stored letter is shown.
bool caseTypeStartsOrdinary();
// The insurer's share is allocated by hand (the Manual command); a package or a CF amount
// clears the insurer's column for it, and the tentative dump keeps the member type and the
// maximize flag.
bool allocatesInsurerShareByHand();
// A package pick leaves the computation's commands as they are.
bool packagePickKeepsCommands();
// The package box is shown; and enabled.
bool showsPackageBox();
bool enablesPackageBox();
// The in-patient window hides the CM and operation frames.
bool hidesCMAndOperationFrames();
// Save and Part 3 and 4 wait for the distribution of the deductions.
bool saveWaitsForDistribution();
// The actual fee of a doctor given the share is the share plus the billed fee (kept aside).
bool actualFeeAddsShareToBilledFee();
// Choosing a doctor's role sets that role's fee (physician by the day, surgeon and
// anesthesiologist by the RUV).
bool roleSetsItsFee();
// The out-patient case-rate share spread over the charges includes the doctors' fee.
bool caseRateShareIncludesFee();
// The RUV rule of the in-patient doctors' shares computes nothing.
bool computesNoRuvDoctorShares(const QString &client);
// The RUV rule keeps a billed fee's insurer share as typed.
bool ruvRuleKeepsBilledShare(const QString &client);
// The out-patient rules leave a line with a billed fee alone; keep its share as typed.
bool outPatientRuleLeavesBilledLines(const QString &client);
bool outPatientRuleKeepsBilledShare(const QString &client);

// ---- Claim entry ---------------------------------------------------------------------------
// A cash-meds claim keeps the purchases outside the hospital apart: out of the charges'
// totals (also on form 2 of the forms era), printed on their own with Parts 3 and 4.
bool keepsCashMedsApart();
// A doctor's actual fee is the sum of the two shares.
bool actualFeeIsTheTwoShares();
// Claims whose form 2 is not printed are listed; a save asks whether this one leaves it.
bool keepsUnprintedForm2List();
// The discharge is edited in the case-rate window: the standard entry's pickers are closed.
bool editsDischargeInCaseRateWindow();
// The oldest entry's discharge time picker is open.
bool oldEntryDischargeTimeEditable();
// The case-rate entry (claim_record::rules says what each does).
bool acrInPatientAdmissionTimeEditable();
bool acrInPatientDischargeEditable();
bool acrOutPatientDischargeTimeEditable();
bool acrKeepsStoredDischarge();
bool acrLabelsBenefitPackage();
bool acrUsesTransmittalCategory();
bool acrSplitsDiagnosisCodes();
bool acrSkipsPatientHistory();
bool acrRereadsPatientHistory();
bool acrShowsPayOptions();
bool acrShowsHistoryUnderStoredDiagnoses();

// ---- Main window ---------------------------------------------------------------------------
// Payments may be posted for direct filers.
bool postsPaymentsForDirectFilers();
// The new-format Parts 3 and 4 print through the second viewer (report 26).
bool newPart34InSecondViewer();
// The lists offer the CM print command.
bool offersCMPrint();

// ---- Payments and lookups ------------------------------------------------------------------
// A doctor's payment is also recorded by the doctors' fee-payment procedure.
bool recordsDoctorFeePayments();
// Receipt numbers take the "OR" prefix.
bool receiptNumbersTakeOR();
// Where a receipt's amount is read.
enum class ReceiptAmount { CashLumpSum, CashMuPm, CpP12, CheckAmount, InsurerAccounts };
ReceiptAmount receiptAmount();

// ---- Claim form 2 --------------------------------------------------------------------------
// A services text too long for the form prints "SEE ATTACHED", with report 56 after.
bool printsServicesAttachment();
// The physician's date of performance (position 109) in the forms eras.
bool printsPhysicianDate();
// The surgeon's performed or operation date (position 93).
bool printsSurgeonDate();
// The doctors' HMO and discount amounts (positions 120 to 125).
bool printsDoctorHmoAndDiscount();
// The physician's fee label (position 94).
bool printsPhysicianFeeLabel();
// The sheet number (position 94).
bool printsSheetNumber();
// Before the forms era the form is the client's own: diagnosis lines 13 and 14 with their
// ICD-10 codes and the sheet numbers at 108 and 109.
bool hasOwnPreFormsClaimForm();
// The claim statement (and before the forms era a second sheet for more diagnoses).
bool printsClaimStatement();
// Printed from the entry, the actual total leaves out the temporary total of item 5.
bool entryPrintLeavesOutTempActual();
// A package claim's actual total adds the doctors' fees: as computed, or with the billing.
enum class PackageActualTotal { Charges, WithActualFees, WithBilledFees };
PackageActualTotal packageActualTotal();
// The patient's shares (positions 40 to 44 and 47).
bool printsPatientShares();
// An age in months or days (or no number) prints as 0.
bool printsAgeInMonthsAsZero();
// The days of a claim number that does not end in a digit print as 0.
bool printsNoDaysForLetteredClaims();
// The membership (position 92) is left out before the forms era.
bool preFormsLeavesOutMembership();
// The package fee (position 110).
bool printsPackageFee();
// The confinement lines (positions 111 to 121).
bool printsConfinementLines();

// ---- Reports -------------------------------------------------------------------------------
// The transmittal letter: the refiled template; the member heading instead of the medic
// type; the patient type; the tracking number; the transmittal number.
bool hasRefiledTransmittalLetter();
bool letterNamesMemberHeading();
bool letterShowsPatientType();
bool letterShowsTrackingNumber();
bool letterShowsTransmittalNumber();
// The reports name the user who prints them.
bool reportsNameTheUser();
// The payment and package reports come from the second and third viewers.
bool paymentReportsInOtherViewers();
// A report menu item routed for `routeClient` takes its first target.
bool takesClientRoute(const QString &routeClient);
// The export offers of the viewers: the receivables report 5 of type 4; the payment
// register by date; reports 12 and 17; the second viewer's report 12.
bool offersReceivablesExport();
bool offersPaymentRegisterExport();
bool offersReport12And17Export();
bool offersSecondViewerReport12Export();
// The log book: its first part is prepared; it binds the user and the count; the summary
// is prepared and signed.
bool preparesLogBookFirstPart();
bool logBookBindsUser();
bool preparesSummaryLogBook();
// Parts 2 and 3 of the forms era: a claim without a package prints the older template;
// the signatory.
bool formsPart23ByPackage();
bool formsPart23PrintsSignatory();
// Parts 3 and 4 of the forms era keep the caption "Form 3 and 4".
bool formsPart34KeepsCaption();
// Parts 3 and 4: the admission details are read; the old format and the tentative parts
// print them; the confinement in the account box; the account details; the confinement;
// the benefit amounts.
bool readsPart34AdmissionDetails();
bool oldPart34PrintsAdmissionDetails();
bool tentativePart34PrintsAdmissionDetails();
bool part34PrintsConfinementAsAccount();
bool part34PrintsAccountDetails();
bool part34PrintsConfinement();
bool part34PrintsBenefitAmounts();

// ---- Transmittals (transmittal::rules says what each does) --------------------------------
// How transmittal numbers are drawn, by the scheme of the client that keeps them so.
enum class TransmittalNumbering { Default, Gotra, Tqwn, Zxot };
TransmittalNumbering transmittalNumbering();
bool transmittalListsCaseTypes();
bool transmittalHidesPicker();
bool transmittalHidesRefiled();
bool transmittalOffersAllCategories();
bool transmittalUsesSubType();
bool transmittalListsConfinementAndAmount();
bool transmittalStagesHemoFlags();
bool transmittalLimitsStagedListToTen();
bool transmittalSkipsGroupTestForCancerBatches();
bool transmittalRecordsQualityObjective();
bool transmittalAlwaysTakesNumberStep();
bool transmittalNamesCancerTreatment();
// A claim added by admission number must be of the batch's case-type group.
bool transmittalChecksCaseTypeGroup();

} // namespace app::clients
