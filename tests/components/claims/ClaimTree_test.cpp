/*
 * Runs claims through a save and a load against a test database and checks what the tables and the
 * reloaded object then hold. Most tests build a ClaimObject, often from the shared sample, write
 * it with SaveClaim, then read it back with LoadClaim into another object or query the tables
 * directly, so that both directions are checked. What LoadClaim found decides what the next
 * SaveClaim may do: which stored lines it may delete, and whether the save is refused because the
 * header row changed in between. A second fixture adds another connection to the same database to
 * play two workstations against each other. The last test reads a stored computation by itself,
 * without a claim object.
 */
#include "components/claims/ClaimTree.h"
#include "support/Amounts.h"

#include "support/TestDb.h"

#include "platform/db/ColumnWidths.h"
#include "platform/db/DbError.h"

namespace {

// Fixture for the claim tests. It adds the sample claim to DbTest; ClaimTreeTwoDesks derives from
// it and so gets the same sample and the same row-free database.
class ClaimTree : public DbTest
{
protected:
    // The tables exist but hold no rows. Tests depend on this when they expect a count of 0 or an
    // empty query without filtering on an admission number.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // Builds a new, unsaved claim on each call, so a test may change its copy freely. Many
    // assertions and SQL texts repeat its values as literals, above all the admission number
    // 900001, so a change here has to be followed through the tests. Blank lines are put in on
    // purpose, to show what a save leaves out.
    static ClaimObject sampleClaim()
    {
        ClaimObject b;
        b.IDNum = QStringLiteral("900001");
        b.HospitalNumber = QStringLiteral("300001");
        // The apostrophe is deliberate: it would end a quoted SQL literal early, so this name only
        // comes back whole if the save passes it on correctly.
        b.LastName = QStringLiteral("O'NEIL");
        b.FirstName = QStringLiteral("ANA");
        b.MiddleName = QStringLiteral("CRUZ");
        b.Street = QStringLiteral("12 RIZAL ST.");
        b.Barangay = QStringLiteral("POBLACION");
        b.ZipCode = QStringLiteral("3001");
        b.Province = QStringLiteral("MALOLOS, BULACAN");
        b.Age = QStringLiteral("34");
        b.Sex = QStringLiteral("F");
        b.Relationship = QStringLiteral("S");
        b.Condition = QStringLiteral("D");
        b.CaseType = QStringLiteral("I");
        b.IsPTB = true;
        b.AdmissionDate = QDateTime(QDate(2024, 3, 1), QTime(22, 15));
        // The discharge moment is a text holding date and time, unlike the admission, which is a
        // QDateTime. DischargeTime is left unset here; after a load it is expected to be 10:30:00,
        // the time part of this text.
        b.DischargeDate = QStringLiteral("03/05/2024 10:30:00");
        b.Encoder.User.EmployeeCode = QStringLiteral("CLERK");
        b.Member.MemberNumber = QStringLiteral("19-000123456-7");
        b.Member.MemberType = QStringLiteral("3");
        b.Member.LastName = QStringLiteral("O'NEIL");
        b.Member.FirstName = QStringLiteral("PEDRO");
        b.Member.MiddleName = QStringLiteral("S");
        b.Member.Street = QStringLiteral("12 RIZAL ST.");
        b.Member.Barangay = QStringLiteral("POBLACION");
        b.Member.ZipCode = QStringLiteral("3001");
        b.Member.BirthDate = QDate(1980, 7, 9);
        b.Member.Employer.EmployerNumber = QStringLiteral("E-77");
        b.Member.Employer.EmployerName = QStringLiteral("ACME RICE MILL");
        b.Member.Employer.EmployerAddress = QStringLiteral("MALOLOS");
        b.Diagnosis.AdmittingDiagnosis = QStringLiteral("FEVER");
        b.Diagnosis.FinalDiagnoses.Add(1, QStringLiteral("DENGUE FEVER"), QStringLiteral("A90"));
        b.Diagnosis.FinalDiagnoses.Add(2, QString(), QString());
        b.Diagnosis.FinalDiagnoses.Add(3, QStringLiteral("ANEMIA, UNSPECIFIED"),
                                       QStringLiteral("D64.9"));
        b.Amounts.HospitalCharges.ActualRoomBoard = db::Money::fromUnits(25000000);
        b.Amounts.HospitalCharges.ClaimDrugs = db::Money::fromUnits(12505000);
        // A negative amount, so that the round trip also proves the sign is kept.
        b.Amounts.HospitalCharges.PatientOutside = db::Money::fromUnits(-10000);
        // Physicians take the name before the code, while surgeons and anesthesiologists below
        // take the code before the name. Both are strings, so a swap compiles without complaint
        // and only shows up as a wrong DocCode after the load.
        b.Doctors.Physicians.Add(1, QStringLiteral("REYES, JOSE"), QStringLiteral("D1000"),
                                 QStringLiteral("DAILY VISIT"), QDate(2024, 3, 2),
                                 db::Money::fromUnits(30000000), db::Money::fromUnits(2505000),
                                 db::Money(), QStringLiteral("111-222-333"),
                                 QStringLiteral("1-2345-6789012"), QString());
        // A trailing line with no doctor. Nothing filled follows it, so after a load it is gone
        // and the physicians count 1, unlike a blank line in the middle, which keeps its place.
        b.Doctors.Physicians.Add(2, QString(), QString(), QString(), db::date::sentinel1900(), {},
                                 {}, {}, {}, {}, {});
        b.Doctors.Surgeons.Add(1, QStringLiteral("D1001"), QStringLiteral("CRUZ, ANA"),
                               QStringLiteral("APPENDECTOMY"), QDate(2024, 3, 3), exact("15000.5"),
                               exact("8000"), exact("7000.5"), QString(), QString(), QString());
        // An operation date that is not known is given as zeroDate, and the middle amount is left
        // at its default, so the whole 5000 falls to the patient.
        b.Doctors.Anesthesiologists.Add(1, QStringLiteral("D1002"), QStringLiteral("TAN, LIM"),
                                        QString(), db::date::zeroDate(), exact("5000"), {},
                                        exact("5000"), QString(), QString(), QString());
        return b;
    }
};

TEST_F(ClaimTree, a_saved_claim_loads_back_field_group_by_field_group)
{
    // The claim is loaded into a second, fresh object, so a matching field must have come from the
    // database and cannot be left over from the object that was saved.
    ClaimObject saved = sampleClaim();
    saved.SaveClaim(conn());
    ClaimObject b;
    ASSERT_TRUE(b.LoadClaim(conn(), QStringLiteral("900001")));

    EXPECT_EQ(b.HospitalNumber, saved.HospitalNumber);
    EXPECT_EQ(b.LastName, saved.LastName);
    EXPECT_EQ(b.Province, saved.Province);
    EXPECT_EQ(b.Age, QStringLiteral("34"));
    EXPECT_EQ(b.Sex, QStringLiteral("F"));
    EXPECT_EQ(b.Relationship, QStringLiteral("S"));
    EXPECT_EQ(b.Condition, QStringLiteral("D"));
    EXPECT_EQ(b.CaseType, QStringLiteral("I"));
    EXPECT_TRUE(b.IsPTB);
    EXPECT_EQ(b.AdmissionDate, saved.AdmissionDate);
    EXPECT_EQ(b.DischargeDate, QStringLiteral("03/05/2024 10:30:00"));
    EXPECT_EQ(b.DischargeTime, QStringLiteral("10:30:00"));
    EXPECT_EQ(b.Encoder.User.EmployeeCode, QStringLiteral("CLERK"));

    EXPECT_EQ(b.Member.MemberNumber, saved.Member.MemberNumber);
    EXPECT_EQ(b.Member.MemberType, QStringLiteral("3"));
    EXPECT_EQ(b.Member.FirstName, QStringLiteral("PEDRO"));
    EXPECT_EQ(b.Member.BirthDate, QDate(1980, 7, 9));
    EXPECT_EQ(b.Member.Employer.EmployerName, QStringLiteral("ACME RICE MILL"));
    // Saving a claim also writes its member and employer to their own tables. Loading the member
    // by number alone, outside the claim, shows that those rows stand by themselves and are linked
    // to each other.
    clsMember fromFile;
    ASSERT_TRUE(fromFile.Load(conn(), saved.Member.MemberNumber));
    EXPECT_EQ(fromFile.Employer.EmployerAddress, QStringLiteral("MALOLOS"));

    EXPECT_EQ(b.Diagnosis.AdmittingDiagnosis, QStringLiteral("FEVER"));
    // Three lines although only 1 and 3 have rows: the load fills the gap at 2, so that Item(3) is
    // still the line numbered 3.
    ASSERT_EQ(b.Diagnosis.FinalDiagnoses.Count(), 3);
    EXPECT_EQ(b.Diagnosis.FinalDiagnoses.Item(3).Diagnosis, QStringLiteral("ANEMIA, UNSPECIFIED"));
    EXPECT_EQ(b.Diagnosis.FinalDiagnoses.Item(3).ICDCode, QStringLiteral("D64.9"));
    EXPECT_EQ(b.Diagnosis.FinalDiagnoses.Item(3).DiagID, 3);

    // The load brings the stored charges, as a separate charges read gives them.
    clsHospitalCharges h;
    ASSERT_TRUE(h.Load(conn(), QStringLiteral("900001")));
    // The same checks run over both objects, the charges read on their own and those that came
    // with the claim, so the two ways of loading cannot drift apart. PatientOR is not set in the
    // sample and must read as zero.
    for (const clsHospitalCharges *c : {&h, &b.Amounts.HospitalCharges}) {
        EXPECT_EQ(c->ActualRoomBoard, db::Money::fromUnits(25000000));
        EXPECT_EQ(c->ClaimDrugs, db::Money::fromUnits(12505000));
        EXPECT_EQ(c->PatientOutside, db::Money::fromUnits(-10000));
        EXPECT_TRUE(c->PatientOR.isZero());
    }
    // LoadClaim has to mark the charges as loaded as well as fill them in.
    EXPECT_TRUE(b.Amounts.HospitalCharges.Loaded);

    // The admission's own relationship row follows the claim.
    const db::ResultSet rel =
        conn().query(QStringLiteral("SELECT MemberNumber, Relationship FROM "
                                    "Benevant.tbMedRelationship WHERE IDNum = '900001'"));
    ASSERT_EQ(rel.rowCount(), 1);
    EXPECT_EQ(rel.text(QStringLiteral("MemberNumber")), QStringLiteral("19-000123456-7"));
    EXPECT_EQ(rel.text(QStringLiteral("Relationship")), QStringLiteral("S"));

    // Physician line 2 has no doctor: it is no doctor line of the claim and is not stored.
    ASSERT_EQ(b.Doctors.Physicians.Count(), 1);
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT 1 FROM Benevant.tbMedDoctors WHERE IDNum = "
                                          "'900001' AND DocType = 'P' AND LineNo = 2"))
                    .isEmpty());
    const clsPhysicianLine &p = b.Doctors.Physicians.Item(1);
    EXPECT_EQ(p.DocCode, QStringLiteral("D1000"));
    EXPECT_EQ(p.BenevantPF, db::Money::fromUnits(2505000));
    EXPECT_EQ(p.DatePerformed, QDate(2024, 3, 2));
    EXPECT_EQ(p.VLDANumber, QStringLiteral("1-2345-6789012"));
    ASSERT_EQ(b.Doctors.Surgeons.Count(), 1);
    EXPECT_EQ(b.Doctors.Surgeons.Item(1).ActualPF, exact("15000.5"));
    EXPECT_EQ(b.Doctors.Surgeons.Item(1).OperationDate, QDate(2024, 3, 3));
    ASSERT_EQ(b.Doctors.Anesthesiologists.Count(), 1);
    EXPECT_EQ(b.Doctors.Anesthesiologists.Item(1).PatientPF, exact("5000"));
}

