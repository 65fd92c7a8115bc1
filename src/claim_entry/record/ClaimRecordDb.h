#pragma once

// The statements and procedure calls of the case-rate claim record: what the entry window
// reads and writes beside the claims component. Every value is a bound parameter; admission
// numbers are bound trimmed.

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>

namespace db {
class Connection;
}

namespace claim_record {

struct ConfinementInput;

// The computed claim's case type and PTB answer ("Y" when the answer is null).
struct CaseTypeRow
{
    QString caseType;
    QString isPTB;
};
std::optional<CaseTypeRow> readCaseType(db::Connection &c, const QString &idNum);
// The hospital records' one-query facts (discharge, admitting diagnosis, member type, fees,
// case-rate codes ...) come from the shared lookups in app/lookups.

// Footer remarks, admitting member type, transmittal category.
QString footerRemarks(db::Connection &c, const QString &idNum);
void saveFooterRemarks(db::Connection &c, const QString &idNum, const QString &remarks);
std::optional<std::pair<QString, QString>> admBenevantType(db::Connection &c, const QString &idNum);
void updateAdmBenevantType(db::Connection &c, const QString &idNum, const QString &code);
bool isExistsVLDATable(db::Connection &c, const QString &code);
std::optional<QString> transmittalCategory(db::Connection &c, const QString &idNum);
void setTransmittalCategory(db::Connection &c, const QString &idNum, const QString &letter);

// The direct-filing window. A claim opened as "NEW" has no number until its first store.
bool isNewDirectClaim(const QString &idNum);
// Issues the next direct number ("000042D") from Benevant.tbMedDirectNumber, whose row is
// locked for the caller's transaction first; a number some claim already has is passed
// over. Throws db::DbError, writing nothing, when the counter row is missing.
QString nextDirectNumber(db::Connection &c);
// The TB-DOTS answer of the claim header; none without a header row (null reads false).
std::optional<bool> tbDotsPatient(db::Connection &c, const QString &idNum);
// `filed`: the direct window has no filed box, so its store files the claim.
void setTbDotsPatient(db::Connection &c, const QString &idNum, bool tbDots, bool filed = false);
void setPatientDays(db::Connection &c, const QString &idNum, int days);
// What the waiver of a kind ("CO", "CH", "CA", "OPD") starts from, read from the claim's
// receipts and confinement; a null column stays unset.
struct WaiverPrefill
{
    std::optional<db::Money> amount;
    std::optional<QString> examName, refNum;
    std::optional<QDate> confinement;
};
std::optional<WaiverPrefill> waiverPrefill(db::Connection &c, const QString &idNum,
                                           const QString &waiverCode);

// Diagnoses.
struct DiagnosisDetails
{
    QString laterality, rvsCode, relatedOperation, dateOfOperation;
};
std::optional<DiagnosisDetails> diagnosisDetails(db::Connection &c, const QString &idNum,
                                                 const QString &diagId);
// The details of every diagnosis line of the claim, by DiagID, in one statement.
QHash<int, DiagnosisDetails> diagnosisDetailsOfClaim(db::Connection &c, const QString &idNum);
// One final-diagnosis line with its details, as stored.
struct DiagnosisLine
{
    QString diagnosis, icdCode;
    DiagnosisDetails details;
};
// The claim's diagnosis lines from line 1: the first twenty through Medic_SaveDiagnosis_New,
// the details of those past them kept too, so they come back on reopening.
void saveDiagnoses(db::Connection &c, const QString &idNum, const QVector<DiagnosisLine> &lines);
// The standard generation's store of lines 6 to 20 (Medic_SaveDiagnosis, texts and codes
// only), after the claim object has stored every line.
void saveStandardDiagnoses(db::Connection &c, const QString &idNum,
                           const QVector<DiagnosisLine> &lines);
// The details of lines past the twentieth, in one statement (nothing is sent for none).
struct DiagnosisDetailsLine
{
    int diagId = 0;
    DiagnosisDetails details;
};
void saveDiagnosisDetails(db::Connection &c, const QString &idNum,
                          const QVector<DiagnosisDetailsLine> &lines);
bool hasDiagnosis(db::Connection &c, const QString &idNum);
std::optional<QString> patientHistoryText(db::Connection &c, const QString &idNum);
QStringList medicalRecordsIcdCodes(db::Connection &c, const QString &idNum);

// Doctors.
struct ListedDoctor
{
    QString docType;
    QString doctorId;
};
QVector<ListedDoctor> listActualDoctors(db::Connection &c, const QString &idNum);
struct StoredDoctorLine
{
    QString docCode, docName, servicePerformed;
    QDate datePerformed;
    db::Money actualPF, benevantPF, patientPF;
};
QVector<StoredDoctorLine> storedCardiologists(db::Connection &c, const QString &idNum);
// A physician 3/4 or cardiologist row kept beside the claim under its doctors grid row; a
// date not given is stored as 01/01/1900.
struct DoctorRowLine
{
    QString idNum, code, services;
    std::optional<QDate> datePerformed;
    db::Money actualPF, insurerPF, patientPF;
    int gridRow = 0;
};
void saveDoctorRow(db::Connection &c, bool cardiologist, const DoctorRowLine &line);

// Case rates.
struct Package
{
    QString packageId, name, code;
};
QVector<Package> activeCaseRatePackages(db::Connection &c);
std::optional<Package> caseRatePackageByCode(db::Connection &c, const QString &code);
// The computed claim's case rates in one read: its first and second codes ("1" where none,
// as GetFirstCaseRate and GetSecondCaseRate give them) and the packages saved with it.
struct ComputedCaseRates
{
    QString firstCode = QStringLiteral("1"), secondCode = QStringLiteral("1");
    std::optional<std::pair<QString, QString>> savedPackages;
};
ComputedCaseRates computedCaseRates(db::Connection &c, const QString &idNum);
// The first and second package IDs saved with the computed claim, empty where none.
std::optional<std::pair<QString, QString>> savedCaseRatePackages(db::Connection &c,
                                                                 const QString &idNum);
std::optional<std::pair<QString, QString>> claimCaseRateCodes(db::Connection &c,
                                                              const QString &idNum);
std::optional<std::pair<QString, QString>> claimIllnessAndRvs(db::Connection &c,
                                                              const QString &idNum);
std::optional<QString> computedClaimRvs(db::Connection &c, const QString &idNum);

// The member of the admission's claim form 1.
std::optional<QString> form1MemberNumber(db::Connection &c, const QString &idNum);
// The member file's row of a member (Medic_MemberInfo), and an employer's name and address.
db::ResultSet memberInfo(db::Connection &c, const QString &memberNumber);
std::optional<std::pair<QString, QString>> employerNameAndAddress(db::Connection &c,
                                                                  const QString &employerNum);

// Claim form 2's confinement block (Medic_GetConfinementInfo's row, empty when none is
// stored), and its store with who paid what outside the hospital.
db::ResultSet confinementInfo(db::Connection &c, const QString &idNum);
void saveConfinement(db::Connection &c, const QString &idNum, const ConfinementInput &v);
// Who paid what outside the hospital, kept with the computed claim.
struct OutsidePayments
{
    QString paidBy, docPaidBy;
    db::Money drugs, lab;
};
std::optional<OutsidePayments> outsidePayments(db::Connection &c, const QString &idNum);
void saveOutsidePayments(db::Connection &c, const QString &idNum, const OutsidePayments &v);

// The window's own columns of the claim header and the computed claim.
struct OwnColumns
{
    bool caseRateCodes = true;    // false: the case-rate codes and second package stay as stored
    std::optional<bool> cashMeds; // none: isCashMeds stays as stored
    QString illnessCode, rvs, firstCode, secondCode, firstAddOn, secondAddOn;
    QString packageId, packageIdSecondary;
    QString memberNumber; // claim form 1's member number; empty leaves it
    bool refiled = false;
    bool storePatientDays = false;
    bool packageAndRefiled = true; // false: the package and refiled mark stay as stored
    int patientDays = 0;
    bool filed = false; // the claim is filed with this write (a window without the filed box)
};
void saveOwnColumns(db::Connection &c, const QString &idNum, const OwnColumns &v);
void updateCaseType(db::Connection &c, const QString &idNum, const QString &caseType);

// The standard generation's benefit packages: the active ones of the package table (a
// package without a name is named "1"), and one of them by its ID.
QVector<Package> activeBenefitPackages(db::Connection &c);
// The claim's filed mark; false when the admission has no stored claim to keep it.
bool updatePatientFiledStatus(db::Connection &c, const QString &idNum, bool filed);
// The transmittal and refiled tags of the claim header, none without a stored claim.
struct ClaimTags
{
    bool inTransmittal = false, refiled = false;
};
std::optional<ClaimTags> claimTags(db::Connection &c, const QString &idNum);
// Marks claim form 2 of the claim printed, which takes it off the unprinted list.
void removeFromUnprintedList(db::Connection &c, const QString &idNum);

} // namespace claim_record
