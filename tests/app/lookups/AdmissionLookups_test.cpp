/*
 * Checks the lookups that answer questions about one admission: dates, times, member type, name,
 * package, relationship and out-patient discharges. The fixture spreads a few admissions over the
 * in-patient, out-patient and claims tables, with values that differ per table, so an answer
 * reveals where it was read. Some lookups also depend on shared state: the discharge date looks at
 * State().CurrentIDNum, and several leave their answer in Results(). Those tests set the state
 * just before the call and check that nothing of an earlier call stays behind.
 */
#include "LookupFixture.h"

#include "app/lookups/AdmissionLookups.h"
#include "components/claims/ClaimTree.h"

#include "platform/db/DateText.h"

using namespace app::lookups;

namespace {

// The admission numbers carry the cases: plain digits, a trailing B or D, and 55555, which is
// stored as both in-patient and out-patient.
class AdmissionLookups : public LookupTest
{
protected:
    void SetUpDb() override
    {
        LookupTest::SetUpDb();
        // A fatal failure in the base set-up returns from that function only. Without this check
        // the inserts below would run on a half-prepared database and hide the first error.
        if (HasFatalFailure())
            return;
        // H1 has a middle name and H2 has none, which covers both forms of the full name.
        run(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
            "('H1', 'SANTOS', 'JUAN', 'REYES'), ('H2', 'CRUZ', 'ANA', NULL), ('', 'NOBODY', 'X', "
            "NULL)"));
        // 12346 has no discharge and a member type of 0. 12347 was discharged at the very moment
        // of admission and has a null member type.
        run(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, "
                           "MemberType) VALUES "
                           "('12345', 'H1', '2020-03-15 09:00:00', '2020-03-18 10:30:00', 3), "
                           "('12346', 'H1', '2020-01-10 08:00:00', NULL, 0), "
                           "('12347', 'H2', '2020-03-15 10:00:00', '2020-03-15 10:00:00', NULL), "
                           "('55555', 'H2', '2020-06-01 07:45:00', NULL, 2), "
                           "('60000', '', '2020-02-01 07:00:00', NULL, 1)"));
        // 12345B is discharged at 09:00, before its admission at 14:15 of the same day. 55555
        // repeats the in-patient number with another time, so the two tables can be told apart.
        run(QStringLiteral(
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MemberType, "
            "PackageID) VALUES "
            "('12345B', 'H1', '2020-03-20 14:15:00', '2020-03-20 09:00:00', 4, 3), "
            "('12345D', 'H2', '2020-04-02 08:00:00', '2020-04-03 00:00:00', 5, NULL), "
            "('55555', 'H2', '2020-06-01 11:11:11', NULL, 2, NULL)"));
        // The same number as the out-patient row above, but with another admission date and member
        // type 6 in place of 5. A lookup that reads the wrong table gives the wrong one.
        run(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, "
                           "FirstName, AdmissionDate, MemberType) "
                           "VALUES ('12345D', 'H2', 'DIRECT', 'FILER', '2021-05-01 08:00:00', 6)"));
        // Package 4 exists without a name, which is a different case from an admission without a
        // package.
        run(QStringLiteral("INSERT INTO Benevant.tbMedPackage (PackageID, Package) VALUES (3, "
                           "'CATARACT EXTRACTION'), "
                           "(4, NULL)"));
        run(QStringLiteral("INSERT INTO Patient_Data.tbPatient2 (IDNum, PackageID) VALUES "
                           "('12345', 3), ('12346', 4)"));
        // 12346 has a row with a null and 12347 has no row; both must end in an empty text.
        run(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis) VALUES "
                           "('12345', 'PNEUMONIA'), "
                           "('12346', NULL)"));
        run(QStringLiteral(
            "INSERT INTO Station.tbNurseDischargeNotice (IDNum, OperationDate) VALUES "
            "('12345', '2020-03-16 00:00:00'), ('12346', NULL)"));
    }
};

// The last letter of the number picks the table. A number that fits no kind gives an empty text,
// the same as a number that is not found.
TEST_F(AdmissionLookups, admission_date_reads_the_table_of_the_number_kind)
{
    expectCases({
        {"digits: in-patient", [&] { return GetAdmissionDate(conn(), QStringLiteral("12345")); },
         QStringLiteral("03/15/2020")},
        {"B: out-patient", [&] { return GetAdmissionDate(conn(), QStringLiteral("12345B")); },
         QStringLiteral("03/20/2020")},
        {"D: claims database", [&] { return GetAdmissionDate(conn(), QStringLiteral("12345D")); },
         QStringLiteral("05/01/2021")},
        {"lower-case b: no kind",
         [&] { return GetAdmissionDate(conn(), QStringLiteral("12345b")); }, QString()},
        {"NEW: no kind", [&] { return GetAdmissionDate(conn(), QStringLiteral("NEW")); },
         QString()},
        {"empty: no kind", [&] { return GetAdmissionDate(conn(), QString()); }, QString()},
        {"not found", [&] { return GetAdmissionDate(conn(), QStringLiteral("99999")); }, QString()},
    });
}