// A line without a doctor is not stored, a line emptied since the load loses its row, and the
// lines after an empty one come back in their places.
TEST_F(ClaimTree, doctor_lines_without_a_doctor_are_not_stored_and_the_others_keep_their_places)
{
    ClaimObject b = sampleClaim();
    b.Doctors.Surgeons.Add(2, QString(), QString(), QString(), db::date::zeroDate(), {}, {}, {}, {},
                           {}, {});
    b.Doctors.Surgeons.Add(3, QStringLiteral("D1003"), QStringLiteral("LIM, ROY"),
                           QStringLiteral("CLOSURE"), QDate(2024, 3, 4), exact("3000"),
                           exact("1000"), exact("2000"), QString(), QString(), QString());
    b.SaveClaim(conn());
    // Queries the table anew on each call, so the same lambda shows the rows before and after the
    // second save.
    const auto surgeonLines = [&] {
        QList<int> lines;
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT LineNo FROM Benevant.tbMedDoctors WHERE IDNum = '900001' AND "
                           "DocType = 'S' ORDER BY LineNo"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            lines << rs.integer(QStringLiteral("LineNo"));
        return lines;
    };
    EXPECT_EQ(surgeonLines(), (QList<int>{1, 3}));
    ClaimObject back;
    ASSERT_TRUE(back.LoadClaim(conn(), b.IDNum));
    ASSERT_EQ(back.Doctors.Surgeons.Count(), 3);
    EXPECT_EQ(back.Doctors.Surgeons.Item(2).DocCode, QString());
    EXPECT_EQ(back.Doctors.Surgeons.Item(3).DocCode, QStringLiteral("D1003"));
    EXPECT_EQ(back.Doctors.Surgeons.Item(3).ActualPF, exact("3000"));

    // The clerk takes the first surgeon off the claim.
    clsSurgeonLine &first = back.Doctors.Surgeons.Item(1);
    // The reference makes this assignment overwrite the line inside the collection. The line stays
    // at position 1 but loses its doctor, and the next save must delete its row. Only row 3 is
    // left, and a load still counts 3 lines, with 1 and 2 empty.
    first = clsSurgeonLine();
    back.SaveClaim(conn());
    EXPECT_EQ(surgeonLines(), (QList<int>{3}));
    ClaimObject again;
    ASSERT_TRUE(again.LoadClaim(conn(), b.IDNum));
    ASSERT_EQ(again.Doctors.Surgeons.Count(), 3);
    EXPECT_EQ(again.Doctors.Surgeons.Item(1).DocCode, QString());
    EXPECT_EQ(again.Doctors.Surgeons.Item(3).DocCode, QStringLiteral("D1003"));
}

