// Admissions and out-patient visits opened by admission number on the demo hospital.
#include "components/patient/clsPatient.h"

#include "support/TestDb.h"

namespace {

// Holds one clsPatient whose Admission() and OutPatient() hand out references to objects it keeps.
// Tests open several numbers on the same object, which is how values left over from an earlier
// open would show.
class Patient : public DbTest
{
protected:
    void SetUpDb() override
    {
        QString cs = conn().connectionString();
        patient.OpenConnection(cs);
        // The outcome of OpenConnection is judged by ActiveConnection, which stays null as long as
        // nothing is connected.
        ASSERT_NE(patient.ActiveConnection(), nullptr);
    }
    clsPatient patient;
};

} // namespace

TEST_F(Patient, opens_an_admission_with_patient_history_and_doctor)
{
    conn().execute(QStringLiteral(
        "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
        "BirthDate, "
        "Address, Barangay, ZipCode, Province, SSSGSIS) VALUES ('H900', 'DELA PAZ', 'ROSA', "
        "'CRUZ', 'F', "
        "'1980-06-15 00:00:00', '12 LUNA ST.', 'POBLACION', '3000', 'MALOLOS, BULACAN', '')"));
    // The admission falls on 14 June 2020, one day before the patient's birthday in the row above,
    // so that the age check meets its edge. Both dates carry a time of day to show that it is not
    // cut off.
    conn().execute(QStringLiteral(
        "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AttendingDr, "
        "AdmittingDiagnosis, DischargeCondition) VALUES ('900001', 'H900', '2020-06-14 08:30:00', "
        "'2020-06-18 10:00:00', 'D000', 'DENGUE FEVER', '4')"));
    // The doctor's name is read from the table instead of being written into the test, so the
    // check holds whatever name D000 has in the demo data.
    const db::ResultSet doc = conn().query(QStringLiteral(
        "SELECT FirstName, LastName FROM Build_File.tbcoDoctor WHERE DoctorID = 'D000'"));

    clsAdmission &a = patient.Admission();
    // The number is given with blanks around it and must be found all the same; IDNumber then
    // holds it without them.
    a.OpenAdmission(QStringLiteral(" 900001 "));
    ASSERT_TRUE(a.Found);
    EXPECT_EQ(a.IDNumber, QStringLiteral("900001"));
    EXPECT_EQ(a.HospitalNumber, QStringLiteral("H900"));
    EXPECT_EQ(a.AdmissionDate, QDateTime(QDate(2020, 6, 14), QTime(8, 30)));
    EXPECT_EQ(a.DischargeDate, QDateTime(QDate(2020, 6, 18), QTime(10, 0))); // with its time
    EXPECT_EQ(a.Patient.LastName, QStringLiteral("DELA PAZ"));
    EXPECT_EQ(a.Patient.Sex, QStringLiteral("F"));
    // Age is counted at the admission date: from 15 June 1980 to 14 June 2020 is 39 full years.
    // Counted to the present day it would be higher.
    EXPECT_EQ(a.Patient.Age, 39); // the day before the 40th birthday
    EXPECT_EQ(a.Patient.SSSGSIS, QString());
    EXPECT_EQ(a.Patient.Address.HouseStreet, QStringLiteral("12 LUNA ST."));
    EXPECT_EQ(a.Patient.Address.Barangay, QStringLiteral("POBLACION"));
    EXPECT_EQ(a.Patient.Address.ZipCode, QStringLiteral("3000"));
    EXPECT_EQ(a.Patient.Address.Province, QStringLiteral("MALOLOS, BULACAN"));
    EXPECT_EQ(a.Condition, QStringLiteral("4"));
    EXPECT_EQ(a.History.AdmittingDiagnosis, QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(a.AttendingDoctor1.code, QStringLiteral("D000"));
    // Only the start and the end of the name are compared, which leaves open what stands between
    // first and last name.
    EXPECT_TRUE(a.AttendingDoctor1.CompleteName.startsWith(doc.text(QStringLiteral("FirstName"))));
    EXPECT_TRUE(a.AttendingDoctor1.CompleteName.endsWith(doc.text(QStringLiteral("LastName"))));

    // A number that is not there leaves nothing of the one before.
    a.OpenAdmission(QStringLiteral("000000"));
    // A number that is not found is reported through Found and does not raise, unlike an open
    // without a connection.
    EXPECT_FALSE(a.Found);
    EXPECT_TRUE(a.IDNumber.isEmpty());
    EXPECT_TRUE(a.Patient.LastName.isEmpty());
    EXPECT_EQ(a.DischargeDate, db::date::zeroDateTime());
}

TEST_F(Patient, a_confined_patient_reads_the_zero_discharge_date)
{
    const db::ResultSet confined = conn().query(QStringLiteral(
        "SELECT IDNum FROM Patient_Data.tbPatient WHERE DcrDate IS NULL ORDER BY IDNum LIMIT 1"));
    // Without a confined patient in the data the checks below would have nothing to read, so the
    // test stops here.
    ASSERT_GT(confined.rowCount(), 0);
    clsAdmission &a = patient.Admission();
    a.OpenAdmission(confined.text(QStringLiteral("IDNum")));
    ASSERT_TRUE(a.Found);
    // A NULL DcrDate does not come back as an invalid date but as 30 December 1899, so code that
    // asks whether a patient is still confined has to compare with that date.
    EXPECT_EQ(a.DischargeDate.date(), QDate(1899, 12, 30));
    EXPECT_FALSE(a.Patient.LastName.isEmpty());
}

TEST_F(Patient, opens_out_patient_visits_only_from_the_visits)
{
    // The join picks a visit whose patient has a master row, since the last name is compared with
    // that row.
    const db::ResultSet visit = conn().query(QStringLiteral(
        "SELECT V.IDNum, V.HospNum, M.LastName FROM Patient_Data.tbOutPatient V "
        "JOIN Patient_Data.tbMaster M ON M.HospNum = V.HospNum ORDER BY V.IDNum LIMIT 1"));
    ASSERT_GT(visit.rowCount(), 0);
    clsOutPatient &o = patient.OutPatient();
    ASSERT_TRUE(o.OpenOutPatient(visit.text(QStringLiteral("IDNum"))));
    EXPECT_EQ(o.HospitalNumber, visit.text(QStringLiteral("HospNum")));
    EXPECT_EQ(o.Patient.LastName, visit.text(QStringLiteral("LastName")));

    const db::ResultSet admission = conn().query(
        QStringLiteral("SELECT IDNum FROM Patient_Data.tbPatient ORDER BY IDNum LIMIT 1"));
    // Admissions and visits are looked up apart: an admission's number is no visit. The failed
    // open must also clear the hospital number that the successful open above left in the same
    // object.
    EXPECT_FALSE(o.OpenOutPatient(admission.text(QStringLiteral("IDNum"))));
    EXPECT_TRUE(o.HospitalNumber.isEmpty());
    // The same the other way round: a visit's number is not found among the admissions. The second
    // call to Admission() sees the result of the first because both return the same object.
    patient.Admission().OpenAdmission(visit.text(QStringLiteral("IDNum")));
    EXPECT_FALSE(patient.Admission().Found);
}

TEST(PatientComponent, without_a_connection_an_open_raises)
{
    // No OpenConnection is called here. Both opens must raise DbError, so that a lost connection
    // cannot be taken for a number that does not exist.
    clsPatient p;
    EXPECT_EQ(p.ActiveConnection(), nullptr);
    EXPECT_THROW(p.Admission().OpenAdmission(QStringLiteral("100000")), db::DbError);
    EXPECT_THROW(p.OutPatient().OpenOutPatient(QStringLiteral("500000B")), db::DbError);
}
