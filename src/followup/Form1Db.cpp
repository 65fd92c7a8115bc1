/*
 * Loads and stores everything claim form 1 needs over a borrowed db::Connection: the patient, the
 * form, member and employer records, and confinements here and elsewhere. Single-record lookups
 * return an empty optional when no row matches, and the other reads pass the result set through.
 * save writes the form and its related records in one transaction. It shares the numbering of
 * tbVLDAOtherHospital with deleteOtherHospital: a member's rows carry an OrderNum, which save
 * extends at the end and the delete closes up.
 */
#include "followup/Form1Db.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

namespace followup {

namespace {
// Label given to each direct SQL statement in this class; the stored-procedure calls take none.
const QString kSource = QStringLiteral("Form1Db");
}

db::ResultSet Form1Db::patientInfo(const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetForm1PatientInfo"), {idNum.trimmed()});
}

db::ResultSet Form1Db::form1(const QString &idNum, const QString &hospNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetForm1"),
                         {idNum.trimmed(), hospNum.trimmed()});
}

std::optional<QString> Form1Db::vldaDescription(const QString &code)
{
    // COALESCE turns a null description into empty text, so a known code without a description
    // gives "" and only an unknown code gives nothing. The code is compared as passed, without
    // trimming.
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT COALESCE(VLDACode, '') AS CODE, "
                                 "COALESCE(VLDADescription, '') AS DESCRIPTION "
                                 "FROM Benevant.tbAdmVLDATable WHERE VLDACode = ?"),
                  {code}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("DESCRIPTION"));
}

void Form1Db::updateAdmissionMemberType(const QString &idNum, const QString &code)
{
    // The code is stored trimmed and in capitals, whatever the caller typed.
    m_c.call(QStringLiteral("Benevant..Medic_UpdateAdmBenevantType"),
             {idNum.trimmed(), code.trimmed().toUpper()});
}

db::ResultSet Form1Db::admissionMemberType(const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetAdmBenevantType"), {idNum.trimmed()});
}

std::optional<Form1Member> Form1Db::member(const QString &number)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName, Street, "
                                 "Barangay, ZipCode, EmployerNum, BirthDate "
                                 "FROM Benevant.tbMedMember WHERE MemberNumber = ?"),
                  {number.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    // The values fill the struct by position and the first eight are all strings, so a swapped
    // pair would still compile. Keep this order equal to the field order of Form1Member.
    Form1Member m{rs.text(QStringLiteral("MemberNumber")),
                  rs.text(QStringLiteral("LastName")),
                  rs.text(QStringLiteral("FirstName")),
                  rs.text(QStringLiteral("MiddleName")),
                  rs.text(QStringLiteral("Street")),
                  rs.text(QStringLiteral("Barangay")),
                  rs.text(QStringLiteral("ZipCode")),
                  rs.text(QStringLiteral("EmployerNum")),
                  std::nullopt};
    // A missing birth date leaves the optional empty, so the caller can tell it from a real one.
    if (const auto d = db::date::fromVariant(rs.value(QStringLiteral("BirthDate"))))
        m.birthDate = d->date();
    return m;
}

std::optional<Form1Employer> Form1Db::employer(const QString &number)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT EmployerNum, EmployerName, Address "
                                 "FROM Benevant.tbMedEmployer WHERE EmployerNum = ?"),
                  {number.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return Form1Employer{rs.text(QStringLiteral("EmployerNum")),
                         rs.text(QStringLiteral("EmployerName")),
                         rs.text(QStringLiteral("Address"))};
}

db::ResultSet Form1Db::otherHospitals(const QString &memberNumber)
{
    return m_c.query(
        QStringLiteral(
            "SELECT ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others, ORFee, "
            "PhysicianFee, SurgeonFee, AnesFee, MemberNumber, OrderNum "
            "FROM Benevant.tbVLDAOtherHospital WHERE MemberNumber = ? ORDER BY OrderNum"),
        {memberNumber}, kSource);
}

bool Form1Db::hasOtherHospital(const QString &memberNumber, int order)
{
    return !m_c.query(QStringLiteral("SELECT 1 FROM Benevant.tbVLDAOtherHospital WHERE "
                                     "MemberNumber = ? AND OrderNum = ?"),
                      {memberNumber.trimmed(), order}, kSource)
                .isEmpty();
}

