#pragma once

// Storing a claim from an entry window: one service owns the checks, the transaction and the
// order of the writes; the window only reads its controls and shows the outcome.
//
// How a window uses it:
//   1. Fill a ClaimInput from the controls: texts as typed (the service checks and trims
//      them), amounts as db::Money, dates as QDate. Parts the window does not have stay
//      empty: no cardiologist rows, no confinement block, no footer, no case-rate columns,
//      no transmittal category (each a std::optional), and nothing of them is written.
//   2. Call ClaimRecord(conn, claim, doctors, icd).save(input, mode). It shows nothing and
//      never asks: every message is in the result, given after the commit or rollback, so
//      no box stands open while the transaction holds its locks.
//   3. A refusal names the field (and the grid row and column) to put the focus on; an
//      error means nothing was written and the claim object is as it was; notes are told
//      after a save that went through.

#include "claim_entry/record/DoctorRows.h"

#include "platform/db/Money.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>
#include <QVector>

#include <array>
#include <optional>

namespace db {
class Connection;
}
class ClaimObject;
class clsDoctorMaster;
class ICDCodeSearch;

namespace claim_record {

// Save stores the claim as the clerk leaves it; SaveForPrint stores it before claim form 2
// is printed (no confinement days are asked for, and the transmittal category is left).
enum class SaveMode { Save, SaveForPrint };

struct PatientInput
{
    QString idNum, hospitalNumber;
    QString lastName, firstName, middleName;
    QString street, barangay, zipCode;
    QString age; // years, or "3 D" / "5 M" (stored as "0" unless ageAsTyped)
    bool ageAsTyped = false;
    // The converted age must read as years, days or months; false: any text is stored.
    bool ageChecked = true;
    QString sex, relationship, condition, caseType;
    bool ptb = false;
    QDate admittedOn, dischargedOn;
    QTime admittedAt, dischargedAt;
    QString admittingDiagnosis;
    bool admittingDiagnosisAsTyped = false; // else stored trimmed
    // As typed: the number it begins with is stored; Save refuses an empty box.
    QString confinementDays;
    bool daysRequired = true; // false: a window that keeps no days saves without them
    // A claim not stored yet: one the records did not fill is the clerk's by hand, and a
    // claim with no patient's name is no claim.
    bool nameRequired = false;
    QString encoderCode;
};

struct MemberInput
{
    QString memberNumber;
    int memberType = 0; // position in the member-type list + 1; 0 none
    QString lastName, firstName, middleName;
    QString street, barangay, zipCode;
    QDate birthDate;
    QString employerNumber, employerName, employerAddress;
};

// One final-diagnosis line; laterality "L", "R", "B" or empty.
struct DiagnosisInput
{
    QString diagnosis, icdCode, rvsCode, relatedOperation, dateOfOperation, laterality;
};

// One charges line: its caption (named in a refusal) and actual, hospital and patient claim.
struct ChargeInput
{
    QString caption;
    db::Money actual, claim, patient;
};

// One doctor line as typed: code, services, the date cell ("mm/dd/yyyy" or empty) and fees.
struct DoctorInput
{
    QString code, services, datePerformed;
    db::Money actualPF, insurerPF, patientPF;
};

// The doctors by role, four of each; a window without cardiologists leaves them out. The
// grid says which rows physicians 3 and 4 are kept under beside the claim (9 and 13, or 7
// and 10 on the three-role grid), and the date rules: on the three-role and the direct
// grids a new line without a date takes the zero date and an empty cell keeps a stored
// line's date, in every role.
struct DoctorsInput
{
    std::array<DoctorInput, 4> physicians, surgeons, anesthesiologists;
    std::optional<std::array<DoctorInput, 4>> cardiologists;
    DoctorGrid grid = DoctorGrid::WithCardiologists;
};

// Claim form 2's confinement block and who paid what outside the hospital.
struct ConfinementInput
{
    bool referred = false;
    QString referringHci, referringAddress, referralReason;
    QString disposition = QStringLiteral("T"); // "I", "R", "H", "A", "E"; "T" none chosen
    bool privateAccommodation = false;
    std::array<bool, 8> procedures{};
    std::array<QString, 8> procedureDates;
    QString zBenefit;
    std::array<QDate, 5> abPackage;
    std::array<QDate, 4> mcpPackage;
    std::array<bool, 9> essentialNewbornCare{};
    QString tbDots; // "I", "M" or empty
    std::array<bool, 3> newbornCare{};
    QString laboratoryNumber, cataract, filterCardNo;
    std::array<bool, 3> paidBy{}, doctorPaidBy{}; // member, hospital, others
    db::Money drugsOutside, labOutside;
};

// The entry window's own columns of the claim header and the computed claim. A window of the
// standard generation has no case-rate codes and one package: caseRateCodes false leaves
// the codes and the second package as they are stored, and its diagnoses past the fifth
// go through the standard generation's own diagnosis store.
struct CaseRateInput
{
    bool caseRateCodes = true;
    // Written only where the window gives it (the standard windows where the hospital
    // allows cash medicines).
    std::optional<bool> cashMeds;
    QString illnessCode, rvs, firstCode, secondCode, firstAddOn, secondAddOn;
    QString packageId, packageIdSecondary;
    bool refiled = false;
    bool storePatientDays = false;
    // False for a window with neither benefit package nor refiled mark: both stay as stored.
    bool packageAndRefiled = true;
};

struct ClaimInput
{
    PatientInput patient;
    MemberInput member;
    QVector<DiagnosisInput> diagnoses; // line 1 first
    std::array<ChargeInput, 5> charges;
    DoctorsInput doctors;
    std::optional<ConfinementInput> confinement;
    std::optional<QString> footerRemarks;
    std::optional<CaseRateInput> caseRate;
    // "E", "P" or the member type's own letter; written on Save where the client keeps it.
    std::optional<QString> transmittalCategory;
    // The employee a print of claim form 2 is logged for, with the claim (SaveForPrint).
    std::optional<QString> printLoggedBy;
    // The claim-entry step of the claim's quality objective, recorded on Save where the
    // client keeps one.
    struct QualityStep
    {
        QString userName, memberNumber, employeeCode;
    };
    std::optional<QualityStep> qualityObjective;
    // The direct-filing window's own part: a claim opened as "NEW" gets its number at its
    // first store, the TB-DOTS answer is kept on the claim, the days where the hospital
    // lets them be edited, and the transmittal category also before a print. It has no
    // rows for physicians 3 and 4, which stay as stored.
    struct DirectPart
    {
        bool tbDots = false;
        bool storePatientDays = false;
    };
    std::optional<DirectPart> direct;
    // The standard and case-rate windows check each diagnosis code against the ICD-10
    // table (stored upper-cased); false stores the codes as typed.
    bool diagnosisCodeLookup = true;
    // A code cell may hold several codes separated by blanks (the oldest window joins the
    // records' code of a row without a diagnosis to the row above): each is checked, and
    // the line keeps them joined by one blank.
    bool joinedCodes = false;
    // The claim is filed (ready for its transmittal) once stored; its transmittal tag is left
    // as it is.
    bool filedByStore = false;
    // The charges are stored as the grid holds them, a negative share included (the oldest
    // window derives a patient claim below 0 where the insurer's share exceeds the charges).
    bool negativeCharges = false;
};

// What the save refused, before anything was written.
struct Refusal
{
    enum class Field {
        AdmissionNumber,
        PatientName,
        ConfinementDays,
        Age,
        DiagnosisCode,
        OperationDate,
        Charge,
        DoctorDate,
        DoctorCode
    };
    Field field = Field::AdmissionNumber;
    QString text;
    int line = 0;   // diagnosis or charges line from 1, or the doctors grid row
    int column = 0; // charges: 1 actual, 2 hospital claim, 3 patient claim
};

struct SaveResult
{
    bool saved = false;
    std::optional<Refusal> refusal;
    QString error;     // the save failed and was rolled back; what the clerk is told
    QString idNum;     // the number the claim was stored under
    QStringList notes; // told after a save that went through
    // The diagnosis codes as checked (upper-cased), by line, for the window to show.
    QHash<int, QString> checkedCodes;
};

class ClaimRecord
{
public:
    // `claim` is the claim object the window loaded (its change counter guards the save);
    // `doctors` gives the names, tax and accreditation numbers of the doctor codes (none
    // without it, as for a code it does not know); `icd` checks the diagnosis codes.
    ClaimRecord(db::Connection &c, ClaimObject &claim, clsDoctorMaster *doctors,
                const ICDCodeSearch &icd);

    // Checks the input, then stores the claim and its satellites in one transaction.
    SaveResult save(const ClaimInput &input, SaveMode mode);

private:
    struct Checked;
    std::optional<Refusal> check(const ClaimInput &in, SaveMode mode, Checked &out);
    void write(const ClaimInput &in, SaveMode mode, Checked &checked, SaveResult &result);
    void applyToClaim(const ClaimInput &in, const Checked &checked);

    db::Connection &m_conn;
    ClaimObject &m_claim;
    clsDoctorMaster *m_doctors;
    const ICDCodeSearch &m_icd;
};

} // namespace claim_record
