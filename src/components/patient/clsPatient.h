#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

class clsPatientAddress
{
public:
    QString HouseStreet;
    QString Barangay;
    QString ZipCode;
    QString Province;
};

class clsPatientInfo
{
public:
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;     // "F" female, "M" male
    int Age = 0;     // whole years at admission
    QString SSSGSIS; // the patient's insurer member number; "" when none
    clsPatientAddress Address;

    // "Last, First Middle", each part trimmed (the blank before the middle name kept when
    // there is none), as the windows' patient headers show it.
    QString FullName() const
    {
        return LastName.trimmed() + QStringLiteral(", ") + FirstName.trimmed() + QLatin1Char(' ') +
               MiddleName.trimmed();
    }
};

class clsPatientHistory
{
public:
    QString AdmittingDiagnosis;
};

class clsAttendingDoctor
{
public:
    QString code;
    QString CompleteName;
};

// What an admission and an out-patient visit both give once opened.
class clsPatientRecord
{
public:
    QString IDNumber;
    QString HospitalNumber;
    QDateTime AdmissionDate = db::date::zeroDateTime();
    QDateTime DischargeDate =
        db::date::zeroDateTime(); // date and time; 12/30/1899 while not discharged
    clsPatientInfo Patient;

protected:
    void reset();
    void fill(const db::ResultSet &rs);
};

class clsPatient;

// An in-patient admission of the hospital's records.
class clsAdmission : public clsPatientRecord
{
public:
    explicit clsAdmission(clsPatient &owner)
        : m_owner(owner)
    {}

    // Opens the admission; Found tells whether it exists. Every field is reset first, so a
    // number that is not found leaves nothing of the previous admission behind.
    void OpenAdmission(const QString &idNum);
    bool Found = false;

    QString Condition; // "4" expired
    clsPatientHistory History;
    clsAttendingDoctor AttendingDoctor1;

private:
    clsPatient &m_owner;
};

// An out-patient visit of the hospital's records (admission numbers ending in "B").
class clsOutPatient : public clsPatientRecord
{
public:
    explicit clsOutPatient(clsPatient &owner)
        : m_owner(owner)
    {}

    // True when the visit is found; every field is reset first.
    bool OpenOutPatient(const QString &idNum);

private:
    clsPatient &m_owner;
};

// The patient component: connected from the login's
// connection string at start-up, on the connection the components share.
class clsPatient
{
public:
    clsPatient();
    ~clsPatient();
    clsPatient(const clsPatient &) = delete;
    clsPatient &operator=(const clsPatient &) = delete;

    // Opens the component's connection. When the databases cannot be reached or the
    // patient tables are missing, ActiveConnection stays empty; a text that is no
    // connection string, or patient tables it cannot read, throw db::DbError.
    void OpenConnection(QString &connectionString);
    db::Connection *ActiveConnection() const { return m_conn.get(); }

    clsAdmission &Admission() { return m_admission; }
    clsOutPatient &OutPatient() { return m_outPatient; }

    // Throws db::DbError when the component has no connection.
    db::Connection &conn();

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
    clsAdmission m_admission{*this};
    clsOutPatient m_outPatient{*this};
};