TEST_F(AdmissionLookups, a_number_with_blanks_around_it_finds_its_admission)
{
    // An out-patient number is set as the claim in work because the discharge lookup below reads
    // it. 12345 left three days after its admission, so its answer is the same for either kind of
    // claim.
    app::State().CurrentIDNum = QStringLiteral("12345B");
    expectCases({
        {"admission date", [&] { return GetAdmissionDate(conn(), QStringLiteral("12345 ")); },
         QStringLiteral("03/15/2020")},
        {"visit date", [&] { return GetAdmissionDate(conn(), QStringLiteral(" 12345B ")); },
         QStringLiteral("03/20/2020")},
        {"discharge", [&] { return GetDischargeDate(conn(), QStringLiteral("12345 ")); },
         QStringLiteral("03/18/2020 10:30:00 AM")},
        {"raw discharge", [&] { return GetDischargeDateRaw(conn(), QStringLiteral("12345 ")); },
         QStringLiteral("03/18/2020 10:30:00 AM")},
        {"admission time", [&] { return GetAdmissionDateTime(conn(), QStringLiteral("12345 ")); },
         QStringLiteral("09:00:00")},
        {"operation date", [&] { return GetOperationDate(conn(), QStringLiteral("12345 ")); },
         QStringLiteral("03/16/2020")},
        {"name", [&] { return GetPatientFullName(conn(), QStringLiteral(" 12345")); },
         QStringLiteral("SANTOS, JUAN REYES")},
    });
}

TEST_F(AdmissionLookups, member_type_defaults_to_one)
{
    EXPECT_EQ(GetAdmissionMemberType(conn(), QStringLiteral(" 12345 ")), 3);
    EXPECT_EQ(GetAdmissionMemberType(conn(), QStringLiteral("12345B")), 4);
    // 6 is the claim's member type; the out-patient row of the same number would give 5.
    EXPECT_EQ(GetAdmissionMemberType(conn(), QStringLiteral("12345D")), 6);
    EXPECT_EQ(GetAdmissionMemberType(conn(), QStringLiteral("12346")), 1) << "0 becomes 1";
    EXPECT_EQ(GetAdmissionMemberType(conn(), QStringLiteral("12347")), 1) << "null";
    EXPECT_EQ(GetAdmissionMemberType(conn(), QStringLiteral("99999")), 1) << "not found";
}

TEST_F(AdmissionLookups, discharge_date_depends_on_the_claim_in_work)
{
    // With an in-patient claim in work, a discharge counts only when its time is later than the
    // admission. The kind of the claim in work decides this, not the kind of the number asked for:
    // 12345B is dropped here too.
    app::State().CurrentIDNum = QStringLiteral("12345");
    expectCases({
        {"after admission", [&] { return GetDischargeDate(conn(), QStringLiteral("12345")); },
         QStringLiteral("03/18/2020 10:30:00 AM")},
        {"no discharge", [&] { return GetDischargeDate(conn(), QStringLiteral("12346")); },
         QString()},
        {"equal, in-patient in work",
         [&] { return GetDischargeDate(conn(), QStringLiteral("12347")); }, QString()},
        {"same day earlier, in-patient in work",
         [&] { return GetDischargeDate(conn(), QStringLiteral("12345B")); }, QString()},
        {"not found", [&] { return GetDischargeDate(conn(), QStringLiteral("99999")); }, QString()},
    });
    // The same two admissions now give their discharge, since with an out-patient claim in work
    // the days are compared and an equal day is enough.
    app::State().CurrentIDNum = QStringLiteral("12345B");
    EXPECT_EQ(GetDischargeDate(conn(), QStringLiteral("12347")),
              QStringLiteral("03/15/2020 10:00:00 AM"));
    // 09:00 lies before the admission at 14:15, but both are on 03/20/2020, so the date is
    // returned.
    EXPECT_EQ(GetDischargeDate(conn(), QStringLiteral("12345B")),
              QStringLiteral("03/20/2020 9:00:00 AM"));
    // 12345D is not numeric: the out-patient table, never the claim.
    EXPECT_EQ(GetDischargeDate(conn(), QStringLiteral("12345D")), QStringLiteral("04/03/2020"));

    // The first moment is an hour before the second. It passes as after only while the out-patient
    // claim set above is in work.
    const QDateTime nine(QDate(2020, 3, 15), QTime(9, 0)), ten(QDate(2020, 3, 15), QTime(10, 0));
    EXPECT_TRUE(IsDateAfter(nine, ten)) << "out-patient claim in work: day comparison";
    // Back to an in-patient claim: the times count again and 09:00 is not after 10:00.
    app::State().CurrentIDNum = QStringLiteral("12345");
    EXPECT_FALSE(IsDateAfter(nine, ten));
}

