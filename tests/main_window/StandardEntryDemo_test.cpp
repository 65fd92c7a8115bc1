// The demo hospital's standard-era admissions: each opens in the standard entry window and
// gives that window's load path what the demo's header says it gives.
#include "main_window/EntryDemoTest.h"

using StandardEntryDemo = EntryDemoTest;

TEST_F(StandardEntryDemo, every_row_opens_in_the_standard_entry_on_its_load_path)
{
    const struct
    {
        const char *id;
        bool stored;
        int lines; // stored diagnosis lines
    } rows[] = {{"2900001", true, 29}, {"2900002", false, 0}, {"2900003", false, 0},
                {"2900004", false, 0}, {"2900101B", true, 8}, {"2900102B", false, 0}};
    for (const auto &r : rows) {
        const QString id = QString::fromLatin1(r.id);
        SCOPED_TRACE(r.id);
        ASSERT_NO_FATAL_FAILURE(expectOpensIn(QStringLiteral("frmEntry"), id, r.stored, r.lines));
    }

    // The stored claim with every section.
    ClaimObject full;
    ASSERT_TRUE(full.LoadClaim(conn(), QStringLiteral("2900001")));
    EXPECT_EQ(full.Doctors.Physicians.Count(), 4);
    EXPECT_FALSE(full.Doctors.Physicians.Item(4).DocCode.isEmpty());
    EXPECT_EQ(full.Doctors.Surgeons.Count(), 5) << "a fifth surgeon, who has no grid row";
    EXPECT_EQ(full.Doctors.Anesthesiologists.Count(), 4);
    EXPECT_TRUE(full.Amounts.HospitalCharges.Load(conn(), QStringLiteral("2900001")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctors WHERE IDNum = "
                                   "? AND DocType = 'C' AND COALESCE(DocCode, '') <> ''"),
                    QStringLiteral("2900001")),
              4);
    const db::ResultSet header = conn().query(
        QStringLiteral("SELECT p.isFiled, p.PatientDays, a.PackageID, k.Status, a.isPTB, "
                       "f.FooterRemarks FROM Benevant.tbMedPatient p "
                       "JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
                       "JOIN Benevant.tbMedPackage k ON k.PackageID = a.PackageID "
                       "JOIN Benevant.tbMedFooterRemarks f ON f.IDNum = p.IDNum "
                       "WHERE p.IDNum = '2900001'"));
    ASSERT_EQ(header.rowCount(), 1);
    EXPECT_EQ(header.integer(QStringLiteral("isFiled")), 1);
    EXPECT_EQ(header.integer(QStringLiteral("PatientDays")), 5);
    EXPECT_EQ(header.integer(QStringLiteral("Status")), 1) << "an active package";
    EXPECT_EQ(header.text(QStringLiteral("isPTB")), QStringLiteral("N"));
    EXPECT_FALSE(header.text(QStringLiteral("FooterRemarks")).isEmpty());

    // From the records: the attending doctor alone; repeated codes with a fifth physician;
    // nothing at all; five out-patient surgeons.
    EXPECT_TRUE(doctorTypes(QStringLiteral("2900002")).isEmpty());
    patients().Admission().OpenAdmission(QStringLiteral("2900002"));
    EXPECT_FALSE(patients().Admission().AttendingDoctor1.code.isEmpty());
    EXPECT_EQ(doctorTypes(QStringLiteral("2900003")).join(QLatin1Char(',')),
              QStringLiteral("P,P2,P3,P4,P,S,S,S3,A,C,C2,P"));
    EXPECT_TRUE(doctorTypes(QStringLiteral("2900004")).isEmpty());
    patients().Admission().OpenAdmission(QStringLiteral("2900004"));
    EXPECT_TRUE(patients().Admission().AttendingDoctor1.code.isEmpty());
    EXPECT_EQ(doctorTypes(QStringLiteral("2900102B")).count(QStringLiteral("S")), 5);

    // Member type 9 is no type of the list.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedType WHERE code = ?"),
                    QStringLiteral("9")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT MemberType AS n FROM Patient_Data.tbPatient WHERE "
                                   "IDNum = ?"),
                    QStringLiteral("2900003")),
              9);
}
