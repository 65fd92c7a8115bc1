#pragma once

// The claim object tree the claims component holds in memory for the claim being edited or
// printed: the claim's own fields and the sub-objects reached from it. Fields keep the names
// the entry windows use. The tree is stored in the claims tables by ClaimObject::SaveClaim
// and read back by ClaimObject::LoadClaim, both on the caller's connection so that a window
// can store the claim and its satellites in one transaction.

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

class clsEmployer
{
public:
    QString EmployerNumber;
    QString EmployerName;
    QString EmployerAddress;
};

class clsMember
{
public:
    QString MemberNumber;
    QString MemberType; // member-type list position + 1 as text; "0" none
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Street;
    QString Barangay;
    QString ZipCode;
    QString Province;
    QDate BirthDate = db::date::zeroDate();
    clsEmployer Employer;

    // Loads the member (and the member's employer) by member number from the member file;
    // false, fields unchanged, when there is no such member.
    bool Load(db::Connection &c, const QString &memberNumber);
};

class clsFinalDiagnosisLine
{
public:
    int DiagID = 0;
    QString Diagnosis;
    QString ICDCode;
};

// A line with neither a diagnosis text nor a code: it is no diagnosis, is not stored and
// counts for no sheet of the claim form.
bool isBlankDiagnosisLine(const clsFinalDiagnosisLine &line);
// The condition on a Benevant.tbMedDiagnosis row that holds a diagnosis (the columns
// unqualified), for the readers that count or list a claim's diagnoses.
QString storedDiagnosisCondition();

// Lines are addressed from 1, as the windows do.
template <typename Line> class LineList
{
public:
    int Count() const { return int(m_lines.size()); }
    Line &Item(int position) { return m_lines.at(size_t(position - 1)); }
    const Line &Item(int position) const { return m_lines.at(size_t(position - 1)); }
    void clear() { m_lines.clear(); }
    Line &append(Line line)
    {
        m_lines.push_back(std::move(line));
        return m_lines.back();
    }

private:
    std::vector<Line> m_lines;
};

class colFinalDiagnoses : public LineList<clsFinalDiagnosisLine>
{
public:
    // Appends line `position` (the current count plus one); its DiagID is its position.
    void Add(int position, const QString &diagnosis, const QString &icdCode);
};

class clsDiagnosis
{
public:
    QString AdmittingDiagnosis;
    colFinalDiagnoses FinalDiagnoses;
};

// One doctor's fee line; its fees are exact amounts.
class DoctorLine
{
public:
    QString DocCode;
    QString DocName;
    QString ServicePerformed;
    QDate DatePerformed = db::date::zeroDate();
    db::Money ActualPF;
    db::Money BenevantPF;
    db::Money PatientPF;
    QString TinNumber;
    QString VLDANumber;
    QString Key;
};

class clsPhysicianLine : public DoctorLine
{
};
class clsAnesthesiologistLine : public DoctorLine
{
};
class clsSurgeonLine : public DoctorLine
{
public:
    // The service date as stored; shown in the surgeon's Date Performed column.
    QDate OperationDate = db::date::zeroDate();
};

class colPhysicians : public LineList<clsPhysicianLine>
{
public:
    void Add(int position, const QString &docName, const QString &docCode,
             const QString &servicePerformed, const QDate &datePerformed, db::Money actualPF,
             db::Money benevantPF, db::Money patientPF, const QString &tinNumber,
             const QString &vldaNumber, const QString &key);
};

template <typename Line> class colDoctorLines : public LineList<Line>
{
public:
    void Add(int /*position*/, const QString &docCode, const QString &docName,
             const QString &servicePerformed, const QDate &datePerformed, db::Money actualPF,
             db::Money benevantPF, db::Money patientPF, const QString &tinNumber,
             const QString &vldaNumber, const QString &key)
    {
        Line l;
        l.DocCode = docCode;
        l.DocName = docName;
        l.ServicePerformed = servicePerformed;
        l.DatePerformed = datePerformed;
        l.ActualPF = actualPF;
        l.BenevantPF = benevantPF;
        l.PatientPF = patientPF;
        l.TinNumber = tinNumber;
        l.VLDANumber = vldaNumber;
        l.Key = key;
        this->append(std::move(l));
    }
};
using colSurgeons = colDoctorLines<clsSurgeonLine>;
using colAnesthesiologists = colDoctorLines<clsAnesthesiologistLine>;

class clsDoctors
{
public:
    colPhysicians Physicians;
    colSurgeons Surgeons;
    colAnesthesiologists Anesthesiologists;
};