TEST_F(AdmissionLookups, raw_discharge_date_is_cleared_at_every_call)
{
    EXPECT_EQ(GetDischargeDateRaw(conn(), QStringLiteral("12345")),
              QStringLiteral("03/18/2020 10:30:00 AM"));
    // The lookup returns its answer and also leaves it in the shared results, so both places are
    // checked.
    EXPECT_EQ(Results().DischargeDateRaw, QStringLiteral("03/18/2020 10:30:00 AM"));
    EXPECT_EQ(GetDischargeDateRaw(conn(), QStringLiteral("12346")), QString()) << "null";
    EXPECT_EQ(Results().DischargeDateRaw, QString());
    // Loads a real date again. Without it the empty value checked next could simply be left from
    // the null case before.
    GetDischargeDateRaw(conn(), QStringLiteral("12345"));
    EXPECT_EQ(GetDischargeDateRaw(conn(), QStringLiteral("99999")), QString()) << "not found";
    EXPECT_EQ(Results().DischargeDateRaw, QString());
    // The time is part of the text only when it is not midnight: this row at 00:00:00 gives the
    // bare date, while 12345 at 10:30 shows its time.
    EXPECT_EQ(GetDischargeDateRaw(conn(), QStringLiteral("12345D")), QStringLiteral("04/03/2020"))
        << "out-patient table";
}

TEST_F(AdmissionLookups, admission_time_diagnosis_operation_and_name)
{
    // 55555 is stored as an in-patient at 07:45:00 and as an out-patient at 11:11:11, so the
    // expected time shows that the in-patient table goes first. The direct filer's name comes from
    // the claim, not from H2 in the master table.
    expectCases({
        {"time, in-patient", [&] { return GetAdmissionDateTime(conn(), QStringLiteral("12345")); },
         QStringLiteral("09:00:00")},
        {"time, out-patient",
         [&] { return GetAdmissionDateTime(conn(), QStringLiteral("12345B")); },
         QStringLiteral("14:15:00")},
        {"time, in both: in-patient",
         [&] { return GetAdmissionDateTime(conn(), QStringLiteral("55555")); },
         QStringLiteral("07:45:00")},
        {"time, in neither", [&] { return GetAdmissionDateTime(conn(), QStringLiteral("99999")); },
         QString()},
        {"diagnosis", [&] { return GetAdmittingDiagnosis(conn(), QStringLiteral(" 12345 ")); },
         QStringLiteral("PNEUMONIA")},
        {"diagnosis null", [&] { return GetAdmittingDiagnosis(conn(), QStringLiteral("12346")); },
         QString()},
        {"diagnosis not found",
         [&] { return GetAdmittingDiagnosis(conn(), QStringLiteral("12347")); }, QString()},
        {"operation date", [&] { return GetOperationDate(conn(), QStringLiteral("12345")); },
         QStringLiteral("03/16/2020")},
        {"operation date null", [&] { return GetOperationDate(conn(), QStringLiteral("12346")); },
         QString()},
        {"operation not found", [&] { return GetOperationDate(conn(), QStringLiteral("12347")); },
         QString()},
        {"name, in-patient", [&] { return GetPatientFullName(conn(), QStringLiteral("12345")); },
         QStringLiteral("SANTOS, JUAN REYES")},
        {"name, out-patient", [&] { return GetPatientFullName(conn(), QStringLiteral("12345B")); },
         QStringLiteral("SANTOS, JUAN REYES")},
        {"name, direct filer", [&] { return GetPatientFullName(conn(), QStringLiteral("12345D")); },
         QStringLiteral("DIRECT, FILER")},
        {"name, not found", [&] { return GetPatientFullName(conn(), QStringLiteral("99999")); },
         QString()},
    });
}