// The second save comes from the same object with no load in between, so a save must leave the
// object fit to be saved again. Changed lines are updated under their numbers: the counts stay at
// 3 and 1 and do not double.
TEST_F(ClaimTree, saving_again_overwrites_the_lines_it_holds)
{
    ClaimObject b = sampleClaim();
    b.SaveClaim(conn());
    b.Diagnosis.FinalDiagnoses.Item(1).ICDCode = QStringLiteral("A91");
    b.Doctors.Surgeons.Item(1).ActualPF = exact("20000");
    b.SaveClaim(conn());
    ClaimObject back;
    ASSERT_TRUE(back.LoadClaim(conn(), b.IDNum));
    EXPECT_EQ(back.Diagnosis.FinalDiagnoses.Count(), 3);
    EXPECT_EQ(back.Diagnosis.FinalDiagnoses.Item(1).ICDCode, QStringLiteral("A91"));
    EXPECT_EQ(back.Doctors.Surgeons.Count(), 1);
    EXPECT_EQ(back.Doctors.Surgeons.Item(1).ActualPF, exact("20000"));
}

TEST_F(ClaimTree, blank_diagnosis_lines_are_not_stored_and_the_others_keep_their_numbers)
{
    // Returns the line numbers that really have rows. The count of a loaded collection cannot tell
    // this, since it includes the blank lines that fill gaps.
    auto stored = [&] {
        QList<int> ids;
        db::ResultSet rs = conn().query(QStringLiteral(
            "SELECT DiagID FROM Benevant.tbMedDiagnosis WHERE IDNum = '900001' ORDER BY DiagID"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            ids << rs.integer(QStringLiteral("DiagID"));
        return ids;
    };
    // Lines 1 and 3 hold diagnoses, line 2 and the grid's rows after line 3 are blank.
    ClaimObject b = sampleClaim();
    // Adds 26 more lines whose text is only spaces. Spaces count as blank, so none of them may be
    // stored, and the reloaded count stays at 3 instead of 29.
    for (int i = 4; i <= 29; ++i)
        b.Diagnosis.FinalDiagnoses.Add(i, QStringLiteral("  "), QString());
    b.SaveClaim(conn());
    EXPECT_EQ(stored(), (QList<int>{1, 3}));
    ClaimObject back;
    ASSERT_TRUE(back.LoadClaim(conn(), b.IDNum));
    const colFinalDiagnoses &dx = back.Diagnosis.FinalDiagnoses;
    ASSERT_EQ(dx.Count(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(dx.Item(i).DiagID, i);
    EXPECT_TRUE(isBlankDiagnosisLine(dx.Item(2)));
    EXPECT_EQ(dx.Item(3).ICDCode, QStringLiteral("D64.9"));

    // A line the clerk empties goes; one given only a code stays.
    back.Diagnosis.FinalDiagnoses.Item(3).Diagnosis.clear();
    back.Diagnosis.FinalDiagnoses.Item(3).ICDCode.clear();
    back.Diagnosis.FinalDiagnoses.Item(2).ICDCode = QStringLiteral("R50.9");
    back.SaveClaim(conn());
    EXPECT_EQ(stored(), (QList<int>{1, 2}));

    // Blank rows an earlier save left are no lines.
    for (int i = 3; i <= 29; ++i)
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                "VALUES ('900001', ?, ?, NULL)"),
            {i, i % 2 ? QVariant(QString()) : QVariant()});
    ASSERT_TRUE(back.LoadClaim(conn(), b.IDNum));
    EXPECT_EQ(back.Diagnosis.FinalDiagnoses.Count(), 2);
}

// An admission number of nothing but spaces counts as missing. The rest of the claim is valid, so
// the number alone causes the refusal, and it must come before the header or doctor rows are
// written.
TEST_F(ClaimTree, a_claim_without_admission_number_is_refused_and_nothing_is_written)
{
    ClaimObject b = sampleClaim();
    b.IDNum = QStringLiteral("  ");
    EXPECT_THROW(b.SaveClaim(conn()), db::DbError);
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient")).isEmpty());
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedDoctors")).isEmpty());
}

TEST_F(ClaimTree, a_save_inside_a_transaction_that_is_not_committed_leaves_nothing)
{
    {
        // SaveClaim runs within the caller's transaction and must not make its work permanent by
        // itself. The block ends without a commit, which undoes the save before the load below
        // looks for it.
        db::Transaction tx(conn());
        ClaimObject b = sampleClaim();
        b.SaveClaim(conn());
    }
    ClaimObject back;
    EXPECT_FALSE(back.LoadClaim(conn(), QStringLiteral("900001")));
    EXPECT_TRUE(
        conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedDiagnosis")).isEmpty());
}

TEST_F(ClaimTree, an_over_long_name_is_refused_naming_its_field_and_nothing_of_the_save_is_stored)
{
    // The width is read from the database, not written into the test, so the test keeps working
    // when the column is resized. It must be above 0 before it is used to build names of width and
    // width + 1 characters.
    const int width = db::columnWidth(conn(), QStringLiteral("Benevant.tbMedPatient"),
                                      QStringLiteral("LastName"));
    ASSERT_GT(width, 0);
    const QString message =
        QStringLiteral("The LastName is longer than the %1 characters it can hold.").arg(width);
    // A table name cannot be bound as a query parameter, so it is put into the text; the callers
    // pass only literals.
    auto count = [&](const char *table) {
        return conn()
            .query(
                QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.%1").arg(QLatin1String(table)))
            .integer(QStringLiteral("n"));
    };

    // A new claim: the insert is refused before the member, employer and lines are written.
    ClaimObject fresh = sampleClaim();
    fresh.LastName = QString(width + 1, QLatin1Char('N'));
    try {
        fresh.SaveClaim(conn());
        // Without this line the test would pass if SaveClaim threw nothing. FAIL also ends the
        // test at once, since the counts below would mean little after a successful save.
        FAIL() << "an over-long last name was saved";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.message(), message);
    }
    for (const char *table : {"tbMedPatient", "tbMedMember", "tbMedEmployer", "tbMedDiagnosis",
                              "tbMedClaimCharges", "tbMedDoctors"})
        EXPECT_EQ(count(table), 0) << table;

    // A stored claim: the update is refused and the claim stays as it was.
    ClaimObject stored = sampleClaim();
    stored.SaveClaim(conn());
    stored.FirstName = QStringLiteral("CHANGED");
    stored.LastName = QString(width + 1, QLatin1Char('N'));
    // FirstName fits its column, yet it must not be stored either: the refusal covers the whole
    // save. The sample's ANA is therefore still there afterwards.
    EXPECT_THROW(stored.SaveClaim(conn()), db::DbError);
    ClaimObject back;
    ASSERT_TRUE(back.LoadClaim(conn(), stored.IDNum));
    EXPECT_EQ(back.FirstName, QStringLiteral("ANA"));
    EXPECT_EQ(back.LastName, QStringLiteral("O'NEIL"));

    // A name exactly as wide as the column is kept whole.
    stored.LastName = QString(width, QLatin1Char('N'));
    // The same object is saved again after its refusal, now with a name that fits. The refused
    // attempt must not have made it stale, and its pending FirstName, CHANGED, goes in with this
    // save.
    stored.SaveClaim(conn());
    ASSERT_TRUE(back.LoadClaim(conn(), stored.IDNum));
    EXPECT_EQ(back.LastName, stored.LastName);
    EXPECT_EQ(back.FirstName, QStringLiteral("CHANGED"));
}

// Two workstations: each its own connection and its own claim object.
class ClaimTreeTwoDesks : public ClaimTree
{
protected:
    // Opens a second connection to the same test database, so what one desk commits is visible to
    // the other. TearDownDb closes it again; other() dereferences the pointer and may be used only
    // between the two.
    void SetUpDb() override { m_other = database().connect(); }
    void TearDownDb() override { m_other.reset(); }
    db::Connection &other() { return *m_other; }

    // Reads the stored header through the first connection, whichever desk saved last. The result
    // is empty when the claim has no header row, which the removal test relies on.
    db::ResultSet header(const QString &idNum)
    {
        return conn().query(
            QStringLiteral(
                "SELECT LastName, RowVersion FROM Benevant.tbMedPatient WHERE IDNum = ?"),
            {idNum});
    }
    // The save is refused with the clerk's message.
    static void expectStale(ClaimObject &b, db::Connection &c)
    {
        try {
            b.SaveClaim(c);
            ADD_FAILURE() << "the stale save was stored";
        } catch (const StaleClaimError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral(
                          "This claim was changed at another workstation since you opened it."));
        }
    }

private:
    std::unique_ptr<db::Connection> m_other;
};

TEST_F(ClaimTreeTwoDesks,
       the_later_save_of_a_claim_both_opened_is_refused_and_the_first_stands_until_reopened)
{
    ClaimObject stored = sampleClaim();
    stored.SaveClaim(conn());
    ClaimObject first, second;
    ASSERT_TRUE(first.LoadClaim(conn(), QStringLiteral("900001")));
    // Both desks load the same state before either of them saves. That order creates the conflict:
    // the first save below makes the second desk's copy outdated.
    ASSERT_TRUE(second.LoadClaim(other(), QStringLiteral("900001")));

    first.LastName = QStringLiteral("FIRST");
    first.Diagnosis.FinalDiagnoses.Item(1).ICDCode = QStringLiteral("A91");
    first.SaveClaim(conn());

    second.LastName = QStringLiteral("SECOND");
    second.Diagnosis.FinalDiagnoses.Item(1).ICDCode = QStringLiteral("B99");
    // The second desk changes the header, a diagnosis, a surgeon and a charge, so that the checks
    // after the refusal can show that none of these parts slipped through.
    second.Doctors.Surgeons.Item(1).ActualPF = exact("99999");
    second.Amounts.HospitalCharges.ActualDrugs = db::Money::fromUnits(10000);
    expectStale(second, other());
    expectStale(second, other()); // trying again does not help

    EXPECT_EQ(header(QStringLiteral("900001")).text(QStringLiteral("LastName")),
              QStringLiteral("FIRST"));
    // The first store leaves RowVersion at 0 and the first desk's save raises it to 1. The two
    // refused saves must not raise it.
    EXPECT_EQ(header(QStringLiteral("900001")).integer(QStringLiteral("RowVersion")), 1);
    ClaimObject back;
    ASSERT_TRUE(back.LoadClaim(conn(), QStringLiteral("900001")));
    EXPECT_EQ(back.Diagnosis.FinalDiagnoses.Item(1).ICDCode, QStringLiteral("A91"));
    EXPECT_EQ(back.Doctors.Surgeons.Item(1).ActualPF, exact("15000.5"));
    clsHospitalCharges h;
    ASSERT_TRUE(h.Load(conn(), QStringLiteral("900001")));
    EXPECT_TRUE(h.ActualDrugs.isZero());

    // Reopened, the second desk sees the first's save and may save over it; now the first
    // desk's copy is the stale one.
    ASSERT_TRUE(second.LoadClaim(other(), QStringLiteral("900001")));
    EXPECT_EQ(second.LastName, QStringLiteral("FIRST"));
    second.LastName = QStringLiteral("SECOND");
    second.SaveClaim(other());
    // A successful save brings the object's own version up to date, so it can be saved again
    // without a load. The two saves here take RowVersion from 1 to 3, while the first desk still
    // holds the state of version 1 and is refused.
    second.SaveClaim(other()); // its own save does not make it stale
    EXPECT_EQ(header(QStringLiteral("900001")).text(QStringLiteral("LastName")),
              QStringLiteral("SECOND"));
    EXPECT_EQ(header(QStringLiteral("900001")).integer(QStringLiteral("RowVersion")), 3);
    expectStale(first, conn());
}

TEST_F(ClaimTreeTwoDesks, a_first_store_that_meets_a_claim_stored_meanwhile_is_refused)
{
    // No header row at all, and a row another area wrote without the claim's fields.
    for (const bool stub : {false, true}) {
        SCOPED_TRACE(stub ? "stub row" : "no row");
        // The loop runs twice on one database, so the header and doctor rows of the first pass are
        // removed before the second starts.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient"));
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors"));
        if (stub)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, "
                                          "TrackingNumber) VALUES ('900001', 'T-1')"));
        // Both desks open the admission that has no stored claim, and fill in a new one.
        ClaimObject first, second;
        // Both loads must return false, also when the stub row exists: a header without the
        // claim's fields is not a stored claim.
        ASSERT_FALSE(first.LoadClaim(conn(), QStringLiteral("900001")));
        ASSERT_FALSE(second.LoadClaim(other(), QStringLiteral("900001")));
        // A load that finds nothing empties the object, the admission number included, so it has
        // to be set again before the save.
        first.IDNum = second.IDNum = QStringLiteral("900001");
        first.LastName = QStringLiteral("FIRST");
        second.LastName = QStringLiteral("SECOND");
        second.Doctors.Surgeons.Add(1, QStringLiteral("D9"), QStringLiteral("LATE, DOC"), QString(),
                                    QDate(2024, 3, 3), exact("1"), exact("1"), {}, QString(),
                                    QString(), QString());
        first.SaveClaim(conn());
        expectStale(second, other());
        EXPECT_EQ(header(QStringLiteral("900001")).text(QStringLiteral("LastName")),
                  QStringLiteral("FIRST"));
        // With no row, the first desk inserts the header and its version is 0. With the stub, the
        // same save updates the existing row and the version goes from 0 to 1. The second desk
        // must be refused in both cases.
        EXPECT_EQ(header(QStringLiteral("900001")).integer(QStringLiteral("RowVersion")),
                  stub ? 1 : 0);
        // The first desk saved no doctors, so a row here could only come from the refused save of
        // the second desk.
        EXPECT_TRUE(
            conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedDoctors")).isEmpty());
    }
}

// A missing header means two different things to a save. For a claim that was never loaded it is a
// first store, but for one that was loaded it means someone removed the claim, so the save is
// refused as stale and must not insert it anew.
TEST_F(ClaimTreeTwoDesks, a_claim_removed_at_another_workstation_is_not_stored_again)
{
    ClaimObject stored = sampleClaim();
    stored.SaveClaim(conn());
    ClaimObject b;
    ASSERT_TRUE(b.LoadClaim(other(), QStringLiteral("900001")));
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = '900001'"));
    expectStale(b, other());
    EXPECT_TRUE(header(QStringLiteral("900001")).isEmpty());
}

TEST_F(ClaimTree, a_save_keeps_the_stored_lines_an_opening_did_not_show)
{
    // Another area wrote the header without the claim's own fields, beside a diagnosis
    // and a surgeon line: the opening shows none of them.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('900001')"));
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                       "VALUES ('900001', 1, 'DENGUE FEVER', 'A90'), ('900001', 2, 'ANEMIA', "
                       "'D64.9')"));
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, DocName) "
        "VALUES ('900001', 'S', 1, 'D1001', 'CRUZ, ANA')"));
    ClaimObject b;
    // The return value is false because the header lacks the claim's fields, and the two diagnosis
    // lines are not shown. The object therefore does not know of them when it is saved.
    ASSERT_FALSE(b.LoadClaim(conn(), QStringLiteral("900001")));
    ASSERT_EQ(b.Diagnosis.FinalDiagnoses.Count(), 0);

    // The window's grids as it fills them: blank rows, one surgeon row without a doctor.
    b.IDNum = QStringLiteral("900001");
    b.LastName = QStringLiteral("DELA CRUZ");
    // These blank lines carry the numbers of stored rows 1 and 2, and the blank surgeon below that
    // of stored surgeon 1. Blank lines normally delete their rows, but here the load never showed
    // those rows, so the clerk cannot have emptied them and they must stay.
    for (int i = 1; i <= 5; ++i)
        b.Diagnosis.FinalDiagnoses.Add(i, QString(), QString());
    b.Doctors.Surgeons.Add(1, QString(), QString(), QString(), db::date::zeroDate(), {}, {}, {}, {},
                           {}, {});
    b.SaveClaim(conn());
    const auto count = [&](const char *table) {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.%1 WHERE IDNum = '900001'")
                       .arg(QLatin1String(table)))
            .integer(QStringLiteral("n"));
    };
    EXPECT_EQ(count("tbMedDiagnosis"), 2);
    EXPECT_EQ(count("tbMedDoctors"), 1);

    // Once opened as a stored claim, a line the clerk empties goes as before.
    ClaimObject back;
    // The save above filled in the header, so the claim now loads as a stored one and shows its
    // lines. The same kind of blank line now deletes its row, which leaves 1 diagnosis and no
    // doctor.
    ASSERT_TRUE(back.LoadClaim(conn(), QStringLiteral("900001")));
    ASSERT_EQ(back.Diagnosis.FinalDiagnoses.Count(), 2);
    back.Diagnosis.FinalDiagnoses.Item(2).Diagnosis.clear();
    back.Diagnosis.FinalDiagnoses.Item(2).ICDCode.clear();
    back.Doctors.Surgeons.Item(1) = clsSurgeonLine();
    back.SaveClaim(conn());
    EXPECT_EQ(count("tbMedDiagnosis"), 1);
    EXPECT_EQ(count("tbMedDoctors"), 0);
}

