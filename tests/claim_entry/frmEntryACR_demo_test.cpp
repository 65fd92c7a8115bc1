// The demo hospital as the entry window shows it: computed claims with their actual
// charges, the doctors' stored insurer fees, members who are their own patients, and
// nobody treated before being born.
#include "claim_entry/EntryWindowTest.h"

#include <QRadioButton>

namespace {

using DemoClaimsTest = EntryWindowTest;

// Each category is the actual charge less the insurer's part, which must not be negative: 3000
// actual against 2000 covered leaves 1000. The four actual charges together must equal the claim's
// bill net of discounts.
TEST_F(DemoClaimsTest, computed_claims_carry_the_actual_charges_of_their_bills)
{
    // COALESCE counts a missing amount as zero; without it one NULL would turn the whole
    // difference or sum into NULL. The bill total leaves out four revenue codes, so lines under
    // those codes are not expected among the actual charges.
    db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT a.IDNum, COALESCE(a.ActualRoomBoard, 0) - COALESCE(a.MedRoomBoard, 0) AS "
        "RoomBoard, "
        "COALESCE(a.ActualDrugs, 0) - COALESCE(a.MedDrug, 0) AS Drugs, "
        "COALESCE(a.ActualXrayLabOthers, 0) - COALESCE(a.MedOthers, 0) AS Others, "
        "COALESCE(a.ActualOR, 0) - COALESCE(a.MedOR, 0) AS OperatingRoom, "
        "COALESCE(a.ActualRoomBoard, 0) + COALESCE(a.ActualDrugs, 0) + "
        "COALESCE(a.ActualXrayLabOthers, 0) "
        "+ COALESCE(a.ActualOR, 0) AS Actual, "
        "(SELECT SUM(COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0)) FROM Billing.tbBillDailyBill "
        "b "
        "WHERE b.IDNum = a.IDNum AND b.RevenueID NOT IN ('MD', 'FD', 'CF', 'SS')) AS Billed "
        "FROM Benevant.tbMedActual a JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum ORDER BY "
        "a.IDNum"));
    ASSERT_GT(rs.rowCount(), 5);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const std::string id = rs.text(QStringLiteral("IDNum")).toStdString();
        // The names are the column aliases of the query above, so an alias and its entry here have
        // to change together.
        for (const char *category : {"RoomBoard", "Drugs", "Others", "OperatingRoom"})
            EXPECT_GE(rs.money(QLatin1String(category)), db::Money()) << id << " " << category;
        EXPECT_EQ(rs.money(QStringLiteral("Actual")), rs.money(QStringLiteral("Billed"))) << id;
    }
}

// The inner joins leave out a claim that lacks a first listed doctor, a first 'P' doctor line, a
// relationship or a member record. IsPatient is 1 only when last name, first name and birth date
// of member and patient all agree.
TEST_F(DemoClaimsTest, the_entry_window_shows_true_charges_fees_and_relationships)
{
    // The computed claims whose admission has a doctor list, as the clerk opens them.
    db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT a.IDNum, d.DoctorID, f.BenevantPF, r.MemberNumber, m.SSSGSIS, r.Relationship, "
        "CASE WHEN mm.LastName = m.LastName AND mm.FirstName = m.FirstName AND mm.BirthDate = "
        "m.BirthDate THEN 1 ELSE 0 END AS IsPatient FROM "
        "Benevant.tbMedActual a "
        "JOIN Benevant.tbMedActualDoctor d ON d.IDNum = a.IDNum AND d.SortOrder = 1 "
        "JOIN Benevant.tbMedDoctors f ON f.IDNum = a.IDNum AND f.DocType = 'P' AND f.LineNo = 1 "
        "JOIN Benevant.tbMedRelationship r ON r.IDNum = a.IDNum "
        "JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum JOIN Patient_Data.tbMaster m ON "
        "m.HospNum = p.HospNum "
        "JOIN Benevant.tbMedMember mm ON mm.MemberNumber = r.MemberNumber "
        "ORDER BY a.IDNum LIMIT 6"));
    // Up to six claims are fetched, and at least three must satisfy all the joins for the test to
    // count.
    ASSERT_GE(rs.rowCount(), 3);
    int selves = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("IDNum"));
        SCOPED_TRACE(id.toStdString());
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        // The window is read without being shown, so the grids must already be filled when the
        // constructor returns.
        frmEntryACR w;
        for (int r = 1; r <= 4; ++r)
            EXPECT_GE(w.charges.geCharges->amountAt(r, 3), db::Money())
                << "patient share of row " << r;
        // Row 1 of the doctors grid is compared twice: column 1 with the first doctor of the
        // computed list, column 4 with the fee of the first 'P' line.
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 1), rs.text(QStringLiteral("DoctorID")));
        EXPECT_EQ(w.doctors.geDoctors->amountAt(1, 4), rs.money(QStringLiteral("BenevantPF")))
            << "the stored insurer's fee";
        // A patient who is the member is the member's self; anyone else a dependant. Either
        // way the patient's record carries a member number, the one of a new claim.
        EXPECT_FALSE(rs.text(QStringLiteral("SSSGSIS")).isEmpty());
        const bool self = rs.integer(QStringLiteral("IsPatient")) == 1;
        // The relationship is empty exactly when the patient is the member, so one comparison
        // covers both directions: a self with a relationship fails, and so does a dependant
        // without one.
        EXPECT_EQ(rs.text(QStringLiteral("Relationship")).isEmpty(), self);
        EXPECT_EQ(w.patientFrame.optRel[0]->isChecked(), self);
        selves += self ? 1 : 0;
    }
    // Without at least one such claim, the loop would have tested dependants alone.
    EXPECT_GT(selves, 0);
}

TEST_F(DemoClaimsTest, nobody_comes_to_the_hospital_before_being_born)
{
    for (const char *table : {"Patient_Data.tbPatient", "Patient_Data.tbOutPatient"}) {
        // The table name is put in with arg() because a placeholder can bind values but not
        // identifiers. The >= also counts a birth at the very moment of admission or discharge. A
        // NULL date compares as unknown, so a patient with no discharge date is judged by the
        // admission date alone.
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT COUNT(*) AS n FROM %1 a JOIN Patient_Data.tbMaster m ON "
                           "m.HospNum = a.HospNum "
                           "WHERE m.BirthDate >= a.AdmDate OR m.BirthDate >= a.DcrDate")
                .arg(QLatin1String(table)));
        EXPECT_EQ(rs.integer(QStringLiteral("n")), 0) << table;
    }
}

} // namespace