// The name is returned, while HasPackage and PackageNameText are left in the shared results for
// later readers.
TEST_F(AdmissionLookups, package_name_sets_the_package_values)
{
    EXPECT_EQ(GetPackageName(conn(), QStringLiteral("12345")),
              QStringLiteral("CATARACT EXTRACTION"));
    EXPECT_TRUE(Results().HasPackage);
    EXPECT_EQ(GetPackageName(conn(), QStringLiteral("12345B")),
              QStringLiteral("CATARACT EXTRACTION"))
        << "out-patient";
    // This admission does have a package number, but the package has no name, and that counts as
    // having no package.
    EXPECT_EQ(GetPackageName(conn(), QStringLiteral("12346")), QString()) << "null name";
    EXPECT_FALSE(Results().HasPackage);
    EXPECT_EQ(Results().PackageNameText, QString());
    // Sets HasPackage to true again, so that the false checked after the missing row must come
    // from that call.
    GetPackageName(conn(), QStringLiteral("12345"));
    EXPECT_EQ(GetPackageName(conn(), QStringLiteral("12347")), QString()) << "no row";
    EXPECT_FALSE(Results().HasPackage);
}

TEST_F(AdmissionLookups, relationship_prefers_the_admissions_own_row)
{
    run(QStringLiteral("INSERT INTO Benevant.tbMedMember (MemberNumber, LastName) VALUES ('M1', "
                       "'SANTOS'), ('M2', 'NOBODY')"));
    // 12345 and 12346 belong to the same patient H1, one with an empty relationship and one with
    // S. That makes it visible which of the two rows was used.
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
        "('12345', 'M1', ''), ('12346', 'M1', 'S'), ('60000', 'M2', 'P')"));

    // The result tells whether a row was found, not whether it holds text. Skipping the empty own
    // row would give S from 12346.
    EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12345"), QStringLiteral("H1")));
    EXPECT_EQ(Results().PatientRelationship, QString()) << "own row, even when empty";
    // The admission's own row is found by its number alone, so no hospital number is needed.
    EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12346"), QString()));
    EXPECT_EQ(Results().PatientRelationship, QStringLiteral("S"));

    run(QStringLiteral(
        "UPDATE Benevant.tbMedRelationship SET Relationship = 'C' WHERE IDNum = '12345'"));
    // 12347X has no row, so the patient's other admissions are searched. 12345 from March 2020 is
    // newer than 12346 from January 2020, so C wins over S.
    EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12347X"), QStringLiteral(" H1 ")))
        << "other admissions";
    EXPECT_EQ(Results().PatientRelationship, QStringLiteral("C")) << "the newest other admission";

    // Nothing found: the previous claim's value does not stay behind.
    EXPECT_FALSE(LoadPatientRelationship(conn(), QStringLiteral("12347"), QStringLiteral("H2")));
    // C was left by the call before, so an empty value here proves that a failed lookup clears the
    // shared result.
    EXPECT_EQ(Results().PatientRelationship, QString());
    // An empty hospital number matches nobody, not the admissions stored without one.
    Results().PatientRelationship = QStringLiteral("S");
    // The value set just before must be cleared although there is no patient to search for.
    EXPECT_FALSE(LoadPatientRelationship(conn(), QStringLiteral("12347"), QString()));
    EXPECT_EQ(Results().PatientRelationship, QString());
}

// Two admissions of one patient: the older one's form 1 said spouse, the newer claim was
// entered for the member himself.
TEST_F(AdmissionLookups, relationship_is_the_admissions_own_before_another_admissions)
{
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName) VALUES ('M1', 'SANTOS')"));
    // Only the older admission gets a row, so the newer one has to borrow its answer at first.
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
        "('12346', 'M1', 'S')"));
    // Not yet a claim: the other admission's answer is all there is.
    EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12345"), QStringLiteral("H1")));
    // The same lookup gives S here and an empty text after the claim is stored, which is the
    // change this test is about.
    EXPECT_EQ(Results().PatientRelationship, QStringLiteral("S"));

    // A claim stored without a relationship row of its own keeps its own answer.
    run(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, MemberNumber, "
                       "Relationship, isClaimStored) "
                       "VALUES ('12345', 'H1', 'M1', '', 1)"));
    // The claim has no relationship row, but being stored is enough to make its own answer count
    // before that of 12346.
    EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12345"), QStringLiteral("H1")));
    EXPECT_EQ(Results().PatientRelationship, QString()) << "the stored claim's Self";

    // The claim stored by the claims component writes its own row.
    run(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = '12345'"));
    // The claim row inserted by hand is gone by now, so what is found below must come from
    // SaveClaim.
    ClaimObject claim;
    claim.IDNum = QStringLiteral("12345");
    claim.HospitalNumber = QStringLiteral("H1");
    claim.Member.MemberNumber = QStringLiteral("M1");
    claim.Relationship = QString();
    claim.SaveClaim(conn());
    // The saved claim must be found with the hospital number and without it, since its own row
    // needs the admission number alone.
    for (const QString &hospNum : {QStringLiteral("H1"), QString()}) {
        // Set anew in each round: an empty value afterwards is then the result of the load and not
        // a leftover of the previous round.
        Results().PatientRelationship = QStringLiteral("S");
        EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12345"), hospNum));
        EXPECT_EQ(Results().PatientRelationship, QString()) << hospNum.toStdString();
    }
    // Both admissions share member M1. Saving one of them must not overwrite the relationship
    // stored for the other.
    EXPECT_TRUE(LoadPatientRelationship(conn(), QStringLiteral("12346"), QStringLiteral("H1")));
    EXPECT_EQ(Results().PatientRelationship, QStringLiteral("S"))
        << "the spouse's admission keeps its answer";
}

