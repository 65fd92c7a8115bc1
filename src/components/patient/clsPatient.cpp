/*
 * Loads one admission or out-patient visit, with the patient's master data, into record objects.
 * clsPatient holds the shared connection, and its records reach it through m_owner, so
 * OpenConnection has to succeed before a record is opened. Both kinds share one SELECT and one
 * fill(); each open resets the record first, so data of the previous patient does not remain when
 * nothing is found.
 */
#include "components/patient/clsPatient.h"

#include "components/common/ComponentConnection.h"

namespace {

// The columns both records read; `visit` is the admission or visit table's alias V.
QString recordSelect(const QString &table, const QString &extra)
{
    // The LEFT JOIN keeps a visit whose patient has no master row; its name and address columns
    // are then null. Extra columns follow M.Province directly, so `extra` must be empty or begin
    // with a comma. Callers append further joins and the WHERE.
    return QStringLiteral(
               "SELECT V.IDNum, V.HospNum, V.AdmDate, V.DcrDate, M.LastName, M.FirstName, "
               "M.MiddleName, M.Sex, M.BirthDate, M.SSSGSIS, M.Address, M.Barangay, M.ZipCode, "
               "M.Province%1 FROM %2 V LEFT JOIN Patient_Data.tbMaster M ON M.HospNum = V.HospNum")
        .arg(extra, table);
}

int yearsBetween(const QDate &birth, const QDate &on)
{
    // An unknown birth date, or one after the reference date, gives age 0 instead of a negative or
    // absurd number.
    if (!birth.isValid() || !on.isValid() || birth == db::date::zeroDate() || birth > on)
        return 0;
    int years = on.year() - birth.year();
    // The birthday not yet reached takes one year off: born 15 June 2000, the age on 14 June 2024
    // is 24 - 1 = 23, and a day later 24.
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    return years;
}

} // namespace

void clsPatientRecord::reset()
{
    IDNumber.clear();
    HospitalNumber.clear();
    AdmissionDate = db::date::zeroDateTime();
    DischargeDate = db::date::zeroDateTime();
    Patient = clsPatientInfo();
}

// Reads the row the result set stands on without moving it, so callers first make sure there is
// one.
void clsPatientRecord::fill(const db::ResultSet &rs)
{
    IDNumber = rs.text(QStringLiteral("IDNum"));
    HospitalNumber = rs.text(QStringLiteral("HospNum"));
    AdmissionDate = rs.dateTime(QStringLiteral("AdmDate"));
    // A stay without a discharge date gets the same zero date that reset() sets.
    DischargeDate = rs.isNull(QStringLiteral("DcrDate")) ? db::date::zeroDateTime()
                                                         : rs.dateTime(QStringLiteral("DcrDate"));
    Patient.LastName = rs.text(QStringLiteral("LastName"));
    Patient.FirstName = rs.text(QStringLiteral("FirstName"));
    Patient.MiddleName = rs.text(QStringLiteral("MiddleName"));
    Patient.Sex = rs.text(QStringLiteral("Sex")).trimmed().toUpper();
    // The age at admission, not today's. AdmissionDate must be filled before this line.
    Patient.Age = yearsBetween(rs.date(QStringLiteral("BirthDate")), AdmissionDate.date());
    Patient.SSSGSIS = rs.text(QStringLiteral("SSSGSIS")).trimmed();
    Patient.Address.HouseStreet = rs.text(QStringLiteral("Address"));
    Patient.Address.Barangay = rs.text(QStringLiteral("Barangay"));
    Patient.Address.ZipCode = rs.text(QStringLiteral("ZipCode"));
    Patient.Address.Province = rs.text(QStringLiteral("Province"));
}

// The outcome is left in Found. It turns true as the last step, so a missing row or an exception
// on the way leaves it false.
void clsAdmission::OpenAdmission(const QString &idNum)
{
    reset();
    Found = false;
    Condition.clear();
    History = clsPatientHistory();
    AttendingDoctor1 = clsAttendingDoctor();
    const db::ResultSet rs = m_owner.conn().query(
        recordSelect(
            QStringLiteral("Patient_Data.tbPatient"),
            QStringLiteral(
                ", V.DischargeCondition, V.AdmittingDiagnosis, V.AttendingDr, "
                "D.LastName AS DocLast, D.FirstName AS DocFirst, D.MiddleName AS DocMiddle")) +
            QStringLiteral(" LEFT JOIN Build_File.tbcoDoctor D ON D.DoctorID = V.AttendingDr "
                           "WHERE V.IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("admission"));
    if (rs.rowCount() == 0)
        return;
    fill(rs);
    Condition = rs.text(QStringLiteral("DischargeCondition")).trimmed();
    History.AdmittingDiagnosis = rs.text(QStringLiteral("AdmittingDiagnosis"));
    AttendingDoctor1.code = rs.text(QStringLiteral("AttendingDr")).trimmed();
    // A doctor code with no match in the doctor table gives null names; the code is then kept and
    // CompleteName stays as it was reset.
    if (!rs.isNull(QStringLiteral("DocLast")) || !rs.isNull(QStringLiteral("DocFirst"))) {
        // simplified() closes the gap an empty middle name leaves: "Ana", "" and "Cruz" give "Ana
        // Cruz". With the first name missing too, the final trimmed() removes the leading blank.
        AttendingDoctor1.CompleteName =
            (rs.text(QStringLiteral("DocFirst")).trimmed() + QLatin1Char(' ') +
             rs.text(QStringLiteral("DocMiddle")).trimmed())
                .simplified() +
            QLatin1Char(' ') + rs.text(QStringLiteral("DocLast")).trimmed();
        AttendingDoctor1.CompleteName = AttendingDoctor1.CompleteName.trimmed();
    }
    Found = true;
}

// Unlike OpenAdmission, it tells the outcome by its return value; on false the record is blank.
bool clsOutPatient::OpenOutPatient(const QString &idNum)
{
    reset();
    const db::ResultSet rs =
        m_owner.conn().query(recordSelect(QStringLiteral("Patient_Data.tbOutPatient"), QString()) +
                                 QStringLiteral(" WHERE V.IDNum = ?"),
                             {idNum.trimmed()}, QStringLiteral("out-patient visit"));
    if (rs.rowCount() == 0)
        return false;
    fill(rs);
    return true;
}

clsPatient::clsPatient() = default;
clsPatient::~clsPatient() = default;

void clsPatient::OpenConnection(QString &connectionString)
{
    // The trial query is built by recordSelect too, so it names the columns both records share and
    // follows any change to them. No result is returned: a failed connection leaves m_conn null,
    // and conn() then throws.
    m_conn = components::connectShared(
        connectionString,
        {QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("Patient_Data.tbOutPatient"),
         QStringLiteral("Patient_Data.tbMaster")},
        recordSelect(QStringLiteral("Patient_Data.tbPatient"), QString()) +
            QStringLiteral(" LIMIT 1"));
}

// The records get their connection here, so opening one too early ends in a DbError and not a null
// dereference.
db::Connection &clsPatient::conn()
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("PatientClass"), QStringLiteral("not connected"));
    return *m_conn;
}