// Deletes the row, then renumbers those behind it. With rows 1, 2, 3 and 4, deleting 2 moves 3 to
// 2 and then 4 to 3. Order numbers a caller read earlier are out of date afterwards and must be
// read again.
void Form1Db::deleteOtherHospital(const QString &memberNumber, int order)
{
    const QString member = memberNumber.trimmed();
    db::Transaction tx(m_c);
    m_c.execute(
        QStringLiteral(
            "DELETE FROM Benevant.tbVLDAOtherHospital WHERE MemberNumber = ? AND OrderNum = ?"),
        {member, order}, kSource);
    // Every row after it moves up one, lowest first, so no two rows meet on a number.
    const db::ResultSet after = m_c.query(
        QStringLiteral("SELECT OrderNum FROM Benevant.tbVLDAOtherHospital WHERE MemberNumber = ? "
                       "AND OrderNum > ? ORDER BY OrderNum"),
        {member, order}, kSource);
    // The freed number is the first to be filled, and each following row takes the next one. A gap
    // among the later rows closes too: after deleting 2 from 1, 2, 5 and 7, the last two become 2
    // and 3.
    int next = order;
    for (const auto &r : after.rows()) {
        const int old = r[0].toInt();
        if (old != next)
            m_c.execute(QStringLiteral("UPDATE Benevant.tbVLDAOtherHospital SET OrderNum = ? "
                                       "WHERE MemberNumber = ? AND OrderNum = ?"),
                        {next, member, old}, kSource);
        ++next;
    }
    tx.commit();
}

// Writes the form and all that hangs on it under one trimmed id and member number. Stored
// confinements that are absent from f.others are left alone; removing one is the job of
// deleteOtherHospital.
void Form1Db::save(Form1Record &f, const std::optional<QString> &qualityObjectiveUser)
{
    const QString id = f.idNum.trimmed();
    const QString member = f.memberNumber.trimmed();
    // The numbers are collected here and not put into f at once, so a save that fails midway
    // leaves the caller's lines marked as not stored.
    std::vector<int> orders;
    db::Transaction tx(m_c);
    if (qualityObjectiveUser)
        m_c.call(QStringLiteral("Benevant..sp_Medic_UpdateQualityObjective"),
                 {id, *qualityObjectiveUser, QStringLiteral("1"), member, f.employeeCode});
    m_c.call(QStringLiteral("Benevant..Medic_InsertUpdateForm1"),
             {id, member, f.employeeCode, f.memberType});
    m_c.call(QStringLiteral("Benevant..Medic_SaveMemberInfo"),
             {member, f.memberType, f.lastName.trimmed(), f.firstName.trimmed(),
              f.middleName.trimmed(), f.street.trimmed(), f.barangay.trimmed(), f.zipCode.trimmed(),
              f.employerNumber.trimmed(), db::date::toMdy(f.birthDate), f.employerName.trimmed(),
              f.employerAddress.trimmed(), f.hospNum.trimmed()});
    // The claim keeps the relationship form 1 records, so the entry window reopens with it.
    m_c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberNumber = ?, Relationship = ? "
                       "WHERE IDNum = ?"),
        {member, f.relationship.trimmed(), id}, kSource);
    // A line never stored takes the number after the member's last one, so a save neither
    // stores a confinement twice nor leaves a gap.
    int last = m_c.query(QStringLiteral(
                             "SELECT COALESCE(MAX(OrderNum), 0) FROM Benevant.tbVLDAOtherHospital "
                             "WHERE MemberNumber = ?"),
                         {member}, kSource)
                   .value(0)
                   .toInt();
    for (const OtherHospitalLine &l : f.others) {
        // With 2 as the highest stored number, lines holding 1, 0 and 0 are saved as 1, 3 and 4.
        // The qMax below covers a line whose own number is above the stored maximum: after a 5,
        // the next new line gets 6.
        const int order = l.order > 0 ? l.order : ++last;
        last = qMax(last, order);
        orders.push_back(order);
        m_c.call(QStringLiteral("Benevant..sp_VLDA_OtherHospital"),
                 {member, l.period.trimmed(), l.hospital.trimmed(), l.roomAndBoard.trimmed(),
                  l.drugs.trimmed(), l.others.trimmed(), l.orFee.trimmed(), order,
                  l.physicianFee.trimmed(), l.surgeonFee.trimmed(), l.anesFee.trimmed()});
    }
    m_c.call(QStringLiteral("Benevant..Medic_SaveMemberRelationship"),
             {id, member, f.relationship});
    tx.commit();
    // The loop above pushed one number per line, so the indexes match. Writing them back makes a
    // second save of the same record reuse these numbers instead of adding the confinements again.
    for (size_t i = 0; i < orders.size(); ++i)
        f.others[i].order = orders[i];
}

void Form1Db::deleteForm1(const QString &idNum)
{
    // A single procedure call does the whole delete, so no transaction is opened here.
    m_c.call(QStringLiteral("Benevant..Medic_DeleteForm1Entry"), {idNum.trimmed()});
}

db::ResultSet Form1Db::consultations(const QString &hospNum)
{
    // The second argument is a text code that selects what the procedure returns: "10" here, "11"
    // in patientRecord. The hospital number goes over untrimmed in both.
    return m_c.callQuery(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"),
                         {hospNum, QStringLiteral("10")});
}

db::ResultSet Form1Db::patientRecord(const QString &hospNum)
{
    return m_c.callQuery(QStringLiteral("Patient_Data..Proc_Bar_Search_Patient"),
                         {hospNum, QStringLiteral("11")});
}

db::ResultSet Form1Db::memberAccount(const QString &memberNumber)
{
    // Calls the same procedure as FollowupDb::account does for members, but passes no start date.
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetMemberAccount"), {memberNumber});
}

} // namespace followup