TEST_F(ClaimTree, a_save_drops_the_empty_rows_it_did_not_show_and_keeps_a_procedure_row)
{
    ClaimObject a = sampleClaim();
    a.SaveClaim(conn());
    // Rows an earlier save left: two that hold nothing, one that holds only a procedure.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode) VALUES "
        "('900001', 4, NULL, NULL, NULL), ('900001', 5, ' ', '', ''), ('900001', 6, '', NULL, "
        "'47600')"));
    ClaimObject b;
    ASSERT_TRUE(b.LoadClaim(conn(), QStringLiteral("900001")));
    const int shown = b.Diagnosis.FinalDiagnoses.Count();
    // Rows 4 to 6 are not shown, not even row 6 with its procedure code, since the load looks for
    // a diagnosis text or code.
    ASSERT_EQ(shown, 3);
    while (b.Diagnosis.FinalDiagnoses.Count() < 7)
        b.Diagnosis.FinalDiagnoses.Add(b.Diagnosis.FinalDiagnoses.Count() + 1, QString(),
                                       QString());
    b.SaveClaim(conn());
    const db::ResultSet rs = conn().query(
        QStringLiteral(
            "SELECT DiagID, RVSCode FROM Benevant.tbMedDiagnosis WHERE IDNum = '900001' AND DiagID "
            "> ? ORDER BY DiagID"),
        {shown});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.at(0, 0).toInt(), 6);
    EXPECT_EQ(rs.at(0, 1).toString(), QStringLiteral("47600"));
}

