#pragma once

#include <QString>

#include <initializer_list>

// The one place for rules that differ by client code (HospitalSettings::ClientName). Each
// client code the program knows is a named constant here; a rule is a small predicate named
// after what it decides, so a search for a client code finds every rule it changes. Codes
// are compared exactly, as the hospital system stores them.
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

// Whether the installation's client code is `code`.
bool isClient(const QString &code);
// Whether it is one of `codes`.
bool isAnyClient(std::initializer_list<QString> codes);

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
// Saving a computation removes the doctors' lines ("MD") of the patient's bill.
bool computationDropsDoctorBillLines();
// The non-compensable items are computed by the procedure that takes the claim alone.
bool nonCompensableByClaimAlone();
// Saving a computation first removes the claim's doctors through their procedure.
bool computationDeletesDoctorsFirst();
// Out-patient visits that came through the emergency room are computed in the in-patient
// window.
bool erVisitsComputedAsInPatients();

} // namespace app::clients
