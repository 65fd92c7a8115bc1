#pragma once

#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The claim form 1 window's data: the patient and the stored form, the member and employer
// records, the admitting member type, the member's confinements in other hospitals and the
// patient's confinements here. The window holds no SQL.
namespace followup {

struct Form1Member
{
    QString number, lastName, firstName, middleName, street, barangay, zipCode, employerNumber;
    std::optional<QDate> birthDate;
};

struct Form1Employer
{
    QString number, name, address;
};

// One confinement of the member elsewhere as the grid holds it: texts as typed; `order` is
// the stored order number (0 for a row never stored).
struct OtherHospitalLine
{
    QString period, hospital, roomAndBoard, drugs, others, orFee, physicianFee, surgeonFee, anesFee;
    int order = 0;
};

struct Form1Record
{
    QString idNum, hospNum, memberNumber, memberType; // member-type code, "1" ...
    QString lastName, firstName, middleName, street, barangay, zipCode;
    QDate birthDate;
    QString employerNumber, employerName, employerAddress;
    QString relationship; // "", "S", "C", "P"
    QString employeeCode;
    std::vector<OtherHospitalLine> others; // the named rows, in grid order
};

class Form1Db
{
public:
    explicit Form1Db(db::Connection &c)
        : m_c(c)
    {}

    db::ResultSet patientInfo(const QString &idNum);                   // Medic_GetForm1PatientInfo
    db::ResultSet form1(const QString &idNum, const QString &hospNum); // Medic_GetForm1

    // The description of an insurer member-type code of tbAdmVLDATable; nothing when unknown.
    std::optional<QString> vldaDescription(const QString &code);
    void updateAdmissionMemberType(const QString &idNum, const QString &code);
    db::ResultSet admissionMemberType(const QString &idNum);

    std::optional<Form1Member> member(const QString &number);
    std::optional<Form1Employer> employer(const QString &number);

    // The member's confinements elsewhere in list order.
    db::ResultSet otherHospitals(const QString &memberNumber);
    bool hasOtherHospital(const QString &memberNumber, int order);
    // Deletes one confinement and closes the gap in the member's order numbers, in one
    // transaction.
    void deleteOtherHospital(const QString &memberNumber, int order);

    // The save of claim form 1, in one transaction: the quality-objective event (when
    // `qualityObjectiveUser` is set: the user's name), the form, the member and employer, the
    // claim's member number, the confinements elsewhere and the relationship. A line without
    // an order number gets the next free one; the numbers given to the lines are written
    // back into `record.others` once the transaction has committed.
    void save(Form1Record &record, const std::optional<QString> &qualityObjectiveUser);
    void deleteForm1(const QString &idNum);

    db::ResultSet consultations(const QString &hospNum); // proc_Bar_Search_Patient "10"
    db::ResultSet patientRecord(const QString &hospNum); // Proc_Bar_Search_Patient "11"
    db::ResultSet memberAccount(const QString &memberNumber);

private:
    db::Connection &m_c;
};

} // namespace followup