// The fifteen charge amounts stored with a claim.
class clsHospitalCharges
{
public:
    db::Money ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR, ActualOutside;
    db::Money ClaimRoomBoard, ClaimDrugs, ClaimXrayLabOthers, ClaimOR, ClaimOutside;
    db::Money PatientRoomBoard, PatientDrugs, PatientXrayLabOthers, PatientOR, PatientOutside;

    // True when charges are stored with the claim of the admission.
    bool Load(db::Connection &c, const QString &idNum);
    bool Loaded = false;
};

// The admission's saved benefit computation (written by the computation windows).
class clsComputation
{
public:
    db::Money ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR;
    db::Money ClaimRoomBoard, ClaimDrugs, ClaimXrayLabOthers, ClaimOR;
    db::Money PatientRoomBoard, PatientDrugs, PatientXrayLabOthers, PatientOR;
    db::Money RUV;
    QString RVSCode;

    // True when the admission has a saved computation.
    bool Load(db::Connection &c, const QString &idNum);
    // What the claim asks of the insurer: the hospital claim its computation posted, as the
    // payment list and every claims list and report read it; 0 when there is none.
    db::Money TotalHospitalClaim(db::Connection &c, const QString &idNum) const;

    // The amounts of a computation as a computation window saves them: room and board,
    // drugs, x-ray/laboratory/others and the operating room of the actual bill, the insurer
    // and the patient; the hospital-claim code and patient type (1 in-patient, 2 out-patient).
    struct SaveArgs
    {
        QString idNum, hospNum, employeeCode, rvsCode;
        std::array<db::Money, 4> actual{}, claim{}, patient{};
        int hospitalClaim = 1;
        int patientType = 1;
        db::Money ruv;
    };
    // Creates or replaces the admission's computation row with these amounts, stamped with the
    // user and the server's time; the caller holds the transaction.
    static void SaveComputation(db::Connection &c, const SaveArgs &a);
};

class clsAmounts
{
public:
    clsHospitalCharges HospitalCharges;
    clsComputation Computation;
};

class clsEncoderUser
{
public:
    QString EmployeeCode;
};

class clsEncoderInfo
{
public:
    clsEncoderUser User;
    QDateTime DateEncoded;
};

// The hospital's header as the claim forms print it, read at the component's connection and
// available without a loaded claim. Address is the one-line address; AddressLine1 to 5 are its
// parts as the newer forms print them (street, barangay, town or city, province, zip code).
class clsHospitalInfo
{
public:
    QString HospitalName;
    QString Address;
    QString AccreditationNo;
    QString Beds;
    QString Category; // "1" primary, "2" secondary, "3" tertiary, "4"
    QString AddressLine1, AddressLine2, AddressLine3, AddressLine4, AddressLine5;
    bool Load(db::Connection &c);
};

// The hospital's signatory of the claim forms.
class clsSignatory
{
public:
    QString SignatoryName;
    QString OfficialCapacity;
    bool Load(db::Connection &c);
};

// The admission's actual charges by category, from the hospital's bills. Prepare names the
// admission and the user; Compute reads the bill of the patient type (1 in-patient, 2
// out-patient visit or direct filer) and gives the four totals. Neither writes anything.
class clsActualCharges
{
public:
    void Prepare(const QString &idNum, const QString &employeeCode);
    // True when the admission prepared last has bill lines of the patient type; the totals
    // are then those lines by category. False (totals 0) for an admission not prepared or
    // without charges.
    bool Compute(db::Connection &c, const QString &idNum, const QString &employeeCode,
                 int patientType);

    // Room and board, drugs, x-ray/laboratory/others, operating room.
    std::array<db::Money, 4> Amounts{};

private:
    QString m_idNum;
    QString m_employeeCode;
};

// One insurer payment of the claim, as the payment list shows it.
class clsPaymentLine
{
public:
    QString ORNumber;
    QDate DatePaid;
    db::Money Amount;
    db::Money Tax;
    int PaymentOrder = 0;
};

class colPayments : public LineList<clsPaymentLine>
{
};

// Payments recorded against the claim (official receipts).
class clsPayments
{
public:
    db::Money TotalPaid; // the doctors' payments of the claim (Load)
    bool Load(db::Connection &c, const QString &idNum);

    // Every payment row of the claim, in payment order.
    colPayments PaymentList(db::Connection &c, const QString &idNum) const;
    // Amount plus tax over the claim's payment rows; 0 when it has none.
    db::Money TotalPayments(db::Connection &c, const QString &idNum) const;
    // Records a payment under the claim's next payment order and returns that order. The
    // order is unique per claim: two workstations recording at once make the second fail,
    // never share a number. Throws db::DbError on an empty admission number.
    int AddPayment(db::Connection &c, const QString &idNum, db::Money amount, const QDate &datePaid,
                   const QString &orNumber, const QString &employeeCode) const;
};

