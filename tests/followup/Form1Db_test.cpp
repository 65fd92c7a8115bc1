/*
 * Tests the stored procedures behind claim form 1, the data class that calls them, and the schema
 * step that rebuilt the table of confinements in other hospitals. Set-up stores one patient with
 * three admissions, and each test adds the claims, forms or confinements it needs. Results are
 * mostly compared through `lines`, which turns a member's confinements into short texts in their
 * order. The upgrade test first takes the schema back to its earlier shape and then runs the
 * step's own statements from its resource.
 */
#include "followup/Form1Db.h"

#include "schema/SchemaManager.h"
#include "support/TestDb.h"

#include <QFile>

// The procedures of claim form 1 and its data class, on the bare schema.
class Form1Procedures : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
    void SetUpDb() override
    {
        // Birth date, middle name and barangay are left null on purpose: the search has to return
        // such a patient too.
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, "
            "BirthDate, Address, Barangay, ZipCode) VALUES ('77', 'REYES', 'LUZ', NULL, NULL, "
            "'1 ELM', NULL, '1000')"));
        // 700 has no discharge date and 701 is the latest admission; the outpatient 702B below
        // falls between them, so a newest-first list has to mix the two tables.
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) "
            "VALUES ('700', '77', '2025-01-02 00:00:00', NULL, 'AC1'), "
            "('701', '77', '2025-06-02 00:00:00', '2025-06-04 00:00:00', 'AC2')"));
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) "
            "VALUES ('702B', '77', '2025-03-01 00:00:00', 'AC3')"));
    }
    // One text per confinement: order, hospital, room and board, anesthesia fee, as in "1:ST.
    // JUDE:250.5:null". A null fee is spelled out because as money it could not be told from zero.
    QStringList lines(const QString &member)
    {
        QStringList out;
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT OrderNum, HospitalName, RoomAndBoard, AnesFee FROM "
                                        "Benevant.tbVLDAOtherHospital WHERE MemberNumber = ? "
                                        "ORDER BY OrderNum"),
                         {member});
        for (const auto &r : rs.rows())
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(r[0].toString(), r[1].toString(),
                            db::Money::fromVariant(r[2]).toPlainText(),
                            r[3].isNull() ? QStringLiteral("null")
                                          : db::Money::fromVariant(r[3]).toPlainText());
        return out;
    }
};

TEST_F(Form1Procedures, other_hospital_call_leaves_one_row_per_member_and_order)
{
    // Varies just the name, order and room charge; the member stays M1, so calls with the same
    // order meet on the same row.
    auto call = [&](const QString &name, int order, const QString &room) {
        conn().call(QStringLiteral("Benevant..sp_VLDA_OtherHospital"),
                    {QStringLiteral("M1"), QStringLiteral("01/01/2025-01/02/2025"), name, room,
                     QStringLiteral("0"), QString(), QStringLiteral("0.00"), order, QString(),
                     QString(), QString()});
    };
    call(QStringLiteral("st. jude"), 1, QStringLiteral("100"));
    // The same member and order again: this call has to replace the first row, not add a second.
    // The stored 250.50 reads back as 250.5.
    call(QStringLiteral("ST. JUDE"), 1, QStringLiteral("250.50"));
    // An empty room charge is accepted and counts as 0.
    call(QStringLiteral("CITY"), 2, QString());
    EXPECT_EQ(lines(QStringLiteral("M1")), (QStringList{QStringLiteral("1:ST. JUDE:250.5:null"),
                                                        QStringLiteral("2:CITY:0:null")}));
    // An amount that is not wholly a number is refused, and so is order 0, since the numbering
    // starts at 1. Both must raise an error and not store a guess.
    EXPECT_THROW(call(QStringLiteral("X"), 3, QStringLiteral("12abc")), db::DbError);
    EXPECT_THROW(call(QStringLiteral("X"), 0, QString()), db::DbError);
}

TEST_F(Form1Procedures, delete_closes_the_gap_in_one_go)
{
    // Two members get the same orders 1 to 4, so a delete or renumbering that forgot the member
    // would show in M2's rows.
    for (int i = 1; i <= 4; ++i)
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbVLDAOtherHospital (MemberNumber, OrderNum, HospitalName) "
                "VALUES ('M1', ?, ?), ('M2', ?, 'OTHER')"),
            {i, QStringLiteral("H%1").arg(i), i});
    // Order 2 goes; H3 moves from 3 to 2 and H4 from 4 to 3, while H1 keeps its place.
    followup::Form1Db(conn()).deleteOtherHospital(QStringLiteral("M1"), 2);
    EXPECT_EQ(lines(QStringLiteral("M1")),
              (QStringList{QStringLiteral("1:H1:0:null"), QStringLiteral("2:H3:0:null"),
                           QStringLiteral("3:H4:0:null")}));
    EXPECT_EQ(lines(QStringLiteral("M2")).size(), 4);
}