TEST_F(AdmissionLookups, out_patient_series)
{
    // The latest date is inserted in the middle, so the first and last discharge must be found by
    // date and not by row order.
    run(QStringLiteral("INSERT INTO Benevant.tbMedicOutDischarges (IDNum, DateDischarges) VALUES "
                       "('12345B', '2020-03-20 00:00:00'), ('12345B', '2020-04-03 15:30:00'), "
                       "('12345B', '2020-03-27 00:00:00'), "
                       "('55555', NULL)"));
    EXPECT_TRUE(HasOutDischarges(conn(), QStringLiteral("12345B")));
    EXPECT_TRUE(OpenOutDischarges(conn(), QStringLiteral("12345B")));
    EXPECT_FALSE(HasOutDischarges(conn(), QStringLiteral("12346")));
    EXPECT_EQ(GetFirstOutDischarge(conn(), QStringLiteral("12345B")), QStringLiteral("03/20/2020"));
    EXPECT_EQ(GetLastOutDischarge(conn(), QStringLiteral("12345B")),
              QStringLiteral("04/03/2020 3:30:00 PM"));
    EXPECT_EQ(GetFirstOutDischarge(conn(), QStringLiteral("12346")), QString());
    EXPECT_EQ(GetLastOutDischarge(conn(), QStringLiteral("12346")), QString());
    // A row without a date counts as the server's current time for the first date.
    const QDateTime before = conn().serverNow();
    // The returned text is parsed back into a moment so that it can be compared with the server's
    // clock.
    const auto first = db::date::fromMdyTime(GetFirstOutDischarge(conn(), QStringLiteral("55555")));
    // Has to be fatal, since the next line reads the optional and may not do so when it is empty.
    ASSERT_TRUE(first.has_value());
    // The clock was read a little before the lookup and the text carries whole seconds, so a few
    // seconds of difference are allowed.
    EXPECT_LE(qAbs(first->secsTo(before)), 5);
    // The last date has no such replacement: a row without a date gives an empty text.
    EXPECT_EQ(GetLastOutDischarge(conn(), QStringLiteral("55555")), QString());
}

TEST_F(AdmissionLookups, confinement_in_other_hospital_asks_the_procedure)
{
    // Kept per member; the claim reaches them through its member number.
    run(QStringLiteral(
        "INSERT INTO Benevant.tbVLDAOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, "
        "HospitalName, "
        "RoomAndBoard) VALUES ('M1', 1, '01/02/2020-01/05/2020', 'ST. LUKE', 1200)"));
    // Removes claims these numbers may already have, so that the member numbers inserted next are
    // the only ones the procedure can find.
    run(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum IN ('12345', '12346')"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, MemberNumber) VALUES ('12345', "
                       "'M1'), ('12346', 'M2')"));
    EXPECT_TRUE(HasConfinementInOtherHospital(conn(), QStringLiteral("12345")));
    EXPECT_FALSE(HasConfinementInOtherHospital(conn(), QStringLiteral("12346")));
    // Calls the procedure directly to check that it hands back the period itself and not just the
    // fact that a row exists.
    const db::ResultSet rs = conn().callQuery(QStringLiteral("Medic_ConfinementinOtherHospital"),
                                              {QStringLiteral("12345")});
    EXPECT_EQ(rs.text(QStringLiteral("ConfinementPeriod")),
              QStringLiteral("01/02/2020-01/05/2020"));
}

} // namespace