TEST_F(ClaimTree, no_stored_claim_loads_false_and_empties_the_object)
{
    // Starting from a filled object matters: it shows that a load that finds nothing clears the
    // old values, so that one patient's data cannot stay behind under another number. The
    // discharge date goes back to its 1900 text, not to an empty one.
    ClaimObject b = sampleClaim();
    EXPECT_FALSE(b.LoadClaim(conn(), QStringLiteral("123")));
    EXPECT_TRUE(b.IDNum.isEmpty());
    EXPECT_EQ(b.Diagnosis.FinalDiagnoses.Count(), 0);
    EXPECT_EQ(b.DischargeDate, QStringLiteral("01/01/1900"));
}

} // namespace

namespace {

// Separate from the claim fixture because it needs no sample claim, only the empty tables.
class ClaimTotals : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
};

// The patient's share is not stored in the inserted row but follows from it as actual less paid:
// 1000.25 - 800 = 200.25 for the room, 2000.5 - 1500.5 = 500.00 for drugs and 300 - 300 = 0 for
// the others. An admission without a row makes Load return false.
TEST_F(ClaimTotals, the_saved_computation_leaves_the_patient_what_the_insurer_does_not_pay)
{
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, ActualRoomBoard, "
                                  "ActualDrugs, ActualXrayLabOthers, "
                                  "ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES (?, "
                                  "?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("900002"), 1000.25, 2000.5, 300, 0, 800, 1500.5, 300, 0});
    clsComputation k;
    ASSERT_TRUE(k.Load(conn(), QStringLiteral("900002")));
    EXPECT_EQ(k.PatientRoomBoard.format(), QStringLiteral("200.25"));
    EXPECT_EQ(k.PatientDrugs.format(), QStringLiteral("500.00"));
    EXPECT_TRUE(k.PatientXrayLabOthers.isZero());
    clsComputation none;
    EXPECT_FALSE(none.Load(conn(), QStringLiteral("900003")));
}

} // namespace