TEST_F(Form1Procedures, patient_search_modes_list_confinements_and_the_record)
{
    // Mode 10 lists the patient's confinements, inpatient and outpatient together. By admission
    // date that gives 701 (June), 702B (March), 700 (January).
    const db::ResultSet ten =
        conn().callQuery(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"),
                         {QStringLiteral("77"), QStringLiteral("10")});
    ASSERT_EQ(ten.rowCount(), 3);
    EXPECT_EQ(ten.at(0, 1).toString(), QStringLiteral("701")); // newest first
    EXPECT_EQ(ten.at(0, 3).toString(), QStringLiteral("06/04/2025"));
    EXPECT_EQ(ten.at(1, 1).toString(), QStringLiteral("702B"));
    EXPECT_EQ(ten.at(2, 6).toString(), QStringLiteral("AC1"));
    // Mode 11 returns the patient's own record as a single row. The procedure name is written with
    // a capital P here and has to be found all the same.
    const db::ResultSet eleven =
        conn().callQuery(QStringLiteral("Patient_Data..Proc_Bar_Search_Patient"),
                         {QStringLiteral("77"), QStringLiteral("11")});
    ASSERT_EQ(eleven.rowCount(), 1);
    EXPECT_EQ(eleven.text(QStringLiteral("HouseStreet")), QStringLiteral("1 ELM"));
    // The missing birth date must arrive as null, not as some default date.
    EXPECT_TRUE(eleven.value(QStringLiteral("Birth Date")).isNull());
    EXPECT_TRUE(conn()
                    .callQuery(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"),
                               {QStringLiteral("nobody"), QStringLiteral("10")})
                    .isEmpty());
}

TEST_F(Form1Procedures, get_form1_binds_its_values_and_checks_the_patient)
{
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum) VALUES ('700', '77')"));
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) VALUES ('700', 'M1')"));
    followup::Form1Db data(conn());
    // Blanks around the admission number are dropped before the search, so " 700 " finds claim
    // 700.
    EXPECT_EQ(data.form1(QStringLiteral(" 700 "), QStringLiteral("77"))
                  .text(QStringLiteral("MemberNumber")),
              QStringLiteral("M1"));
    // The admission exists but belongs to patient 77, so asking for it under 78 has to give
    // nothing.
    EXPECT_TRUE(data.form1(QStringLiteral("700"), QStringLiteral("78")).isEmpty());
    // A value with a quote is a value, never statement text.
    EXPECT_TRUE(data.form1(QStringLiteral("700' OR '1'='1"), QStringLiteral("77")).isEmpty());
    const db::ResultSet f = data.form1(QStringLiteral("700"), QString());
    EXPECT_TRUE(f.value(QStringLiteral("Form1User")).isNull());
}

// The confinements kept per claim until now move under their member, numbered per member in
// admission and line order; a row without any member number cannot be placed and is kept apart.
TEST_F(Form1Procedures, upgrade_moves_the_claims_confinements_under_their_members)
{
    // The step is found by the end of its name, so the test does not depend on what stands before
    // it. No match gives an empty path, which the assertion below reports.
    const QString form1Step = [] {
        for (const schema::Step &s : schema::allSteps())
            if (s.name.endsWith(QLatin1String("_form1.sql")))
                return s.resource;
        return QString();
    }();
    ASSERT_FALSE(form1Step.isEmpty());
    // The installation as it stood before the step.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbVLDAOtherHospital"));
    // Both tables are made again by the step, so they have to be gone before its statements run.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedOtherHospital_NoMember"));
    conn().execute(QStringLiteral(
        "CREATE TABLE Benevant.tbMedOtherHospital (IDNum VARCHAR(20) NOT NULL, LineNo INTEGER "
        "NOT NULL, MemberNumber VARCHAR(20), DateFrom TIMESTAMP, DateTo TIMESTAMP, HospitalName "
        "VARCHAR(150), RoomBoard NUMERIC(14,2), Drugs NUMERIC(14,2), Others NUMERIC(14,2), ORFee "
        "NUMERIC(14,2), PRIMARY KEY (IDNum, LineNo))"));
    // Claim 701 carries member M1. The step needs this for the line of 701 that has no member
    // number of its own.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, "
                                  "MemberNumber) VALUES ('701', '77', 'M1')"));
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedOtherHospital (IDNum, LineNo, MemberNumber, DateFrom, DateTo, "
        "HospitalName, RoomBoard) "
        "VALUES ('701', 2, NULL, '2024-02-01 00:00:00', '2024-02-03 00:00:00', 'b', 20), "
        "('701', 1, 'M1', '2024-01-01 00:00:00', '2024-01-02 00:00:00', 'A', 10), "
        "('700', 1, 'M1', '2023-05-06 00:00:00', '2023-05-07 00:00:00', 'OLD', 5), "
        "('999', 1, NULL, NULL, NULL, 'NOBODY', 1)"));
    QFile file(form1Step);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The step's statements that move the rows (its index stands already).
    for (const QString &statement : schema::splitStatements(QString::fromUtf8(file.readAll())))
        if (!statement.startsWith(QLatin1String("CREATE INDEX")))
            conn().execute(statement);
    // The name entered as "b" comes out in capitals.
    EXPECT_EQ(lines(QStringLiteral("M1")),
              (QStringList{QStringLiteral("1:OLD:5:null"), QStringLiteral("2:A:10:null"),
                           QStringLiteral("3:B:20:null")}));
    // The two dates of the old row are joined into one text, month first.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral(
                "SELECT ConfinementPeriod FROM Benevant.tbVLDAOtherHospital WHERE OrderNum = 3"))
            .text(QStringLiteral("ConfinementPeriod")),
        QStringLiteral("02/01/2024-02/03/2024"));
    // Three of the four old rows are placed; a fourth here would mean that 999 was moved as well
    // as kept.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbVLDAOtherHospital"))
                  .value(0)
                  .toInt(),
              3);
    // The old table has to be gone after the step, so asking it is an error.
    EXPECT_THROW(conn().query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedOtherHospital")),
                 db::DbError);
    db::ResultSet kept = conn().query(
        QStringLiteral("SELECT IDNum, HospitalName FROM Benevant.tbMedOtherHospital_NoMember"));
    ASSERT_EQ(kept.rowCount(), 1);
    EXPECT_EQ(kept.text(QStringLiteral("IDNum")), QStringLiteral("999"));
    EXPECT_EQ(kept.text(QStringLiteral("HospitalName")), QStringLiteral("NOBODY"));
}
