#pragma once

// The columns the demo steps that store whole claims fill, named once: an admission, its
// history, its doctor list, its bill lines, the claim's charges and its doctors' fee lines; and
// their timestamp and amount values. Also what the entry windows' steps read and store alike:
// their doctors and members, their tables' inserters and their doctor lists.

#include "demo/Demo.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>

namespace demo {

// A timestamp column's value: the day at the hour and minute.
inline QVariant at(const QDate &d, int hour = 0, int minute = 0)
{
    return QDateTime(d, QTime(hour, minute));
}

// An amount column's value: whole pesos.
inline QVariant pesos(qint64 whole)
{
    return db::Money::fromUnits(whole * db::Money::Scale).toVariant();
}

// Patient_Data.tbPatient: an admission with its billing date.
inline QStringList admissionColumns()
{
    return QStringLiteral("IDNum HospNum AdmDate DcrDate AccountNum RoomID AttendingDr "
                          "AdmittingDiagnosis MemberType "
                          "IsVLDA IsHemodialysis IsChemo IsRadiotherapy BillingDate")
        .split(QLatin1Char(' '));
}

// Patient_Data.tbPatientHistory: the admitting and the final diagnosis of an admission.
inline QStringList historyColumns()
{
    return {QStringLiteral("IDNum"), QStringLiteral("AdmDiagnosis"),
            QStringLiteral("FinalDiagnosis")};
}

// Benevant.tbMedActualDoctor: the admission's doctor list in its order.
inline QStringList doctorListColumns()
{
    return {QStringLiteral("IDNum"), QStringLiteral("SortOrder"), QStringLiteral("DoctorID"),
            QStringLiteral("DocType")};
}

// Billing.tbBillDailyBill and Billing.tbBillOPDailyOut: a charge line.
inline QStringList billLineColumns()
{
    return QStringLiteral("IDNum TransDate RevenueID ItemID Quantity Amount Discount")
        .split(QLatin1Char(' '));
}

// Benevant.tbMedClaimCharges: actual, claimed and patient's charges, each per category and outside.
inline QStringList claimChargeColumns()
{
    QStringList columns{QStringLiteral("IDNum")};
    for (const char *side : {"Actual", "Claim", "Patient"})
        for (const char *category : {"RoomBoard", "Drugs", "XrayLabOthers", "OR", "Outside"})
            columns << QLatin1String(side) + QLatin1String(category);
    return columns;
}

// Benevant.tbMedDiagnosis: a final-diagnosis line of the claim.
inline QStringList claimDiagnosisColumns()
{
    return {QStringLiteral("IDNum"), QStringLiteral("DiagID"), QStringLiteral("Diagnosis"),
            QStringLiteral("ICDCode")};
}

// Benevant.tbMedDoctors: a doctor's fee line as the claims component writes it.
inline QStringList claimDoctorColumns()
{
    return QStringLiteral("IDNum DocType LineNo DocCode DocName ServicePerformed DatePerformed "
                          "ActualPF BenevantPF "
                          "PatientPF TinNumber VLDANumber")
        .split(QLatin1Char(' '));
}

// Patient_Data.tbMaster: a patient with the member number he holds himself.
inline QStringList patientMasterColumns()
{
    return QStringLiteral("HospNum LastName FirstName MiddleName Sex BirthDate CivilStatus Address "
                          "ZipCode SSSGSIS")
        .split(QLatin1Char(' '));
}

// Patient_Data.tbOutPatient: a visit.
inline QStringList visitColumns()
{
    return QStringLiteral("IDNum HospNum AdmDate DcrDate AccountNum AttendingDr Diagnosis ERNum "
                          "MemberType IsVLDA IsHemodialysis IsChemo IsRadiotherapy")
        .split(QLatin1Char(' '));
}

// Benevant.tbMedActual: a saved computation as the entry windows read it.
inline QStringList entryComputationColumns()
{
    return QStringLiteral("IDNum HospNum ActualRoomBoard ActualDrugs ActualXrayLabOthers ActualOR "
                          "MedRoomBoard MedDrug MedOthers MedOR isPTB CaseType UserID DateComputed "
                          "PackageID FirstICDRVS HasCreditMemo")
        .split(QLatin1Char(' '));
}

// Benevant.tbMedPatient: a claim header with its member and employer as the entry windows
// store it.
inline QStringList entryHeaderColumns()
{
    return QStringLiteral(
               "IDNum HospNum LastName FirstName MiddleName Street Barangay ZipCode "
               "Province Age Sex Relationship PatientCondition CaseType IsPTB "
               "AdmissionDate DischargeDate EncoderID DateEncoded AdmittingDiagnosis "
               "MemberNumber MemberType MemberLastName MemberFirstName MemberMiddleName "
               "MemberStreet MemberBarangay MemberZipCode MemberProvince MemberBirthDate "
               "EmployerNum EmployerName EmployerAddress isClaimStored DateOfClaim "
               "RowVersion isCashMeds IllnessCode RVS TagRefiled PatientDays isFiled")
        .split(QLatin1Char(' '));
}

// Benevant.tbMedClaimCharges in claimChargeColumns' order, from whole pesos: the five actual
// amounts, the five claimed and what each leaves the patient.
inline QVariantList claimChargesRow(const QString &id, const qint64 (&actual)[5],
                                    const qint64 (&claimed)[5])
{
    QVariantList row{id};
    for (qint64 v : actual)
        row << pesos(v);
    for (qint64 v : claimed)
        row << pesos(v);
    for (int i = 0; i < 5; ++i)
        row << pesos(actual[i] - claimed[i]);
    return row;
}

// An admission of an entry era's step, or a visit when its number ends in "B": the patient,
// the day admitted and the days stayed (0 for a visit).
struct EntryAdmission
{
    const char *id;
    const char *last, *first, *middle, *sex;
    QDate born;
    QDate admitted;
    int days;
};

// What an entry era's stored claim header takes from its admission; the rest is alike.
struct EntryHeader
{
    QString id, hospNum, last, first, middle, street, barangay, age, sex;
    bool out = false; // an out-patient's visit: the second member, not filed
    QDateTime in, done;
    QString clerk;
    QDateTime encoded; // also the claim's date
    QString complaint;
    int memberType = 1;
    QString illness, rvs;
    QVariant days; // null where the era keeps no confinement days
};

// Benevant.tbMedPatient in entryHeaderColumns' order: the claim as the claims component stores
// it, its member's columns from entryMembers' rows.
inline QVariantList entryHeaderRow(const EntryHeader &h, const db::ResultSet &members)
{
    auto member = [&](int col) { return members.at(h.out ? 1 : 0, col); };
    return {h.id,
            h.hospNum,
            h.last,
            h.first,
            h.middle,
            h.street,
            h.barangay,
            QStringLiteral("3007"),
            QStringLiteral("MALOLOS"),
            h.age,
            h.sex,
            QStringLiteral("S"),
            QStringLiteral("D"),
            h.out ? QStringLiteral("O") : QStringLiteral("I"),
            0,
            h.in,
            h.done,
            h.clerk,
            h.encoded,
            h.complaint,
            member(0),
            h.memberType,
            member(1),
            member(2),
            member(3),
            member(5),
            member(6),
            member(7),
            member(8),
            member(9),
            member(10),
            member(11),
            member(12),
            1,
            h.encoded,
            0,
            0,
            h.illness,
            h.rvs,
            0,
            h.days,
            h.out ? 0 : 1};
}

// The first `n` doctors of the master: code, last and first name, tax and accreditation
// numbers.
inline db::ResultSet entryDoctors(db::Connection &c, int n, const QString &source)
{
    return c.query(QStringLiteral("SELECT DoctorID, LastName, FirstName, COALESCE(TIN, ''), "
                                  "COALESCE(VLDAAccreditationNo, '') FROM Build_File.tbcoDoctor "
                                  "WHERE COALESCE(Deleted, 0) = 0 ORDER BY DoctorID LIMIT %1")
                       .arg(n),
                   {}, source);
}

// The first `n` diagnosis codes of the ICD list with their descriptions.
inline db::ResultSet entryDiagnoses(db::Connection &c, int n, const QString &source)
{
    return c.query(QStringLiteral("SELECT ICDCode, Description FROM Benevant.tbMedICD10 ORDER BY "
                                  "ICDCode LIMIT %1")
                       .arg(n),
                   {}, source);
}

// Two members with a birth date and an employer, whom the entry eras' patients are the
// spouses of: the in-patients' (born 1968 and 1972) born from 1962 to 1978, the visitors'
// (born 1970 and 1990) from 1976 to 1984, each the first such by number (else the first by
// number). Number, last, first and middle name, type, street, barangay, zip code, place, birth
// date, employer number, name, address.
inline db::ResultSet entryMembers(db::Connection &c, const QString &source)
{
    const QString one = QStringLiteral(
        "SELECT %1 AS Pick, m.MemberNumber, COALESCE(m.LastName, '') AS LastName, "
        "COALESCE(m.FirstName, '') AS FirstName, COALESCE(m.MiddleName, '') AS MiddleName, "
        "m.MemberType, COALESCE(m.Street, '') AS Street, COALESCE(m.Barangay, '') AS Barangay, "
        "COALESCE(m.ZipCode, '') AS ZipCode, COALESCE(m.TownProvince, '') AS TownProvince, "
        "m.BirthDate, COALESCE(m.EmployerNum, '') AS EmployerNum, "
        "COALESCE(e.EmployerName, '') AS EmployerName, COALESCE(e.Address, '') AS Address "
        "FROM Benevant.tbMedMember m JOIN Benevant.tbMedEmployer e "
        "ON e.EmployerNum = m.EmployerNum WHERE m.BirthDate IS NOT NULL%2 "
        "ORDER BY CASE WHEN m.BirthDate >= ? AND m.BirthDate < ? THEN 0 ELSE 1 END, "
        "m.MemberNumber LIMIT 1");
    const QString second =
        one.arg(QStringLiteral("1"),
                QStringLiteral(" AND m.MemberNumber <> (SELECT f.MemberNumber FROM (%1) f)")
                    .arg(one.arg(QStringLiteral("0"), QString())));
    return c.query(
        QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName, MemberType, Street, "
                       "Barangay, ZipCode, TownProvince, BirthDate, EmployerNum, EmployerName, "
                       "Address FROM (SELECT * FROM (%1) a UNION ALL SELECT * FROM (%2) b) x "
                       "ORDER BY Pick")
            .arg(one.arg(QStringLiteral("0"), QString()), second),
        // The first member's range, again inside the second's, then the second's.
        {at(QDate(1962, 1, 1)), at(QDate(1979, 1, 1)), at(QDate(1962, 1, 1)), at(QDate(1979, 1, 1)),
         at(QDate(1976, 1, 1)), at(QDate(1985, 1, 1))},
        source);
}