// A save refused because the claim was saved (or removed) at another workstation since this
// object read it; nothing of the save is written. Its message is the one the clerk is shown.
class StaleClaimError : public db::DbError
{
public:
    StaleClaimError();
};

// The claim itself. clsBenevant, the claims component, is one of these.
class ClaimObject
{
public:
    QString IDNum;
    QString HospitalNumber;
    QString LastName, FirstName, MiddleName;
    QString Street, Barangay, ZipCode, Province;
    QString Age;
    QString Sex;
    QString Relationship;
    QString Condition;
    QString CaseType;
    bool IsPTB = false;
    QDateTime AdmissionDate = db::date::zeroDateTime();
    // "HH:mm:ss": the time of day of the admission. A save stores the admission at this time
    // of AdmissionDate's day when it holds a time, else AdmissionDate as it is.
    QString AdmissionTime;
    QString DischargeDate = db::date::sentinelText(); // "01/01/1900": not discharged
    QString DischargeTime;                            // "hh:mm:ss", out-patient visits

    // Read only, as the stored claim holds them. The patient's full name, "LAST, FIRST
    // MIDDLE"; the day the claim was first stored; the insurer's denial of its payment; the
    // refund of its payment and the day of the refund (no date while not refunded).
    QString PatientName() const;
    QDate DateOfClaim() const { return m_dateOfClaim; }
    bool IsDenied() const { return m_isDenied; }
    bool IsRefunded() const { return m_isRefunded; }
    QDate RefundDate() const { return m_refundDate; }

    clsHospitalInfo HospitalInfo;
    clsSignatory Signatory;
    clsActualCharges ActualCharges;
    clsPayments Payments;
    clsMember Member;
    clsDiagnosis Diagnosis;
    clsDoctors Doctors;
    clsAmounts Amounts;
    clsEncoderInfo Encoder;

    // Loads the claim stored for the admission; false when none is stored, and then the
    // object is emptied (a claim never stored starts from nothing). Either way it remembers
    // the header row's change counter, which the next save checks.
    bool LoadClaim(db::Connection &c, const QString &idNum);
    // Stores the claim under IDNum: header, member, employer, final-diagnosis lines,
    // charges and doctor lines. Throws db::DbError on an empty admission number or a
    // failing statement; opens its own transaction (nested in the caller's when there is
    // one), so a failure leaves nothing half-written. Throws StaleClaimError when the header
    // row no longer holds the counter this object read (or, for a claim that had no row,
    // when one has been written since); a successful save remembers the new counter. A
    // caller whose own transaction rolls back afterwards restores the object it copied.
    void SaveClaim(db::Connection &c);
    // False while the claim's stored doctor rows beside it (physicians 3 and 4) were not
    // read: a window saving it then empties only a row it wrote itself.
    bool OwnsDoctorRow(int gridRow) const
    {
        return m_storedLinesRead || m_writtenDoctorRows.contains(gridRow);
    }
    void DoctorRowWritten(int gridRow) { m_writtenDoctorRows.insert(gridRow); }

    void clearClaim();

private:
    // The final-diagnosis lines, in two statements whatever their number.
    void saveDiagnosisLines(db::Connection &c) const;
    // Moves the stored lines up to `reach` that this object never showed past every line.
    void keepUnshownDiagnosisLines(db::Connection &c, int reach) const;
    // Writes the doctor lines; returns the rows stored.
    QVector<QVariantList> saveDoctorLines(db::Connection &c) const;
    // Moves a role's stored doctors this object never showed past the role's lines when a
    // typed doctor would land on one of them.
    void keepUnshownDoctorLines(db::Connection &c, const QVector<QVariantList> &doctorRows) const;

    // The header row the counter was read from or written to, and the counter; none when
    // there was no header row.
    QString m_headerId;
    std::optional<int> m_rowVersion;
    QDate m_dateOfClaim;
    bool m_isDenied = false;
    bool m_isRefunded = false;
    QDate m_refundDate;
    // The stored lines this object read or wrote: a save takes away only a line among
    // them that has been emptied, never one the window did not show. Doctor lines as
    // "S:2" (type and line).
    QSet<int> m_shownDiagnosisLines;
    // True once this object read every stored diagnosis and doctor line. A save does not
    // make it so: the lines it wrote are then its own, the others stay unshown.
    bool m_storedLinesRead = false;
    QSet<QString> m_shownDoctorLines;
    QSet<int> m_writtenDoctorRows;
};

// The discharge text of a date and time as the claim keeps it: "MM/dd/yyyy", followed by
// " HH:mm:ss" when the value has a time of day.
QString claimDateTimeText(const QDateTime &value);