// The inserters of an entry era's step for the hospital's records of its admissions and
// visits: patients, admissions, visits, histories, computation doctor lists, computations and
// the in-patient and out-patient bill lines.
struct EntryRecords
{
    explicit EntryRecords(db::Connection &c)
        : master(c, QStringLiteral("Patient_Data.tbMaster"), patientMasterColumns())
        , admission(c, QStringLiteral("Patient_Data.tbPatient"), admissionColumns())
        , visit(c, QStringLiteral("Patient_Data.tbOutPatient"), visitColumns())
        , history(c, QStringLiteral("Patient_Data.tbPatientHistory"), historyColumns())
        , doctorList(c, QStringLiteral("Benevant.tbMedActualDoctor"), doctorListColumns())
        , actual(c, QStringLiteral("Benevant.tbMedActual"), entryComputationColumns())
        , bill(c, QStringLiteral("Billing.tbBillDailyBill"), billLineColumns())
        , opBill(c, QStringLiteral("Billing.tbBillOPDailyOut"), billLineColumns())
    {}
    Inserter master, admission, visit, history, doctorList, actual, bill, opBill;
};

// The inserters of an entry era's step for its stored claims: headers, diagnosis lines,
// charges and doctors' fee lines.
struct EntryClaims
{
    explicit EntryClaims(db::Connection &c)
        : header(c, QStringLiteral("Benevant.tbMedPatient"), entryHeaderColumns())
        , diagnosis(c, QStringLiteral("Benevant.tbMedDiagnosis"), claimDiagnosisColumns())
        , charges(c, QStringLiteral("Benevant.tbMedClaimCharges"), claimChargeColumns())
        , doctors(c, QStringLiteral("Benevant.tbMedDoctors"), claimDoctorColumns())
    {}
    Inserter header, diagnosis, charges, doctors;
};

// A line of an admission's computation doctor list: the doctor's row of entryDoctors' rows, or
// -1 for a code the doctor master lacks.
struct ListedDoctor
{
    const char *id;
    int doctor;
    const char *type;
};

// Benevant.tbMedActualDoctor: `listed` in its order, numbered on from 1 across its admissions;
// a doctor the master lacks stands as `missingCode`, which each era's step keeps its own.
inline void addDoctorList(Inserter &doctorList, const db::ResultSet &doctors,
                          std::span<const ListedDoctor> listed, const QString &missingCode)
{
    int order = 0;
    for (const ListedDoctor &l : listed)
        doctorList.add({QString::fromLatin1(l.id), ++order,
                        l.doctor < 0 ? missingCode : doctors.at(l.doctor, 0).toString(),
                        QString::fromLatin1(l.type)});
}

} // namespace demo
